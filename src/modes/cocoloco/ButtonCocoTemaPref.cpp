/*
 * Presents one theme of a list and starts the game on it. Whoever creates the button sets its
 * number, name, picture and best score through the public members, and widgets that are not bound
 * are skipped. A click reaches openTema through the listener added in start, and the declared
 * action leads to the same method.
 */
#include "modes/cocoloco/ButtonCocoTemaPref.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void ButtonCocoTemaPref::declare(Fields& f) {
    f.integer("tema", tema);
    f.component("imageTema", imageTema);
    f.object("ImageCandau", ImageCandau);
    f.component("textBestScore", textBestScore);
    f.component("textTema", textTema);
    f.component("imageEstrella", imageEstrella);
    f.sprite("spriteEstrella", spriteEstrella);
    f.sprite("spriteEstrellaBuida", spriteEstrellaBuida);
    f.action("openTema", [this] { openTema(); });
}

void ButtonCocoTemaPref::awake() {
    if (ImageCandau) ImageCandau->setActive(false);
}

void ButtonCocoTemaPref::start() {
    if (auto* button = gameObject().getComponent<Button>()) button->onClick().addListener([this] { openTema(); });
}

void ButtonCocoTemaPref::openTema() {
    // Opening the scene passes nothing but its name, so the chosen theme has to be stored before
    // that.
    TemesPref::saveTemaRosco(tema);
    SceneManagerQuira::openSceneStatic("CocoLocoGame");
}

void ButtonCocoTemaPref::setImageTema(const std::string& s) {
    if (imageTema) imageTema->setSprite(s);
}

void ButtonCocoTemaPref::setTemaText(const std::string& s) {
    if (textTema) textTema->setText(s);
}

void ButtonCocoTemaPref::setDesblocked(int bestScore) {
    if (ImageCandau) ImageCandau->setActive(false);
    if (textBestScore) {
        // The objects are activated as well as filled, so the outcome does not depend on the state
        // the template left them in.
        textBestScore->gameObject().setActive(true);
        textBestScore->setText(std::to_string(bestScore));
    }
    if (imageTema) imageTema->gameObject().setActive(true);
    if (textTema) textTema->gameObject().setActive(true);
    if (imageEstrella) {
        // Reaching the threshold exactly already counts: a best equal to it gives the full star,
        // one point less the empty one.
        const bool mastered = bestScore >= GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL;
        imageEstrella->setSprite(mastered ? spriteEstrella : spriteEstrellaBuida);
    }
}

}  // namespace letrario
