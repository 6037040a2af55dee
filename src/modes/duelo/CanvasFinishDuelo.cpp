/*
 * Gives the shared results logic the Duelo's own values: the key of its best scores, its
 * threshold, score, labels and reporting. The score comes from a static of the game screen and the
 * letter from TemesPref, so neither needs the game scene to be still loaded.
 */
#include "modes/duelo/CanvasFinishDuelo.h"

#include "GpsIds.h"
#include "content/VariablesTemes.h"
#include "modes/duelo/CanvasGameDuelo.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/PlayGames.h"

namespace letrario {

bool CanvasFinishDuelo::isTemaOpen(int nivell) {
    return ThemeResults::isTemaOpen(GamePrefs::DUELO_BEST_SCORE_SAVED, GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL, nivell);
}

std::string CanvasFinishDuelo::modeKey() const { return GamePrefs::DUELO_BEST_SCORE_SAVED; }

int CanvasFinishDuelo::llindar() const { return GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL; }

int CanvasFinishDuelo::puntuacio() const { return CanvasGameDuelo::puntuation; }

std::string CanvasFinishDuelo::etiquetaJugada() const { return DueloLletres::getTextLletra(TemesPref::getLletra()); }

std::string CanvasFinishDuelo::etiquetaNivell(int tema) const {
    // Levels count from 1 and the letters from 0, so level 4 reads index 3; level 0 or one past
    // the last gives an empty label.
    if (tema < 1 || tema > VariablesTemes::getTemesLenghtDueloStatic()) return {};
    return VariablesTemes::getLletraDueloString(tema - 1);
}

void CanvasFinishDuelo::report(int total, bool isBronce, bool isPlat, bool isGold) {
    PlayGames::reportScore(total, 2);
    PlayGames::unlockArchievementDueloMedals(isBronce, isPlat, isGold);
}

void CanvasFinishDuelo::openLeaderBoard() { PlayGames::showLeaderBoard(GPSID::leaderboard_duelo_kids); }

}  // namespace letrario
