/*
 * Builds the Letra pair list through the inherited build() and keeps the sum it returns in the
 * static totalEncerts, which reads 0 while the list is being built.
 */
#include "modes/letra/CanvasLetraTemes.h"

#include "content/VariablesTemes.h"
#include "progress/GamePrefs.h"

namespace letrario {

void CanvasLetraTemes::start() {
    totalEncerts = 0;
    // List numbers start at 1 and pairs at 0, so button 1 asks for pair 0.
    totalEncerts = build(VariablesTemes::getTemesLenghtLetraStatic(), GamePrefs::LETRA_BEST_SCORE_SAVED, "ButtonLletres",
                         [](int tema) { return VariablesTemes::getLletrasLetra(tema - 1); });
}

}  // namespace letrario
