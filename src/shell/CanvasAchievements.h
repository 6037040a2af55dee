// The medals screen: every medal by mode, with its unlock date, or greyed with what unlocks it.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class GameObject;
class Text;

class CanvasAchievements : public Component {
public:
    GameObject* content = nullptr;  // the scrolled list
    std::string sectionTemplate = "AchievementSection";
    std::string rowTemplate = "AchievementRow";
    Text* textCount = nullptr;  // "won / all"

    // Builds the list again from the settings store.
    void refresh();
    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
};

}  // namespace letrario
