// The way back from a screen: the back key (Escape) and an optional on-screen button.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class World;

class BackButton : public Component {
public:
    bool isQuitOnBack = false;
    std::string scene = "MainScene";
    Button* ButtonBack = nullptr;

    void back();
    // What the back key does: it first closes an open dialog (the one drawn on top), then puts
    // away an open menu, and only then goes back.
    void backKey();
    // Closes the topmost dialog of the screen (an object named "Dialog…" whose "Body" is
    // showing); false when none is open.
    static bool closeTopmostDialog(World& world);
    void declare(Fields& f) override;

protected:
    void start() override;
    void update() override;
};

}  // namespace letrario
