/*
 * Shows one theme of the Rosco grid and takes the player into it. Its setters let the code that
 * builds the grid fill in picture, name and stars, while a click stores the theme and picks the
 * next scene. That choice rests on the stored theme, so saving has to come first.
 */
#include "modes/rosco/ButtonTemaPref.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void ButtonTemaPref::declare(Fields& f) {
    f.integer("tema", tema);
    f.sprite("estrellaBuida", estrellaBuida);
    f.component("imageTema", imageTema);
    f.component("tematext", tematext);
    f.components("estrelles", estrelles);
    f.component("button", button);
    f.action("openTema", [this] { openTema(); });
}

void ButtonTemaPref::start() {
    if (!button) button = gameObject().getComponent<Button>();
    if (button) button->onClick().addListener([this] { openTema(); });
}

void ButtonTemaPref::setImageTema(const std::string& sprite) {
    if (imageTema) imageTema->setSprite(sprite);
}

void ButtonTemaPref::setTemaText(const std::string& text) {
    if (tematext) tematext->setText(text);
}

void ButtonTemaPref::setEstrella(int j) {
    // Stars count from 1: star 1 is estrelles[0]. Numbers outside the list are ignored.
    if (j < 1 || j > static_cast<int>(estrelles.size())) return;
    if (Image* star = estrelles[static_cast<size_t>(j - 1)]; star && !estrellaBuida.empty()) star->setSprite(estrellaBuida);
}

void ButtonTemaPref::amagarEstrelles() {
    for (Image* star : estrelles) {
        if (star) star->gameObject().setActive(false);
    }
}

void ButtonTemaPref::openTema() { openTemaRosco(tema); }

void ButtonTemaPref::openTemaRosco(int tema) {
    TemesPref::saveTemaRosco(tema);
    // Read back rather than taken from the parameter, because the random theme arrives as 16 and
    // is stored as 0.
    const int stored = TemesPref::getTema();
    Logs::info("tema " + std::to_string(stored));
    if (stored != 0) {
        SceneManagerQuira::openSceneStatic("RoscoSelectRosco");
    } else {
        // The random theme skips the rosco choice, so 0 is stored here; otherwise the game would
        // find the rosco number of an earlier theme.
        TemesPref::saveRosco(0);
        SceneManagerQuira::openSceneStatic("RoscoGameScene");
    }
}

}  // namespace letrario
