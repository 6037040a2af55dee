#include "shell/BackButton.h"

#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void BackButton::declare(Fields& f) {
    f.boolean("isQuitOnBack", isQuitOnBack);
    f.text("scene", scene);
    f.component("ButtonBack", ButtonBack);
    f.action("back", [this] { back(); });
}

void BackButton::start() {
    if (ButtonBack) ButtonBack->onClick().addListener([this] { back(); });
}

void BackButton::update() {
    if (context().input().keyDown(Key::Back)) back();
}

void BackButton::back() {
    if (isQuitOnBack) context().quit();
    else SceneManagerQuira::openSceneStatic(scene);
}

}  // namespace letrario
