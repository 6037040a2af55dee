// The way back from a screen: the back key (Escape) and an optional on-screen button.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;

class BackButton : public Component {
public:
    bool isQuitOnBack = false;
    std::string scene = "MainScene";
    Button* ButtonBack = nullptr;

    void back();
    void declare(Fields& f) override;

protected:
    void start() override;
    void update() override;
};

}  // namespace letrario
