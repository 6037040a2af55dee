#include "modes/escalera/ButtonEscaleraTemaPref.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void ButtonEscaleraTemaPref::declare(Fields& f) {
    ThemeButton::declare(f);
    f.object("focusRing", focusRing);
}

void ButtonEscaleraTemaPref::awake() {
    ThemeButton::awake();
    setFocus(false);
}

int ButtonEscaleraTemaPref::llindar() const { return GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL; }

void ButtonEscaleraTemaPref::openTema() {
    TemesPref::saveTema(tema);
    SceneManagerQuira::openSceneStatic("EscaleraGameScene");
}

void ButtonEscaleraTemaPref::setFocus(bool focus) {
    if (focusRing) focusRing->setActive(focus);
}

}  // namespace letrario
