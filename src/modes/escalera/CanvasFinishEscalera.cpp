#include "modes/escalera/CanvasFinishEscalera.h"

#include "coins/CoinAward.h"
#include "coins/CoinsHelper.h"
#include "content/VariablesTemes.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/escalera/CanvasGameEscalera.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/PlayGames.h"
#include "shell/SceneManagerQuira.h"
#include "shell/Util.h"

namespace letrario {
namespace {

void setText(Text* t, const std::string& s) {
    if (t) t->setText(s);
}

constexpr const char* kEscalera = GamePrefs::ESCALERA_BEST_SCORE_SAVED;

}  // namespace

void CanvasFinishEscalera::declare(Fields& f) {
    f.component("imageTema", imageTema);
    f.component("textTotalScore", textTotalScore);
    f.component("textComplet", textComplet);
    f.component("textParaules", textParaules);
    f.component("textCoins", textCoins);
    f.object("paquetCoin", paquetCoin);
    f.component("coinAward", coinAward);
    f.integer("coinsToUp", coinsToUp);
    f.object("buttonNext", buttonNext);
    f.object("buttonAgain", buttonAgain);
    f.action("openLeaderBoard", [this] { openLeaderBoard(); });
    f.action("openAchivements", [this] { openAchivements(); });
    f.action("sharePoints", [this] { sharePoints(); });
    f.action("openNext", [this] { openNext(); });
    f.action("openAgain", [this] { openAgain(); });
}

void CanvasFinishEscalera::start() {
    const int tema = TemesPref::getTema();
    setText(imageTema, std::to_string(tema));
    const int score = CanvasGameEscalera::puntuation;
    GamePrefs::saveBestScore(kEscalera, score);
    const int total = GamePrefs::getTotalPoints(kEscalera);
    setText(textTotalScore, Idioma::getText("total") + " " + std::to_string(total));
    PlayGames::reportScore(total, 6);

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

    setText(textComplet, Frases::getString(score, kObjectiuFrase, false));
    // Two rungs a line, so that the lines grow as the ladder does.
    std::string paraules;
    const auto& resoltes = CanvasGameEscalera::paraulesResoltes;
    for (size_t i = 0; i < resoltes.size(); ++i) {
        if (i > 0) paraules += i % 2 == 0 ? "\n" : "  ·  ";
        paraules += utf8::toUpper(resoltes[i]);
    }
    setText(textParaules, paraules);
    const bool hasNext = tema >= 1 && tema < VariablesTemes::getTemesLenghtEscaleraStatic();
    if (buttonNext) buttonNext->setActive(hasNext);
    if (buttonAgain) buttonAgain->setActive(!hasNext);
}

void CanvasFinishEscalera::openAchivements() { PlayGames::showArchivementsStatic(); }

void CanvasFinishEscalera::sharePoints() { Util::share(); }

void CanvasFinishEscalera::openNext() {
    TemesPref::saveTema(TemesPref::getTema() + 1);
    SceneManagerQuira::openSceneStatic("EscaleraGameScene");
}

void CanvasFinishEscalera::openAgain() { SceneManagerQuira::openSceneStatic("EscaleraGameScene"); }

}  // namespace letrario
