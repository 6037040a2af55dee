/*
 * Adapts the rosco choice to the timed mode when it starts. Both object lists are switched in
 * either mode, but the colours are touched only when the clock is on, so the untimed screen keeps
 * those of its layout.
 */
#include "modes/rosco/ChangeColorSelectRosco.h"

#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "progress/GamePref.h"
#include "shell/MotionHelpers.h"

namespace letrario {

void ChangeColorSelectRosco::declare(Fields& f) {
    f.color("colorBase", colorBase);
    f.object("cameraGO", cameraGO);
    f.component("aspectUtility", aspectUtility);
    f.components("progressBar", progressBar);
    f.component("imageTema", imageTema);
    f.objects("mostrarTemps", mostrarTemps);
    f.objects("amagarTemps", amagarTemps);
}

void ChangeColorSelectRosco::start() {
    const bool timed = GamePref::isTimeRosco();
    for (GameObject* o : mostrarTemps) {
        if (o) o->setActive(timed);
    }
    // Runs after the first list, so an object placed in both lists ends up with the state set
    // here.
    for (GameObject* o : amagarTemps) {
        if (o) o->setActive(!timed);
    }
    // Has to stay below the two loops: the untimed mode also needs its objects shown and the timed
    // ones hidden.
    if (!timed) return;
    if (cameraGO) {
        if (auto* cam = cameraGO->getComponent<Camera>()) cam->backgroundColor = colorBase;
    }
    if (aspectUtility) aspectUtility->setColorFons(colorBase);
    if (imageTema) imageTema->setColor(colorBase);
    for (Image* bar : progressBar) {
        if (bar) bar->setColor(colorBase);
    }
}

}  // namespace letrario
