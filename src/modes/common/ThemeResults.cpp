/*
 * Fills the results screen of a level-based mode, all from start(). The derived class supplies the
 * mode key, the score, the threshold and the labels. The order in start() matters: the old best is
 * read before the new score is saved, and the total and medals are worked out after it. A visit
 * that only returns from the boards or medals shows the result again without reporting, recording
 * or paying it.
 */
#include "modes/common/ThemeResults.h"

#include "BuildConfig.h"
#include "coins/CoinAward.h"
#include "coins/CoinsHelper.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/common/Widgets.h"
#include "progress/GamePrefs.h"
#include "settings/GameSettings.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "shell/SelfVoicing.h"
#include "shell/Util.h"
#include "progress/GameStats.h"

namespace letrario {

using widgets::setText;

void ThemeResults::declare(Fields& f) {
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
    f.component("textRelaxed", textRelaxed);
    f.action("openLeaderBoard", [this] { openLeaderBoard(); });
    f.action("openAchivements", [this] { openAchivements(); });
    f.action("sharePoints", [this] { sharePoints(); });
}

// Turns the key of the stored scores into the name used by the statistics; any key not listed
// counts as "cocoloco".
std::string ThemeResults::statsMode() const {
    const std::string mode = modeKey();
    if (mode == GamePrefs::DUELO_BEST_SCORE_SAVED) return "duelo";
    if (mode == GamePrefs::LETRA_BEST_SCORE_SAVED) return "letra";
    if (mode == GamePrefs::ESCALERA_BEST_SCORE_SAVED) return "escalera";
    return "cocoloco";
}

int ThemeResults::totalPoints() const { return GamePrefs::getTotalPoints(modeKey()); }

// A level is open once the one before it has reached the threshold: level 5 looks at the best of
// level 4.
bool ThemeResults::isTemaOpen(const std::string& modeKey, int llindar, int nivell) {
    return GamePrefs::getBestScore(modeKey, nivell - 1) >= llindar;
}

void ThemeResults::start() {
    const std::string mode = modeKey();
    setText(imageTema, etiquetaJugada());
    const int score = puntuacio();

    // Must be read before the save, or a new record could not be told from the old best. Equalling
    // the best is no record: after a 12, another 12 leaves the label hidden and 13 shows it.
    const int before = GamePrefs::getBestScoreSaved(mode);
    GamePrefs::saveBestScore(mode, score);
    if (textNouRecord) textNouRecord->setActive(score > before);
    // The mark needs both a timed mode and the relaxed setting; an untimed mode never shows it.
    const bool relaxed = timed() && GameSettings::relaxedGame();
    widgets::showText(textRelaxed, relaxed, Idioma::getText("relaxed_clock_game"));

    setText(textActual, Idioma::getText("coco_actual") + " " + std::to_string(score));
    setText(textBest, Idioma::getText("coco_best") + " " + std::to_string(GamePrefs::getBestScoreSaved(mode)));
    // Taken after the save, so that a best just set is already in the total.
    const int total = totalPoints();
    setText(textTotalScore, Idioma::getText("total") + " " + std::to_string(total));

    // Back from the boards or medals it opened, the screen shows the same result unpaid.
    const bool again = LocalGameServices::takeRevisit(world().sceneName());
    const int l = llindar();
    // The three flags use the same levels, 5, 10 and 15, as the medals below; keep the two in
    // step.
    if (!again) report(total, isTemaOpen(mode, l, 5), isTemaOpen(mode, l, 10), isTemaOpen(mode, l, 15));
    // Skipped on a return, or one game would enter the statistics twice.
    if (!again) GameStats::record(statsMode(), Idioma::getIdioma(), score);
    showMedal(medalBronze, textMedalBronze, 5, spriteBronze);
    showMedal(medalPlata, textMedalPlata, 10, spritePlata);
    showMedal(medalOro, textMedalOro, 15, spriteOro);

    // A score of 0 or 1 earns no coins; from 2 up the reward is the fixed coinsToUp, whatever the
    // score.
    const bool paid = score > 1 && !again;
    sayResults(score, score > before, paid ? coinsToUp : 0, relaxed);
    if (paid) {
        // Worked out before the award touches the wallet, or the prize would be counted twice: 100
        // coins and a prize of 5 give 105.
        finishCoins_ = CoinsHelper::getCoins() + coinsToUp;
        setText(textCoins, "+" + std::to_string(coinsToUp));
        // The award tops the wallet up to finishCoins itself when the screen goes before
        // every coin has landed.
        if (coinAward) coinAward->award(coinsToUp);
        else CoinsHelper::upCoins(coinsToUp);
    } else {
        // With nothing to pay, the target is the wallet as it stands and the coin pack is hidden.
        finishCoins_ = CoinsHelper::getCoins();
        if (paquetCoin) paquetCoin->setActive(false);
    }

    setText(textComplet, Frases::getString(score, objectiuFrase(), isMalPossible()));
}

// Played by ear, said once as the screen opens: the score, a best it beat, the coins it won and
// the relaxed clock's mark. Back from a board nothing is new, so only the score is said again.
void ThemeResults::sayResults(int score, bool beaten, int coinsWon, bool relaxed) const {
    // A part that does not apply is passed as an empty string, so the order of the others stays
    // fixed.
    SelfVoicing::say(SelfVoicing::sentence(
        {SelfVoicing::score(score), beaten ? SelfVoicing::fill("voice_new_best", {score}) : std::string(),
         coinsWon > 0 ? SelfVoicing::fill("voice_coins_won", {coinsWon}) : std::string(),
         relaxed ? Idioma::getText("relaxed_clock_game") : std::string()}));
}

// Medal n is earned by mastering the level before it; its label names that level.
void ThemeResults::showMedal(Image* medal, Text* label, int nivell, const std::string& sprite) {
    const bool guanyada = isTemaOpen(modeKey(), llindar(), nivell);
    // Without a locked picture the medal's own sprite is used, earned or not.
    if (medal) medal->setSprite(guanyada || spriteMedalLocked.empty() ? sprite : spriteMedalLocked);
    if (label) {
        // The bronze medal, with nivell 5, is labelled with level 4. An empty label keeps the text
        // of the design.
        const std::string etiqueta = etiquetaNivell(nivell - 1);
        if (!etiqueta.empty()) label->setText(etiqueta);
    }
}

void ThemeResults::openAchivements() { PlayGames::showArchivementsStatic(); }

// The result: the mode, what was played and the score.
void ThemeResults::sharePoints() {
    const std::string key = modeKey();
    // Unlike statsMode(), an unknown key is not taken for CocoLoco here: the tag stays empty and
    // the product name heads the shared text instead.
    const char* tag = key == GamePrefs::DUELO_BEST_SCORE_SAVED      ? "mode_duelo"
                      : key == GamePrefs::LETRA_BEST_SCORE_SAVED    ? "mode_letra"
                      : key == GamePrefs::ESCALERA_BEST_SCORE_SAVED ? "mode_escalera"
                      : key == GamePrefs::COCO_BEST_SCORE_SAVED     ? "mode_cocoloco"
                                                                    : "";
    Util::shareResult(*tag ? Idioma::getText(tag) : std::string(build::kProductName), etiquetaJugada(),
                      Idioma::getText("coco_actual") + " " + std::to_string(puntuacio()));
}

}  // namespace letrario
