#include "modes/duelo/CanvasFinishDuelo.h"

#include "GpsIds.h"
#include "coins/CoinAward.h"
#include "coins/CoinsHelper.h"
#include "content/VariablesTemes.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/duelo/CanvasGameDuelo.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/PlayGames.h"
#include "shell/Util.h"

namespace letrario {
namespace {

void setText(Text* t, const std::string& s) {
    if (t) t->setText(s);
}

constexpr const char* kDuelo = GamePrefs::DUELO_BEST_SCORE_SAVED;

}  // namespace

void CanvasFinishDuelo::declare(Fields& f) {
    f.component("imageTema", imageTema);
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
    f.sprite("spriteBronze", spriteBronze);
    f.sprite("spritePlata", spritePlata);
    f.sprite("spriteOro", spriteOro);
    f.sprite("spriteMedalLocked", spriteMedalLocked);
    f.component("textMedalBronze", textMedalBronze);
    f.component("textMedalPlata", textMedalPlata);
    f.component("textMedalOro", textMedalOro);
    f.action("openLeaderBoard", [this] { openLeaderBoard(); });
    f.action("openAchivements", [this] { openAchivements(); });
    f.action("sharePoints", [this] { sharePoints(); });
}

bool CanvasFinishDuelo::isTemaOpen(int nivell) {
    return GamePrefs::getBestScore(kDuelo, nivell - 1) >= GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL;
}

void CanvasFinishDuelo::start() {
    setText(imageTema, DueloLletres::getTextLletra(TemesPref::getLletra()));
    const int score = CanvasGameDuelo::puntuation;

    const int before = GamePrefs::getBestScoreSaved(kDuelo);
    GamePrefs::saveBestScore(kDuelo, score);
    if (textNouRecord) textNouRecord->setActive(score > before);

    setText(textActual, Idioma::getText("coco_actual") + " " + std::to_string(score));
    setText(textBest, Idioma::getText("coco_best") + " " + std::to_string(GamePrefs::getBestScoreSaved(kDuelo)));
    const int total = GamePrefs::getTotalPoints(kDuelo);
    setText(textTotalScore, Idioma::getText("total") + " " + std::to_string(total));

    PlayGames::reportScore(total, 2);
    const bool isBronce = isTemaOpen(5), isPlat = isTemaOpen(10), isGold = isTemaOpen(15);
    PlayGames::unlockArchievementDueloMedals(isBronce, isPlat, isGold);
    showMedal(medalBronze, textMedalBronze, 5, spriteBronze);
    showMedal(medalPlata, textMedalPlata, 10, spritePlata);
    showMedal(medalOro, textMedalOro, 15, spriteOro);

    if (score > 1) {
        finishCoins_ = CoinsHelper::getCoins() + coinsToUp;
        setText(textCoins, "+" + std::to_string(coinsToUp));
        // The award tops the wallet up to finishCoins itself when the screen goes before
        // every coin has landed.
        if (coinAward) coinAward->award(coinsToUp);
        else CoinsHelper::upCoins(coinsToUp);
    } else {
        finishCoins_ = CoinsHelper::getCoins();
        if (paquetCoin) paquetCoin->setActive(false);
    }

    setText(textComplet, Frases::getString(score, 3, true));
}

// Medal n is earned by mastering the level before it; its label names that level's letter.
void CanvasFinishDuelo::showMedal(Image* medal, Text* label, int nivell, const std::string& sprite) {
    if (medal) medal->setSprite(isTemaOpen(nivell) || spriteMedalLocked.empty() ? sprite : spriteMedalLocked);
    const int tema = nivell - 1;
    if (label && tema >= 1 && tema <= VariablesTemes::getTemesLenghtDueloStatic()) {
        label->setText(VariablesTemes::getLletraDueloString(tema - 1));
    }
}

void CanvasFinishDuelo::openLeaderBoard() { PlayGames::showLeaderBoard(GPSID::leaderboard_duelo_kids); }

void CanvasFinishDuelo::openAchivements() { PlayGames::showArchivementsStatic(); }

void CanvasFinishDuelo::sharePoints() { Util::share(); }

}  // namespace letrario
