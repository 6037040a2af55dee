#include "modes/cocoloco/CanvasCocoFinish.h"

#include "GpsIds.h"
#include "coins/CoinAward.h"
#include "coins/CoinsHelper.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/cocoloco/CocoLocoTemes.h"
#include "modes/cocoloco/bl_GameManager.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "shell/Util.h"

namespace letrario {
namespace {

void setText(Text* t, const std::string& s) {
    if (t) t->setText(s);
}

constexpr const char* kCoco = GamePrefs::COCO_BEST_SCORE_SAVED;

}  // namespace

void CanvasCocoFinish::declare(Fields& f) {
    f.component("imageTema", imageTema);
    f.component("textTema", textTema);
    f.component("textActual", textActual);
    f.component("textBest", textBest);
    f.component("textTotalScore", textTotalScore);
    f.component("textComplet", textComplet);
    f.component("textCoins", textCoins);
    f.object("paquetCoin", paquetCoin);
    f.object("textNouRecord", textNouRecord);
    f.component("coinAward", coinAward);
    f.integer("coinsToUp", coinsToUp);
    f.component("medalBronze", medalBronze);
    f.component("medalPlata", medalPlata);
    f.component("medalOro", medalOro);
    f.component("temaBronze", temaBronze);
    f.component("temaPlata", temaPlata);
    f.component("temaOro", temaOro);
    f.sprite("spriteBronze", spriteBronze);
    f.sprite("spritePlata", spritePlata);
    f.sprite("spriteOro", spriteOro);
    f.sprite("spriteMedalLocked", spriteMedalLocked);
    f.action("openLeaderBoard", [this] { openLeaderBoard(); });
    f.action("openAchivements", [this] { openAchivements(); });
    f.action("sharePoints", [this] { sharePoints(); });
}

bool CanvasCocoFinish::isTemaOpen(int nivell) {
    return GamePrefs::isTemaReached(kCoco, nivell, GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL);
}

void CanvasCocoFinish::start() {
    const int tema = TemesPref::getTema();
    if (imageTema) imageTema->setSprite(CocoLocoTemes::getImageTema(tema));
    setText(textTema, Idioma::getText(CocoLocoTemes::getNameTag(tema)));
    const int score = bl_GameManager::CurrentScore;

    // The random theme is recorded and read as theme 0, the number it is played under.
    const int before = GamePrefs::getBestScoreSaved(kCoco);
    GamePrefs::saveBestScore(kCoco, score);
    if (textNouRecord) textNouRecord->setActive(score > before);

    setText(textActual, Idioma::getText("coco_actual") + " " + std::to_string(score));
    setText(textBest, Idioma::getText("coco_best") + " " + std::to_string(GamePrefs::getBestScoreSaved(kCoco)));
    const int total = CocoLocoTemes::getTotalPoints();
    setText(textTotalScore, Idioma::getText("total") + " " + std::to_string(total));

    // Back from the boards or medals it opened, the screen shows the same result unpaid.
    const bool again = LocalGameServices::takeRevisit(world().sceneName());
    if (!again) {
        PlayGames::reportScore(total, 3);
        PlayGames::unlockArchievementCocolocoMedals(isTemaOpen(5), isTemaOpen(10), isTemaOpen(15));
    }
    showMedal(medalBronze, temaBronze, 5, spriteBronze);
    showMedal(medalPlata, temaPlata, 10, spritePlata);
    showMedal(medalOro, temaOro, 15, spriteOro);

    if (score >= kScoreCoins && !again) {
        finishCoins_ = CoinsHelper::getCoins() + coinsToUp;
        setText(textCoins, "+" + std::to_string(coinsToUp));
        if (coinAward) coinAward->award(coinsToUp);
        else CoinsHelper::upCoins(coinsToUp);
    } else {
        finishCoins_ = CoinsHelper::getCoins();
        if (paquetCoin) paquetCoin->setActive(false);
    }

    setText(textComplet, Frases::getString(score, GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL, true));
}

// Medal n is earned by mastering the theme before it; a theme the language lacks hides its medal.
void CanvasCocoFinish::showMedal(Image* medal, Image* tema, int nivell, const std::string& sprite) {
    const int temaMedalla = nivell - 1;
    if (medal && medal->gameObject().parent() && temaMedalla > CocoLocoTemes::getNumTemes()) {
        medal->gameObject().parent()->setActive(false);
        return;
    }
    if (medal) medal->setSprite(isTemaOpen(nivell) || spriteMedalLocked.empty() ? sprite : spriteMedalLocked);
    if (tema) tema->setSprite(CocoLocoTemes::getImageTema(temaMedalla));
}

void CanvasCocoFinish::openLeaderBoard() { PlayGames::showLeaderBoard(GPSID::leaderboard_coco_loco_kids); }

void CanvasCocoFinish::openAchivements() { PlayGames::showArchivementsStatic(); }

// The result: the mode, the theme and the score.
void CanvasCocoFinish::sharePoints() {
    Util::shareResult(Idioma::getText("mode_cocoloco"), Idioma::getText(CocoLocoTemes::getNameTag(TemesPref::getTema())),
                      Idioma::getText("coco_actual") + " " + std::to_string(bl_GameManager::CurrentScore));
}

}  // namespace letrario
