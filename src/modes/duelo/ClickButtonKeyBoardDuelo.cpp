/*
 * Ties a keyboard key to the Duelo screen. awake hides the key when the current question content
 * is not in its list, and start looks up the button and screen if the design gave none, then adds
 * the click listener.
 */
#include "modes/duelo/ClickButtonKeyBoardDuelo.h"

#include <algorithm>

#include "content/QuerysBDD.h"
#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "modes/duelo/CanvasGameDuelo.h"

namespace letrario {

void ClickButtonKeyBoardDuelo::declare(Fields& f) {
    f.component("canvasGame", canvasGame);
    f.component("b", b);
    f.texts("contingut", contingut);
    f.text("lletra", lletra);
}

void ClickButtonKeyBoardDuelo::awake() {
    if (!contingut.empty() && std::find(contingut.begin(), contingut.end(), QuerysBDD::getName()) == contingut.end()) {
        gameObject().setActive(false);
    }
}

void ClickButtonKeyBoardDuelo::start() {
    if (!b) b = gameObject().getComponent<Button>();
    if (!canvasGame) canvasGame = world().findComponent<CanvasGameDuelo>();
    if (!b || !canvasGame) {
        Logs::warn("keyboard key " + gameObject().path() + " has no button or no Duelo screen to type into");
        return;
    }
    b->onClick().addListener([this] {
        // Looked up at each click, so the key types the label it has at that moment. A set lletra
        // wins over the label, and with neither the click types nothing.
        Text* label = b->gameObject().getComponentInChildren<Text>(true);
        if (!canvasGame) return;
        if (!lletra.empty()) canvasGame->buttonAddLetter(lletra);
        else if (label) canvasGame->buttonAddLetter(label->text());
    });
}

}  // namespace letrario
