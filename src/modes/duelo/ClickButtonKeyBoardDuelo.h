// One key of the Duelo's on-screen keyboard: a click types the key's label into the answer.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class Button;
class CanvasGameDuelo;

class ClickButtonKeyBoardDuelo : public Component {
public:
    // The screen controller (the one of the screen when not given) and the key's button (the
    // one on this object when not given).
    CanvasGameDuelo* canvasGame = nullptr;
    Button* b = nullptr;
    // The question contents ("ES", "FR", "EN") whose answers can hold this key's letter (Ñ only
    // among the Spanish ones); empty: every content. Elsewhere the key is hidden.
    std::vector<std::string> contingut;
    // What the key types ("" for its label): the space key shows a sign and types a blank.
    std::string lletra;

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
};

}  // namespace letrario
