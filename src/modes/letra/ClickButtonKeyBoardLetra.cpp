#include "modes/letra/ClickButtonKeyBoardLetra.h"

#include <array>
#include <variant>

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace letrario {
namespace {

// The screens the key types into, in the order it looks for them. They are found by the name
// their type is registered under, and typed into through the operation they offer to data
// files, so that no mode needs to know another.
constexpr std::array<const char*, 3> kScreens = {"CanvasGameLetra", "CanvasGame", "CanvasGameDuelo"};

std::function<void(const std::string&)> typerOn(GameObject* o) {
    if (!o) return {};
    for (const char* screen : kScreens) {
        for (const auto& c : o->components()) {
            if (c->typeName() != screen) continue;
            Fields f = Fields::findingAction("buttonAddLetter");
            c->declare(f);
            if (const auto& found = f.foundAction()) {
                if (auto* typer = std::get_if<std::function<void(const std::string&)>>(&*found)) return *typer;
            }
        }
    }
    return {};
}

}  // namespace

void ClickButtonKeyBoardLetra::declare(Fields& f) {
    f.object("canvasGame", canvasGame);
    f.component("b", b);
}

void ClickButtonKeyBoardLetra::start() {
    if (!b) b = gameObject().getComponent<Button>();
    if (!canvasGame) {
        for (GameObject* o = gameObject().parent(); o && !canvasGame; o = o->parent()) {
            if (typerOn(o)) canvasGame = o;
        }
    }
    addLetter_ = typerOn(canvasGame);
    if (!b || !addLetter_) return;
    b->onClick().addListener([this] {
        Text* label = b->gameObject().getComponentInChildren<Text>(true);
        if (label && addLetter_) addLetter_(label->text());
    });
}

}  // namespace letrario
