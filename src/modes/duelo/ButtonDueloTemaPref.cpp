#include "modes/duelo/ButtonDueloTemaPref.h"

#include "content/VariablesTemes.h"
#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void ButtonDueloTemaPref::declare(Fields& f) {
    f.integer("tema", tema);
    f.object("ImageCandau", ImageCandau);
    f.component("textBestScore", textBestScore);
    f.component("imageTema", imageTema);
    f.component("imageEstrella", imageEstrella);
    f.sprite("spriteEstrella", spriteEstrella);
    f.sprite("spriteEstrellaBuida", spriteEstrellaBuida);
    f.action("openTema", [this] { openTema(); });
}

void ButtonDueloTemaPref::awake() {
    button_ = gameObject().getComponent<Button>();
    if (ImageCandau) ImageCandau->setActive(false);
}

void ButtonDueloTemaPref::start() {
    if (button_) button_->onClick().addListener([this] { openTema(); });
}

void ButtonDueloTemaPref::openTema() {
    const int lletra = DueloLletres::getLletraNivell(tema);
    if (lletra == 0) {
        Logs::warn("Duelo level " + std::to_string(tema) + " cannot be played in this language");
        return;
    }
    TemesPref::saveTema(tema);
    TemesPref::saveLletra(lletra);
    SceneManagerQuira::openSceneStatic("DueloGameScene");
}

void ButtonDueloTemaPref::setImageTema(const std::string& s) {
    if (imageTema) imageTema->setText(s);
}

void ButtonDueloTemaPref::setDesblocked(int bestScore) {
    if (ImageCandau) ImageCandau->setActive(false);
    if (textBestScore) {
        textBestScore->gameObject().setActive(true);
        textBestScore->setText(std::to_string(bestScore));
    }
    if (imageTema) imageTema->gameObject().setActive(true);
    if (imageEstrella) {
        const bool mastered = bestScore >= GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL;
        imageEstrella->setSprite(mastered ? spriteEstrella : spriteEstrellaBuida);
    }
}

}  // namespace letrario
