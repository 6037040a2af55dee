#include "modes/duelo/CanvasDueloTemes.h"

#include "content/VariablesTemes.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"

namespace letrario {

void CanvasDueloTemes::start() {
    totalEncerts = 0;
    totalEncerts = build(
        VariablesTemes::getTemesLenghtDueloStatic(), GamePrefs::DUELO_BEST_SCORE_SAVED, "ButtonLletra",
        [](int tema) { return VariablesTemes::getLletraDueloString(tema - 1); },
        // A letter the language's questions do not have (Ñ among the English ones) has no duel.
        [](int tema) { return DueloLletres::isJugable(DueloLletres::getLletraNivell(tema)); });
}

}  // namespace letrario
