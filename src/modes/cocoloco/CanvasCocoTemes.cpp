/*
 * Builds the theme list: one button for each numbered theme, then one for the random theme, made
 * from a template under the content object. Each button made adds its best score to a running
 * total, which is shown once the list is done.
 */
#include "modes/cocoloco/CanvasCocoTemes.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "modes/cocoloco/ButtonCocoTemaPref.h"
#include "modes/cocoloco/CocoLocoTemes.h"

namespace letrario {

void CanvasCocoTemes::declare(Fields& f) {
    f.component("totalText", totalText);
    f.object("canvasContent", canvasContent);
    f.templateName("buttonTemaPref", buttonTemaPref);
}

ButtonCocoTemaPref* CanvasCocoTemes::addButton(int tema) {
    GameObject* o = world().instantiate(buttonTemaPref, canvasContent);
    auto* button = o ? o->getComponent<ButtonCocoTemaPref>() : nullptr;
    if (!button) {
        Logs::error("the template " + buttonTemaPref + " has no ButtonCocoTemaPref");
        // An object without the component could not act as a theme button, so it is removed rather
        // than left in the list.
        if (o) world().destroy(o);
        return nullptr;
    }
    // Name and picture are looked up under the number the random theme is saved as, while the
    // button and the best score use its list number.
    const int guardat = tema == CocoLocoTemes::TEMA_ALEATORI ? CocoLocoTemes::TEMA_ALEATORI_GUARDAT : tema;
    o->setName("Tema" + std::to_string(tema));
    button->tema = tema;
    button->setTemaText(Idioma::getText(CocoLocoTemes::getNameTag(guardat)));
    button->setImageTema(CocoLocoTemes::getImageTema(guardat));
    const int best = CocoLocoTemes::getBestScore(tema);
    button->setDesblocked(best);
    totalEncerts += best;
    buttons_.push_back(button);
    return button;
}

void CanvasCocoTemes::start() {
    // Both are reset so that the total covers just the buttons made in this run.
    totalEncerts = 0;
    buttons_.clear();
    if (!canvasContent) {
        Logs::error("the CocoLoco list has no content to hold its themes");
        return;
    }
    const int temes = CocoLocoTemes::getNumTemes();
    for (int t = 1; t <= temes; ++t) {
        // The same template serves every theme, so the first failure ends the build with a single
        // error and leaves the total text untouched.
        if (!addButton(t)) return;
    }
    addButton(CocoLocoTemes::TEMA_ALEATORI);
    if (totalText) totalText->setText(std::to_string(totalEncerts));
}

}  // namespace letrario
