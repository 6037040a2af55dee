// A mode's how-to-play page: shown by itself the first time the mode's selection screen opens,
// and again from the "?" button of that screen.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class GameObject;

class HowToPlay : public Component {
public:
    // "rosco", "duelo", "letra", "escalera" or "cocoloco"; the Rosco's screen shows the timed
    // Rosco's page while it lists the timed wheels.
    std::string mode;
    GameObject* helpButton = nullptr;
    std::string dialogTemplate = "DialogHowToPlay";

    // The page's mode, after the Rosco's timed switch.
    std::string pageMode() const;
    void show();
    void close();
    bool isShown() const;

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;

private:
    GameObject* dialog_ = nullptr;
};

}  // namespace letrario
