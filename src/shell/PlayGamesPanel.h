// The main screen's game-services corner: a sign-in button, or the leaderboards and medals buttons.
#pragma once
#include "engine/Component.h"

namespace letrario {

class PlayGamesPanel : public Component {
public:
    GameObject* panelIsSignIn = nullptr;  // holds "ButtonLeaderBoard" and "ButtonArchievements"
    GameObject* buttonSignIn = nullptr;
    GameObject* buttonUiSave = nullptr;   // the cloud copy's button: stays hidden while the copy is off
    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace letrario
