/*
 * Opens scenes by name in the running world and greets the player by voice on the main screen. The
 * mode buttons go through static methods that offer the advertisement moment first and then load a
 * theme list, and declare() exposes those methods under text names. The greeting depends on a flag
 * shared by all instances, since the component can start again with another scene.
 */
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "localisation/Idioma.h"

#include "engine/Fields.h"
#include "engine/Logs.h"
#include "engine/World.h"
#include "progress/GamePref.h"

namespace letrario {

void SceneManagerQuira::openSceneStatic(const std::string& scene) {
    World* world = World::current();
    if (!world) {
        Logs::warn("no running game to open " + scene + " in");
        return;
    }
    world->loadScene(scene);
}

void SceneManagerQuira::openRoscoTime(bool isRoscoTime) {
    // Stored before the scene is loaded, so the theme list can already read the chosen mode.
    GamePref::saveTimeRosco(isRoscoTime);
    offerAdvertisement();
    openSceneStatic("RoscoSelectTema");
}

void SceneManagerQuira::openSceneCocoLocoSelectTema() {
    offerAdvertisement();
    openSceneStatic("CocoLocoSelectTema");
}

void SceneManagerQuira::openSceneLetraSelectTema() {
    offerAdvertisement();
    openSceneStatic("LetraSelectTema");
}

void SceneManagerQuira::openSceneDueloSelectTema() {
    offerAdvertisement();
    openSceneStatic("DueloSelectTema");
}

std::string SceneManagerQuira::loadedLevelName() {
    World* world = World::current();
    // Without a running world the name is empty, which matches no scene.
    return world ? world->sceneName() : std::string();
}

void SceneManagerQuira::declare(Fields& f) {
    f.actionText("openScene", [](const std::string& scene) { openSceneStatic(scene); });
    f.actionBool("openRoscoTime", [](bool time) { openRoscoTime(time); });
    f.action("openSceneCocoLocoSelectTema", [] { openSceneCocoLocoSelectTema(); });
    f.action("openSceneLetraSelectTema", [] { openSceneLetraSelectTema(); });
    f.action("openSceneDueloSelectTema", [] { openSceneDueloSelectTema(); });
}

void SceneManagerQuira::start() {
    // The flag is set after all three tests pass. With play by ear off at first, the greeting is
    // not used up and can still come at a later start of the main screen.
    if (welcomed || world().sceneName() != "MainScene" || !SelfVoicing::isOn()) return;
    welcomed = true;
    SelfVoicing::say(Idioma::getText("voice_welcome"));
}

}  // namespace letrario
