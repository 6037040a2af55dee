// The statistics screen: the coins earned and spent, then one card per mode in the current
// language (games, best and average score, right answers, daily streaks).
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class GameObject;

class CanvasStatistics : public Component {
public:
    GameObject* content = nullptr;
    std::string rowTemplate = "StatisticsRow";

    // The text of a mode's card ("" for an unknown mode).
    std::string cardText(const std::string& mode) const;
    static std::string coinsLine();

    void declare(Fields& f) override;

protected:
    void start() override;
};

}  // namespace letrario
