/*
 * Turns a list entry's level into its letter and stores both before the game scene loads, since
 * that scene reads the letter back from TemesPref.
 */
#include "modes/duelo/ButtonDueloTemaPref.h"

#include "engine/Logs.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

int ButtonDueloTemaPref::llindar() const { return GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL; }

void ButtonDueloTemaPref::openTema() {
    const int lletra = DueloLletres::getLletraNivell(tema);
    // Nothing is saved on 0, so the earlier choice of level and letter stays.
    if (lletra == 0) {
        Logs::warn("Duelo level " + std::to_string(tema) + " cannot be played in this language");
        return;
    }
    TemesPref::saveTema(tema);
    TemesPref::saveLletra(lletra);
    SceneManagerQuira::openSceneStatic("DueloGameScene");
}

}  // namespace letrario
