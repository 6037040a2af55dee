// One key of an on-screen keyboard: a click types the key's label into the screen's answer field.
#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class GameObject;

// Made for the Letra screen, it also types into the Rosco and Duelo screens: it looks on
// canvasGame for a Letra screen, then a Rosco one, then a Duelo one. Without any of them the
// key does nothing.
class ClickButtonKeyBoardLetra : public Component {
public:
    // The object that carries the screen controller; the first one above the key when not set.
    GameObject* canvasGame = nullptr;
    Button* b = nullptr;

    void declare(Fields& f) override;

protected:
    void start() override;

private:
    std::function<void(const std::string&)> addLetter_;
};

}  // namespace letrario
