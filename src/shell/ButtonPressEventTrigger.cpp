/*
 * Releasing the pointer opens the scene named by the declared field SceneName; with an empty name,
 * nothing happens.
 */
#include "shell/ButtonPressEventTrigger.h"

#include "engine/Fields.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void ButtonPressEventTrigger::declare(Fields& f) { f.text("SceneName", SceneName); }

void ButtonPressEventTrigger::onPointerUp(PointerEvent&) {
    if (!SceneName.empty()) SceneManagerQuira::openSceneStatic(SceneName);
}

}  // namespace letrario
