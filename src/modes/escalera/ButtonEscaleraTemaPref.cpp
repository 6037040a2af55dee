/*
 * Saves the tapped ladder's number before opening the game scene, which reads it back from
 * TemesPref in its start().
 */
#include "modes/escalera/ButtonEscaleraTemaPref.h"

#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

int ButtonEscaleraTemaPref::llindar() const { return GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL; }

void ButtonEscaleraTemaPref::openTema() {
    TemesPref::saveTema(tema);
    SceneManagerQuira::openSceneStatic("EscaleraGameScene");
}

}  // namespace letrario
