/*
 * Builds the theme grid in awake, creating one button per theme and adding up the completed roscos
 * as it goes, then writes the total and dresses the screen for the timed or untimed mode.
 * switchMode flips the stored mode and opens the same scene again, so the new grid is built from
 * the new setting. A static flag carries the keyboard ring across that reload, and start uses it
 * up once awake has decided which mode objects are active.
 */
#include "modes/rosco/CanvasTemes.h"

#include <algorithm>

#include "content/GameControlPrefs.h"
#include "content/VariablesTemes.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/KeyboardFocus.h"
#include "engine/Selectable.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "modes/rosco/ButtonTemaPref.h"
#include "progress/GamePref.h"
#include "shell/SceneManagerQuira.h"
#include "shell/MotionHelpers.h"

namespace letrario {

void CanvasTemes::declare(Fields& f) {
    f.component("totalText", totalText);
    f.object("canvasContent", canvasContent);
    f.templateName("buttonTemaPref", buttonTemaPref);
    f.color("colorBase", colorBase);
    f.object("cameraGO", cameraGO);
    f.component("aspectUtility", aspectUtility);
    f.objects("mostrarTemps", mostrarTemps);
    f.objects("amagarTemps", amagarTemps);
    f.action("switchMode", [this] { switchMode(); });
}

void CanvasTemes::switchMode() {
    // Read before the scene is opened, while the keyboard state still tells how this switch was
    // made; the flag is static because this component does not outlive its scene.
    ringOnModeChip_ = world().events().keyboard().ringShown();
    GamePref::saveTimeRosco(!GamePref::isTimeRosco());
    SceneManagerQuira::openSceneStatic("RoscoSelectTema");
}

void CanvasTemes::start() {
    if (!ringOnModeChip_) return;
    // Cleared before the search, so a later opening of the grid does not take the focus even when
    // no chip is found now.
    ringOnModeChip_ = false;
    for (const auto* shown : {&mostrarTemps, &amagarTemps}) {
        for (GameObject* o : *shown) {
            // The lists may also hold plain decorations, so the ring goes to the first object that
            // is both visible and selectable.
            if (o && o->activeInHierarchy() && o->getComponent<Selectable>()) {
                world().events().keyboard().focus(o);
                return;
            }
        }
    }
}

// Multiplies the numbered themes by the roscos of one theme: 8 themes, all numbered below the
// random one, with 5 roscos each give 40.
int CanvasTemes::getMaxEstrelles(int roscosPerTema) {
    int temes = VariablesTemes::getTemesLenghtStatic();
    // The random theme has no roscos of its own to complete.
    if (temes >= ButtonTemaPref::TEMA_ALEATORI) temes = ButtonTemaPref::TEMA_ALEATORI - 1;
    return temes * roscosPerTema;
}

void CanvasTemes::awake() {
    totalEstrelles = 0;
    int roscosPerTema = 0;
    const int temes = VariablesTemes::getTemesLenghtStatic();
    if (!canvasContent) Logs::error("CanvasTemes: no container for the theme buttons");
    // Without a container the loop body never runs, roscosPerTema stays 0 and the total reads
    // "0/0".
    for (int t = 1; t <= temes && canvasContent; ++t) {
        GameObject* o = world().instantiate(buttonTemaPref, canvasContent);
        ButtonTemaPref* button = o ? o->getComponent<ButtonTemaPref>() : nullptr;
        if (!button) {
            Logs::error("CanvasTemes: the theme button template '" + buttonTemaPref + "' has no ButtonTemaPref");
            if (o) world().destroy(o);
            // Every button comes from the same template, so one failure would repeat for each
            // theme; the total then shows only what was counted so far.
            break;
        }
        o->setName("Tema" + std::to_string(t));
        button->setTemaText(Idioma::getText(VariablesTemes::nameTemes[static_cast<size_t>(t - 1)]));
        button->tema = t;
        button->setImageTema(VariablesTemes::getImageTema(t - 1));
        const int roscos = static_cast<int>(button->estrelles.size());
        // The number of roscos comes from the star slots of the button template, and the largest
        // count seen feeds the maximum in the total.
        roscosPerTema = std::max(roscosPerTema, roscos);
        int stars = 0;
        for (int rosco = 1; rosco <= roscos; ++rosco) {
            if (GameControlPrefs::esRoscoEstrella(t, rosco)) {
                ++stars;
            } else {
                // Called for the roscos that are not complete; completed ones only raise the
                // count.
                button->setEstrella(rosco);
            }
        }
        if (t == ButtonTemaPref::TEMA_ALEATORI) button->amagarEstrelles();
        totalEstrelles += stars;
    }
    if (totalText) {
        totalText->setText("<size=45>★</size> " + std::to_string(totalEstrelles) + "/" +
                           std::to_string(getMaxEstrelles(roscosPerTema)));
    }
    const bool timed = GamePref::isTimeRosco();
    for (GameObject* o : mostrarTemps) {
        if (o) o->setActive(timed);
    }
    for (GameObject* o : amagarTemps) {
        if (o) o->setActive(!timed);
    }
    if (timed) {
        if (cameraGO) {
            if (auto* cam = cameraGO->getComponent<Camera>()) cam->backgroundColor = colorBase;
        }
        if (aspectUtility) aspectUtility->setColorFons(colorBase);
    }
}

}  // namespace letrario
