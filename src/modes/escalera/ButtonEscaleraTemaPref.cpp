#include "modes/escalera/ButtonEscaleraTemaPref.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void ButtonEscaleraTemaPref::declare(Fields& f) {
    f.integer("tema", tema);
    f.object("ImageCandau", ImageCandau);
    f.component("textBestScore", textBestScore);
    f.component("imageTema", imageTema);
    f.component("imageEstrella", imageEstrella);
    f.sprite("spriteEstrella", spriteEstrella);
    f.sprite("spriteEstrellaBuida", spriteEstrellaBuida);
    f.object("focusRing", focusRing);
    f.action("openTema", [this] { openTema(); });
}

void ButtonEscaleraTemaPref::awake() {
    button_ = gameObject().getComponent<Button>();
    if (ImageCandau) ImageCandau->setActive(false);
    setFocus(false);
}

void ButtonEscaleraTemaPref::start() {
    if (button_) button_->onClick().addListener([this] { openTema(); });
}

void ButtonEscaleraTemaPref::openTema() {
    TemesPref::saveTema(tema);
    SceneManagerQuira::openSceneStatic("EscaleraGameScene");
}

void ButtonEscaleraTemaPref::setImageTema(const std::string& s) {
    if (imageTema) imageTema->setText(s);
}

void ButtonEscaleraTemaPref::setDesblocked(int bestScore) {
    if (ImageCandau) ImageCandau->setActive(false);
    if (textBestScore) {
        textBestScore->gameObject().setActive(true);
        textBestScore->setText(std::to_string(bestScore));
    }
    if (imageTema) imageTema->gameObject().setActive(true);
    if (imageEstrella) {
        const bool complet = bestScore >= GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL;
        imageEstrella->setSprite(complet ? spriteEstrella : spriteEstrellaBuida);
    }
}

void ButtonEscaleraTemaPref::setFocus(bool focus) {
    if (focusRing) focusRing->setActive(focus);
}

}  // namespace letrario
