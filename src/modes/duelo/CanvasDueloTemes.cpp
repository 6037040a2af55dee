#include "modes/duelo/CanvasDueloTemes.h"

#include "content/VariablesTemes.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "modes/duelo/ButtonDueloTemaPref.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"

namespace letrario {

void CanvasDueloTemes::declare(Fields& f) {
    f.component("totalText", totalText);
    f.object("canvasContent", canvasContent);
    f.templateName("buttonTemaPref", buttonTemaPref);
}

void CanvasDueloTemes::start() {
    totalEncerts = 0;
    buttons_.clear();
    if (!canvasContent) {
        Logs::error("the Duelo list has no content to hold its letters");
        return;
    }
    const int nivells = VariablesTemes::getTemesLenghtDueloStatic();
    for (int tema = 1; tema <= nivells; ++tema) {
        // A letter the language's questions do not have (Ñ among the English ones) has no duel.
        if (!DueloLletres::isJugable(DueloLletres::getLletraNivell(tema))) continue;
        GameObject* o = world().instantiate(buttonTemaPref, canvasContent);
        auto* button = o ? o->getComponent<ButtonDueloTemaPref>() : nullptr;
        if (!button) {
            Logs::error("the template " + buttonTemaPref + " has no ButtonDueloTemaPref");
            return;
        }
        o->setName("ButtonLletra" + std::to_string(tema));
        button->tema = tema;
        button->setImageTema(VariablesTemes::getLletraDueloString(tema - 1));
        const int best = GamePrefs::getBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, tema);
        button->setDesblocked(best);
        totalEncerts += best;
        buttons_.push_back(button);
    }
    if (totalText) totalText->setText(std::to_string(totalEncerts));
}

}  // namespace letrario
