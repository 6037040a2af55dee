/*
 * Handles leaving a screen. The key, polled in update(), goes through backKey(), where one press
 * undoes a single layer; the on-screen button and the "back" action go directly to back(), which
 * quits or opens scene.
 */
#include "shell/BackButton.h"

#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "shell/ButtonDropdown.h"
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
    if (context().input().keyDown(Key::Back)) backKey();
}

bool BackButton::closeTopmostDialog(World& world) {
    GameObject* top = nullptr;
    // Later in the hierarchy is drawn later, so on top.
    auto visit = [&](auto& self, GameObject& o) -> void {
        // An inactive object hides its whole subtree, so its children aren't searched.
        if (!o.activeInHierarchy()) return;
        if (o.name().rfind("Dialog", 0) == 0) {
            GameObject* body = o.find("Body");
            // Each later match replaces the earlier one, so the last open dialog visited is the
            // one closed.
            if (body && body->activeInHierarchy()) top = body;
        }
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& root : world.roots()) visit(visit, *root);
    if (!top) return false;
    // Only the body is switched off; its "Dialog" parent stays active and can show it again.
    top->setActive(false);
    return true;
}

void BackButton::backKey() {
    if (closeTopmostDialog(world())) return;
    for (ButtonDropdown* menu : world().findComponents<ButtonDropdown>()) {
        if (menu->isActiveAndEnabled() && menu->hideIfShown()) return;
    }
    back();
}

void BackButton::back() {
    if (isQuitOnBack) context().quit();
    else SceneManagerQuira::openSceneStatic(scene);
}

}  // namespace letrario
