// One key of the on-screen keyboard: a click types its label into the screen's answer field.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class CanvasGame;
class Text;

class ClickButtonKeyBoard : public Component {
public:
    // The screen the key types into; the first one above the key when not set.
    CanvasGame* canvasGame = nullptr;
    Button* button = nullptr;
    // The key's label; its text is what the key types, unless lletra says otherwise (the space
    // bar shows a sign but types a blank).
    Text* label = nullptr;
    std::string lletra;

    void click();
    void declare(Fields& f) override;

protected:
    void start() override;
};

}  // namespace letrario
