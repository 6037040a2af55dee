/*
 * Shows how a Rosco game ended and pays for it. showResults recounts the stars from stored
 * progress, then sets medals, title, texts and answer rows, and finally coins. Two sources feed
 * it: GameControlPrefs holds the stored count of right letters per rosco, and the static
 * CanvasGame::respostes holds the answers of the last game. Scores, medals, statistics and coins
 * are handed out only on a first showing, not on a return from the boards. The remaining
 * operations share the result or lead on to another game.
 */
#include "modes/rosco/CanvasFinish.h"

#include "BuildConfig.h"
#include "GpsIds.h"
#include "coins/CoinAward.h"
#include "content/GameControlPrefs.h"
#include "content/VariablesTemes.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/rosco/ButtonRoscoPref.h"
#include "modes/common/Widgets.h"
#include "modes/rosco/CanvasGame.h"
#include "modes/rosco/FilaResposta.h"
#include "progress/GamePref.h"
#include "settings/GameSettings.h"
#include "settings/TemesPref.h"
#include "shell/LocalGameServices.h"
#include "shell/MotionHelpers.h"
#include "shell/PlayGames.h"
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/Util.h"
#include "progress/GameStats.h"

namespace letrario {

void CanvasFinish::declare(Fields& f) {
    f.component("textCoins", textCoins);
    f.component("textTotalScore", textTotalScore);
    f.component("textFinish", textFinish);
    f.component("textLletres", textLletres);
    f.component("textFrase", textFrase);
    f.component("buttonRoscoPref", buttonRoscoPref);
    f.component("coinAward", coinAward);
    f.object("paquetCoin", paquetCoin);
    f.object("contentRespostes", contentRespostes);
    f.templateName("filaRespostaPref", filaRespostaPref);
    f.object("panelRespostes", panelRespostes);
    f.components("medalles", medalles);
    f.sprites("spritesMedalles", spritesMedalles);
    f.sprite("spriteMedallaBloquejada", spriteMedallaBloquejada);
    f.color("colorBase", colorBase);
    f.object("cameraGO", cameraGO);
    f.component("aspectUtility", aspectUtility);
    f.component("imageTema", imageTema);
    f.component("imageButtonRoscoPref", imageButtonRoscoPref);
    f.component("textScoreTotal", textScoreTotal);
    f.component("textRelaxed", textRelaxed);
    f.action("openLeaderBoard", [this] { openLeaderBoard(); });
    f.action("openAchivements", [this] { openAchivements(); });
    f.action("sharePoints", [this] { sharePoints(); });
    f.action("buttonClickOtraPartida", [this] { buttonClickOtraPartida(); });
}

// Scaled to the stars the language offers, so that its medals can all be earned.
int CanvasFinish::getEstrellesXNivell(int nivell) { return GameControlPrefs::getEstrellesXNivellOfertes(nivell); }

// Compares with the count made in showResults, so it is meaningful only after the star loops there
// have run. Reaching the threshold exactly is enough.
bool CanvasFinish::isTemaOpen(int nivell) const { return estrellesTotals_ >= getEstrellesXNivell(nivell); }

void CanvasFinish::start() { showResults(); }

void CanvasFinish::showResults() {
    const bool timed = GamePref::isTimeRosco();
    // Only the timed game repaints the screen; the untimed one keeps the colours of its design.
    if (timed) {
        if (cameraGO) {
            if (auto* cam = cameraGO->getComponent<Camera>()) cam->backgroundColor = colorBase;
        }
        if (aspectUtility) aspectUtility->setColorFons(colorBase);
        if (imageTema) imageTema->setColor(colorBase);
        if (textScoreTotal) textScoreTotal->setColor(colorBase);
        if (imageButtonRoscoPref) imageButtonRoscoPref->setColor(colorBase);
    }

    const int l = GameControlPrefs::getNumLletresRosco();
    const int temaActual = TemesPref::getTema();
    const int roscoActual = TemesPref::getRosco();
    // Both counters restart at zero so that running this again does not add the same stars twice.
    estrellesTotals_ = 0;
    estrellesTema_ = 0;
    // One star for each numbered rosco with every letter right. Themes and roscos start at 1, so
    // random games, stored as 0, add nothing; with theme 0 as the current one, estrellesTema_
    // stays 0.
    for (int t = 1; t <= VariablesTemes::getTemesLenghtStatic(); ++t) {
        for (int r = 1; r <= ROSCOS_PER_TEMA; ++r) {
            if (GameControlPrefs::getParaulesCorrectes(t, r) != l) continue;
            ++estrellesTotals_;
            if (t == temaActual) ++estrellesTema_;
        }
    }
    Logs::info("estrellesTotals " + std::to_string(estrellesTotals_) + " estrellesTema " + std::to_string(estrellesTema_));
    if (textTotalScore) textTotalScore->setText(Idioma::getText("total") + " " + std::to_string(estrellesTotals_));

    // The relaxed clock matters only in the timed game, so the setting is ignored in the untimed
    // one.
    const bool relaxed = timed && GameSettings::relaxedGame();
    widgets::showText(textRelaxed, relaxed, Idioma::getText("relaxed_clock_game"));

    // Back from the boards or medals it opened, the screen shows the same result unpaid.
    const bool again = LocalGameServices::takeRevisit(world().sceneName());
    if (!again) {
        PlayGames::reportScore(estrellesTotals_, timed ? 5 : 1);
        // Medals are withheld when this mode's scores are kept off the boards. The number passed
        // must match the one given to reportScore above.
        if (!PlayGames::keptOffBoards(timed ? 5 : 1))
            PlayGames::unlockArchievementRoscoMedals(isTemaOpen(5), isTemaOpen(10), isTemaOpen(15));
    }
    // These are levels, not star counts: getEstrellesXNivell turns each into the stars needed.
    // They match the three levels used for the achievements above, and the loop's limit of 3 is
    // the size of this array.
    const int llindars[] = {5, 10, 15};
    for (size_t i = 0; i < medalles.size() && i < 3; ++i) {
        if (!medalles[i]) continue;
        const bool earned = isTemaOpen(llindars[i]);
        // An earned medal without a picture of its own falls back to the locked one. If that is
        // empty too, the picture from the design stays.
        const std::string& sprite = earned && i < spritesMedalles.size() ? spritesMedalles[i] : spriteMedallaBloquejada;
        if (!sprite.empty()) medalles[i]->setSprite(sprite);
    }

    const int c = GameControlPrefs::getParaulesCorrectes(temaActual, roscoActual);
    if (textFinish) {
        // The full wheel is tested before the clock, so a timed game with 25 of 25 letters reads
        // as completed even if isTimeFinish is set. An untimed game takes this title whatever its
        // count.
        if (!timed || c == l) {
            textFinish->setText(Idioma::getTextUp("rosco_completado"));
        } else if (CanvasGame::isTimeFinish) {
            // Each language its own marks: "¡…!" in Spanish, "… !" in French.
            textFinish->setText(Idioma::getTextUp("time_up"));
        } else {
            textFinish->setText(Idioma::getTextUp("fin"));
        }
    }
    if (buttonRoscoPref) buttonRoscoPref->setCorrecteTantXCent(c);

    int encerts = 0;
    // Counts the right answers of the last game, while c is the stored count for the rosco. The
    // texts and statistics use this one and fall back to c when there are no answers; the coins
    // depend on c.
    for (const auto& r : CanvasGame::respostes) encerts += r.correcte ? 1 : 0;
    if (CanvasGame::respostes.empty()) encerts = c;
    if (!again) GameStats::record(timed ? "rosco_time" : "rosco", Idioma::getIdioma(), encerts);
    if (textLletres) {
        std::string text = Idioma::getText("letters_right");
        if (auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, std::to_string(encerts));
        textLletres->setText(text);
    }
    // Integer division: a wheel of 25 letters passes 12 as its half.
    if (textFrase) textFrase->setText(Frases::getString(encerts, l / 2, true));
    showRespostes();

    const bool paid = c >= MIN_CORRECTES_COINS && !again;
    // Comes after the title is set, because the spoken account reads it from textFinish, and
    // before the early return below, so that a result without coins is spoken as well.
    sayResults(relaxed, paid ? coinsToUp : 0);
    if (!paid) {
        if (paquetCoin) paquetCoin->setActive(false);
        return;
    }
    if (textCoins) textCoins->setText("+" + std::to_string(coinsToUp));
    if (coinAward) coinAward->award(coinsToUp);
}

// Played by ear, said once as the screen opens: how the rosco ended, its right, wrong and passed
// letters, the stars, the coins it won and the relaxed clock's mark. Back from a board nothing
// is new: the same account without the coins.
void CanvasFinish::sayResults(bool relaxed, int coinsWon) const {
    int right = 0, wrong = 0;
    for (const auto& r : CanvasGame::respostes) {
        right += r.correcte ? 1 : 0;
        wrong += r.incorrecte ? 1 : 0;
    }
    // Whatever is neither right nor wrong counts as passed: 25 answers with 18 right and 4 wrong
    // leave 3. This relies on no answer carrying both marks.
    const int passed = static_cast<int>(CanvasGame::respostes.size()) - right - wrong;
    // Parts that do not apply, such as coins when none were won, go in as empty strings.
    SelfVoicing::say(SelfVoicing::sentence(
        {textFinish ? textFinish->text() : std::string(), SelfVoicing::fill("voice_results", {right, wrong, passed}),
         SelfVoicing::fill("voice_stars", {estrellesTotals_}),
         coinsWon > 0 ? SelfVoicing::fill("voice_coins_won", {coinsWon}) : std::string(),
         relaxed ? Idioma::getText("relaxed_clock_game") : std::string()}));
}

void CanvasFinish::showRespostes() {
    // Without answers from a game the whole panel is hidden rather than shown empty.
    if (CanvasGame::respostes.empty()) {
        if (panelRespostes) panelRespostes->setActive(false);
        return;
    }
    if (!contentRespostes) return;
    int i = 0;
    for (const auto& r : CanvasGame::respostes) {
        GameObject* row = world().instantiate(filaRespostaPref, contentRespostes);
        FilaResposta* fila = row ? row->getComponent<FilaResposta>() : nullptr;
        // Each row comes from the same template, so one without a FilaResposta ends the loop
        // instead of logging the same error for every letter. The row just made is destroyed so
        // that no blank line stays in the list.
        if (!fila) {
            Logs::error("CanvasFinish: the answer line template '" + filaRespostaPref + "' has no FilaResposta");
            if (row) world().destroy(row);
            return;
        }
        row->setName("Resposta" + std::to_string(i++));
        fila->setResposta(r.lletra, r.paraula, r.correcte, r.incorrecte);
    }
}

void CanvasFinish::openLeaderBoard() { PlayGames::showLeaderBoard(GPSID::leaderboard_rosco_kids); }

void CanvasFinish::openAchivements() { PlayGames::showArchivementsStatic(); }

// The result: mode, theme, letters right and the wheel as marks (no answers in it).
void CanvasFinish::sharePoints() {
    const int l = GameControlPrefs::getNumLletresRosco();
    const int tema = TemesPref::getTema();
    std::vector<Util::Mark> marks;
    int right = 0;
    for (const auto& r : CanvasGame::respostes) {
        // The marks keep the order of the answers, and an answer that is neither right nor wrong
        // is shown as open.
        marks.push_back(r.correcte ? Util::Mark::Right : r.incorrecte ? Util::Mark::Wrong : Util::Mark::Open);
        right += r.correcte ? 1 : 0;
    }
    if (CanvasGame::respostes.empty()) right = GameControlPrefs::getParaulesCorrectes(tema, TemesPref::getRosco());
    // Theme 0 is the random theme, the last of the names.
    const auto& names = VariablesTemes::nameTemes;
    // Theme 3 reads names[2]. With an empty list the subtraction for theme 0 wraps round to the
    // largest size_t, which the bounds test below turns into an empty theme name.
    const size_t index = tema == 0 ? names.size() - 1 : static_cast<size_t>(tema - 1);
    const std::string theme = index < names.size() ? Idioma::getText(names[index]) : "";
    Util::shareResult(Idioma::getText(GamePref::isTimeRosco() ? "mode_rosco_time" : "mode_rosco"), theme, std::to_string(right) + "/" + std::to_string(l),
                      Util::marksPicture(marks));
}

void CanvasFinish::buttonClickOtraPartida() {
    const int tema = TemesPref::getTema();
    const int rosco = TemesPref::getRosco();
    // A completed numbered wheel only opens to be looked at: offer the next one instead.
    if (!GamePref::isTimeRosco() && tema != 0 && rosco != 0 && GameControlPrefs::esRoscoEstrella(tema, rosco)) {
        // After the theme's last rosco there is no next number, so the player goes back to the
        // choice. Otherwise the next one is stored before the game opens: finishing rosco 2 leads
        // to 3.
        if (rosco >= ROSCOS_PER_TEMA) {
            SceneManagerQuira::openSceneStatic("RoscoSelectRosco");
            return;
        }
        TemesPref::saveRosco(rosco + 1);
    }
    // Timed games, random ones and unfinished wheels arrive here with the stored rosco unchanged,
    // so the same choice is played again.
    SceneManagerQuira::openSceneStatic("RoscoGameScene");
}

}  // namespace letrario
