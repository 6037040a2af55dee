/*
 * Fills in what the shared results screen needs to know about CocoLoco: the preference key, the
 * mastery threshold, the score, the theme labels and the reporting. Its start runs the shared one
 * and then adds the picture of the theme played and those of the themes behind the three medals.
 */
#include "modes/cocoloco/CanvasCocoFinish.h"

#include "GpsIds.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "localisation/Idioma.h"
#include "modes/cocoloco/CocoLocoTemes.h"
#include "modes/cocoloco/bl_GameManager.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/PlayGames.h"

namespace letrario {

void CanvasCocoFinish::declare(Fields& f) {
    ThemeResults::declare(f);
    f.component("pictureTema", pictureTema);
    f.component("temaBronze", temaBronze);
    f.component("temaPlata", temaPlata);
    f.component("temaOro", temaOro);
}

bool CanvasCocoFinish::isTemaOpen(int nivell) {
    return ThemeResults::isTemaOpen(GamePrefs::COCO_BEST_SCORE_SAVED, GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL, nivell);
}

std::string CanvasCocoFinish::modeKey() const { return GamePrefs::COCO_BEST_SCORE_SAVED; }

int CanvasCocoFinish::llindar() const { return GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL; }

int CanvasCocoFinish::puntuacio() const { return bl_GameManager::CurrentScore; }

std::string CanvasCocoFinish::etiquetaJugada() const {
    return Idioma::getText(CocoLocoTemes::getNameTag(TemesPref::getTema()));
}

std::string CanvasCocoFinish::etiquetaNivell(int tema) const {
    // Listed themes run from 1 to getNumTemes(). The empty label for other numbers, 0 included, is
    // what showTemaMedalla takes as "no such theme".
    if (tema < 1 || tema > CocoLocoTemes::getNumTemes()) return {};
    return Idioma::getText(CocoLocoTemes::getNameTag(tema));
}

void CanvasCocoFinish::report(int total, bool isBronce, bool isPlat, bool isGold) {
    PlayGames::reportScore(total, 3);
    PlayGames::unlockArchievementCocolocoMedals(isBronce, isPlat, isGold);
}

int CanvasCocoFinish::totalPoints() const { return CocoLocoTemes::getTotalPoints(); }

void CanvasCocoFinish::start() {
    // The shared start runs first, so the slot visibility set below has the last word.
    ThemeResults::start();
    if (pictureTema) pictureTema->setSprite(CocoLocoTemes::getImageTema(TemesPref::getTema()));
    // Levels 5, 10 and 15 stand for themes 4, 9 and 14. In a language with 12 themes the first two
    // slots stay and the third is hidden.
    showTemaMedalla(medalBronze, temaBronze, 5);
    showTemaMedalla(medalPlata, temaPlata, 10);
    showTemaMedalla(medalOro, temaOro, 15);
}

// Medal n is earned by mastering theme n − 1; its slot (the medal's parent) goes when the
// language has no such theme.
void CanvasCocoFinish::showTemaMedalla(Image* medal, Image* tema, int nivell) {
    const bool existeix = !etiquetaNivell(nivell - 1).empty();
    if (medal && medal->gameObject().parent()) medal->gameObject().parent()->setActive(existeix);
    // The picture is looked up only for a theme that exists, so a number past the end of the list
    // is not passed on.
    if (tema && existeix) tema->setSprite(CocoLocoTemes::getImageTema(nivell - 1));
}

void CanvasCocoFinish::openLeaderBoard() { PlayGames::showLeaderBoard(GPSID::leaderboard_coco_loco_kids); }

}  // namespace letrario
