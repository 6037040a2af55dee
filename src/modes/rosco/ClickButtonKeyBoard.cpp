/*
 * Links one key to the game screen: start looks up the references the layout left empty and
 * subscribes to the button, and each click then passes a text to CanvasGame.
 */
#include "modes/rosco/ClickButtonKeyBoard.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "modes/rosco/CanvasGame.h"

namespace letrario {

void ClickButtonKeyBoard::declare(Fields& f) {
    f.component("canvasGame", canvasGame);
    f.component("button", button);
    f.component("label", label);
    f.text("lletra", lletra);
}

void ClickButtonKeyBoard::start() {
    if (!button) button = gameObject().getComponent<Button>();
    if (!label) label = gameObject().getComponentInChildren<Text>(true);
    // A game screen above the key is preferred; the search through the whole world is the last
    // resort.
    if (!canvasGame) canvasGame = gameObject().getComponentInParent<CanvasGame>();
    if (!canvasGame) canvasGame = world().findComponent<CanvasGame>();
    if (button) button->onClick().addListener([this] { click(); });
}

void ClickButtonKeyBoard::click() {
    if (!canvasGame) return;
    if (!lletra.empty()) canvasGame->buttonAddLetter(lletra);
    else if (label) canvasGame->buttonAddLetter(label->text());
}

}  // namespace letrario
