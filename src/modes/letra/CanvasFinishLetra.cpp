/*
 * Supplies the shared results screen with the Letra's own score, threshold, labels and
 * leaderboard. The score is read from a static member of the game class, so it outlives the game's
 * scene until the next race resets it.
 */
#include "modes/letra/CanvasFinishLetra.h"

#include "GpsIds.h"
#include "content/VariablesTemes.h"
#include "modes/letra/CanvasGameLetra.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/PlayGames.h"

namespace letrario {

bool CanvasFinishLetra::isTemaOpen(int nivell) {
    return ThemeResults::isTemaOpen(GamePrefs::LETRA_BEST_SCORE_SAVED, GamePrefs::LETRA_VALOR_OBRIR_NOU_NIVELL, nivell);
}

std::string CanvasFinishLetra::modeKey() const { return GamePrefs::LETRA_BEST_SCORE_SAVED; }

int CanvasFinishLetra::llindar() const { return GamePrefs::LETRA_VALOR_OBRIR_NOU_NIVELL; }

int CanvasFinishLetra::puntuacio() const { return CanvasGameLetra::puntuation; }

std::string CanvasFinishLetra::etiquetaJugada() const { return TemesPref::getLletras(); }

std::string CanvasFinishLetra::etiquetaNivell(int tema) const {
    // Levels count from 1; one outside the list gets an empty label instead of an index out of
    // range.
    if (tema < 1 || tema > VariablesTemes::getTemesLenghtLetraStatic()) return {};
    return VariablesTemes::getLletrasLetra(tema - 1);
}

void CanvasFinishLetra::report(int total, bool isBronce, bool isPlat, bool isGold) {
    PlayGames::reportScore(total, 4);
    PlayGames::unlockArchievementLetraMedals(isBronce, isPlat, isGold);
}

void CanvasFinishLetra::openLeaderBoard() { PlayGames::showLeaderBoard(GPSID::leaderboard_letra_a_letra_kids); }

}  // namespace letrario
