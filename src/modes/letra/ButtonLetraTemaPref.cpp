/*
 * Opens the race on the chosen pair. tema counts from 1 and the pair list from 0, hence tema - 1.
 */
#include "modes/letra/ButtonLetraTemaPref.h"

#include "content/VariablesTemes.h"
#include "engine/Logs.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

int ButtonLetraTemaPref::llindar() const { return GamePrefs::LETRA_VALOR_OBRIR_NOU_NIVELL; }

void ButtonLetraTemaPref::openTema() {
    if (tema < 1 || tema > VariablesTemes::getTemesLenghtLetraStatic()) {
        Logs::warn("Letra: there is no pair number " + std::to_string(tema));
        return;
    }
    // Both are saved before the scene opens, because the game reads the stored letters when it
    // starts.
    TemesPref::saveTema(tema);
    TemesPref::saveLletras(VariablesTemes::getLletrasLetra(tema - 1));
    SceneManagerQuira::openSceneStatic("LetraGameScene");
}

}  // namespace letrario
