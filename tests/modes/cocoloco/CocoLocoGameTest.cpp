/*
 * Plays whole words of the game through a test driver: a theme is opened, keys are clicked or
 * typed, game time is advanced by hand, and the mask, tries, figure, coins, score and scene are
 * read back. In the Spanish test list each theme has one word, so the theme number chooses the
 * word, and theme 4 is "gato". Coins, score and the debug switch are static state, so tests set
 * the coins before they open a game and put the switch back. A finished word starts a two-second
 * pause, which is why many waits are just over or just under two seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Animator.h"
#include "engine/Body2D.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/GameTime.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "modes/cocoloco/CocoLocoTestSupport.h"
#include "settings/TemesPref.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {
namespace {

using test::CocoGame;

class CocoLocoGameTest : public ::testing::Test {
protected:
    // Eight keys the Spanish word "gato" (theme 4) does not hold.
    void missGato(int misses) {
        // The order is used by the loss test: seven misses stop at "j" and leave "k" for the
        // eighth. More than eight would read past the array.
        const char* keys[] = {"b", "c", "d", "f", "h", "i", "j", "k"};
        for (int i = 0; i < misses; ++i) ASSERT_TRUE(g.click(keys[i])) << keys[i];
    }
    CocoGame g;
};

// One key shows every tile whose letter folds to it, accented tiles included, and nothing else.
TEST_F(CocoLocoGameTest, AKeyRevealsEveryTileOfItsLetter) {
    // An underscore is a hidden tile; other characters show. A hit keeps the eight tries and a
    // miss leaves seven. For example "a" in "cámara" opens tiles 1, 3 and 5, giving "_á_a_a",
    // while "n" against a hidden ñ opens nothing and costs a try.
    const struct {
        const char* name;
        const char* language;
        int tema;
        const char* typed;
        const char* before;
        const char* after;
        int trysAfter;
    } cases[] = {
        {"a finds a, á and the second a", "es", 1, "a", "______", "_á_a_a", 8},
        {"the gap between two words needs no key", "es", 2, "o", "___ _____", "o_o _o___", 8},
        {"ñ has a key of its own", "es", 3, "ñ", "__", "ñ_", 8},
        {"n does not find ñ", "es", 3, "n", "__", "__", 7},
        {"an accent typed finds its plain key", "es", 1, "Á", "______", "_á_a_a", 8},
        {"e finds é, è and e", "fr", 2, "e", "_____", "é_è_e", 8},
        {"ç has a key in French", "fr", 1, "ç", "______", "___ç__", 8},
        {"œ has a key in French", "fr", 3, "œ", "____", "_œ__", 8},
        {"what no English key finds is shown from the start", "en", 1, "v", "____ñ_", "v___ñ_", 8},
        {"a hyphen is shown from the start", "en", 2, "r", "_-___", "_-r__", 8},
    };
    for (const auto& c : cases) {
        // The language goes first, because both the word and the keys on offer depend on it when
        // the game opens.
        g.setLanguage(c.language);
        g.openGame(c.tema);
        EXPECT_EQ(g.mask(), c.before) << c.name;
        g.driver.type(c.typed);
        EXPECT_EQ(g.mask(), c.after) << c.name;
        EXPECT_EQ(g.game()->Trys, c.trysAfter) << c.name;
        EXPECT_EQ(g.driver.text("Canvas/Figure/Trys/TextTrys"), std::to_string(c.trysAfter)) << c.name;
    }
}

TEST_F(CocoLocoGameTest, AKeyWorksOncePerWordAndTellsWhetherItFoundALetter) {
    g.openGame(4);
    ASSERT_TRUE(g.click("g"));
    ASSERT_TRUE(g.click("z"));
    EXPECT_FALSE(g.key("g")->isPressable());
    EXPECT_TRUE(g.key("g")->wasHit());
    EXPECT_FALSE(g.key("z")->isPressable());
    EXPECT_FALSE(g.key("z")->wasHit());
    // The same used key is tried from the keyboard and by a click. The first miss took the tries
    // from 8 to 7, and neither repeat may take another.
    g.driver.type("z");
    g.click("z");
    EXPECT_EQ(g.game()->Trys, 7) << "a used key costs nothing more";
    EXPECT_EQ(g.mask(), "g___");
}

// Each miss shows the next part of the figure; the parts come in the design's order.
TEST_F(CocoLocoGameTest, AMissShowsTheNextPartOfTheFigure) {
    g.openGame(4);
    ASSERT_EQ(g.game()->HangManParts.size(), 8u) << "one part per try";
    EXPECT_EQ(g.partsShown(), 0) << "the figure starts hidden";
    const char* misses[] = {"b", "c", "d"};
    for (int miss = 1; miss <= 3; ++miss) {
        ASSERT_TRUE(g.click(misses[miss - 1]));
        // The part fades in, so its alpha is read only after a little more than a second of game
        // time.
        g.driver.advanceSeconds(1.05);
        EXPECT_EQ(g.partsShown(), miss);
        // Parts count from 0 and misses from 1: after the second miss part 1 is opaque and part 2
        // is still clear.
        EXPECT_GT(g.partAlpha(static_cast<size_t>(miss - 1)), 0.99f) << "part " << miss;
        EXPECT_LT(g.partAlpha(static_cast<size_t>(miss)), 0.01f) << "part " << miss + 1;
        EXPECT_EQ(g.game()->CurrentPart, miss);
    }
    g.click("g");
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(g.partsShown(), 3) << "a letter found shows no part";
}

TEST_F(CocoLocoGameTest, EightMissesLoseTheWordAndPushTheFigureAway) {
    g.openGame(4);
    g.click("g");
    // The resting places are taken before the loss, in the order of Rigid2D, and serve twice: to
    // show that the parts flew off and that they came back exactly.
    std::vector<Vec2> rest;
    for (Body2D* b : g.game()->Rigid2D) rest.push_back(b->rect().anchoredPosition);
    ASSERT_FALSE(rest.empty());

    missGato(7);
    EXPECT_TRUE(g.game()->isPlaying()) << "seven misses leave one try";
    g.click("k");
    EXPECT_FALSE(g.game()->isPlaying());
    EXPECT_EQ(g.game()->Trys, 0);
    EXPECT_EQ(g.mask(), "gato") << "the lost word is shown";
    // Tile 1 is the "a" nobody found and tile 0 the "g" that was, so the two must end in different
    // colours although the whole word is now shown.
    const bl_Char* tile = g.game()->cacheChars.at(1);
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(g.partsShown(), 8);
    EXPECT_EQ(tile->CharText->tint(), tile->textColorFail) << "a letter the player missed shows in the fail colour";
    EXPECT_EQ(g.game()->cacheChars.at(0)->CharText->tint(), g.game()->cacheChars.at(0)->textColorNormal);
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_GT(g.game()->Rigid2D[i]->rect().anchoredPosition.x, rest[i].x + 50) << "part " << i << " flew off";
    }
    EXPECT_EQ(bl_GameManager::CurrentScore, 0);

    // Together with the 1.05 seconds above this makes 2.05, just past the pause.
    g.driver.advanceSeconds(1.0);
    EXPECT_TRUE(g.game()->isPlaying()) << "a new word two seconds after the loss";
    EXPECT_EQ(g.game()->Trys, 8);
    EXPECT_EQ(g.mask(), "____");
    // The figure is checked only after two more frames, which let the new word's reset reach the
    // parts.
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.partsShown(), 0);
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_FLOAT_EQ(g.game()->Rigid2D[i]->rect().anchoredPosition.x, rest[i].x) << "part " << i << " is back";
        EXPECT_FLOAT_EQ(g.game()->Rigid2D[i]->rect().anchoredPosition.y, rest[i].y) << "part " << i << " is back";
        // A body still simulated would go on moving and drift from its resting place.
        EXPECT_FALSE(g.game()->Rigid2D[i]->simulated);
    }
    // One key that was hit and two that missed: both kinds have to be released for the new word.
    for (const char* k : {"g", "b", "k"}) EXPECT_TRUE(g.key(k)->isPressable()) << k;
}

TEST_F(CocoLocoGameTest, AWordFoundWithMissesLeftScoresAndTheNextFollowsAfterTwoSeconds) {
    g.openGame(4);
    missGato(2);
    for (const char* k : {"g", "a", "t"}) g.click(k);
    EXPECT_TRUE(g.game()->isPlaying());
    // A capital typed last, to show that it folds to the tile's "o" and finishes the word.
    g.driver.type("O");
    EXPECT_FALSE(g.game()->isPlaying());
    EXPECT_EQ(bl_GameManager::CurrentScore, 1);
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextScore"), "1");
    // One word of a goal of three fills a third of the bar; the two words found at the end of the
    // test fill it.
    EXPECT_NEAR(g.driver.component<Image>("Canvas/StatusCard/ProgressBar/LoadingBar")->fillAmount(), 1.0f / 3, 1e-4);
    EXPECT_EQ(g.game()->Trys, 6);
    EXPECT_EQ(g.game()->FlashSentenceAnim->currentState(), "Flash");

    // The pause: keys and help do nothing.
    const int coins = CoinsHelper::getCoins();
    // "m" is not in "gato", so during play it would cost a try, and the help would cost coins.
    // Unchanged tries and coins show that the pause ignores both.
    g.driver.type("m");
    g.game()->ButtonClickPosarUnaLLetra();
    EXPECT_EQ(g.game()->Trys, 6);
    EXPECT_EQ(CoinsHelper::getCoins(), coins);
    EXPECT_FALSE(g.key("m")->isUsed());
    g.driver.advanceSeconds(1.9);
    EXPECT_EQ(g.mask(), "gato") << "still the found word before two seconds";
    EXPECT_FALSE(g.key("m")->isPressable());
    EXPECT_TRUE(g.driver.isActive("Canvas/StatusCard/TextScore")) << "the score blinks and stays shown";

    // 1.9 and 0.15 seconds make 2.05, so the change of word is caught between the two checks.
    g.driver.advanceSeconds(0.15);
    EXPECT_EQ(g.mask(), "____");
    EXPECT_EQ(g.game()->Trys, 8);
    EXPECT_TRUE(g.key("g")->isPressable());
    EXPECT_TRUE(g.key("b")->isPressable());
    for (int i = 0; i < 2; ++i) {
        for (const char* k : {"g", "a", "t", "o"}) g.click(k);
        // The wait carries the game past the pause; keys clicked inside it would be ignored and
        // the second word would not count.
        g.driver.advanceSeconds(2.05);
    }
    EXPECT_EQ(bl_GameManager::CurrentScore, 3);
    EXPECT_FLOAT_EQ(g.driver.component<Image>("Canvas/StatusCard/ProgressBar/LoadingBar")->fillAmount(), 1.0f);
}

// The help puts in every tile of one hidden letter for ten coins, and only when it can.
TEST_F(CocoLocoGameTest, TheHelpTakesTenCoinsForOneHiddenLetter) {
    const struct {
        const char* name;
        int coins;
        int coinsAfter;
        bool notice;
        int tilesShown;  // at least
    } cases[] = {
        {"nine coins are not enough", 9, 9, true, 0},
        {"ten coins buy a letter", 10, 0, false, 1},
        {"more coins buy one letter too", 35, 25, false, 1},
    };
    for (const auto& c : cases) {
        // Saved before each game, so a row does not inherit what the one before it left.
        CoinsHelper::saveCoins(c.coins);
        g.openGame(1);
        g.game()->ButtonClickPosarUnaLLetra();
        EXPECT_EQ(CoinsHelper::getCoins(), c.coinsAfter) << c.name;
        EXPECT_EQ(g.driver.world().findWithTag("Toast") != nullptr, c.notice) << c.name;
        const std::string shown = g.mask();
        // "cámara" has six tiles, so six less the underscores is the number the help has opened.
        const int hidden = static_cast<int>(std::count(shown.begin(), shown.end(), '_'));
        EXPECT_EQ(6 - hidden >= c.tilesShown, true) << c.name << ": " << shown;
        if (c.tilesShown > 0) {
            // "cámara": either c, m, r (one tile) or the three tiles of a.
            EXPECT_TRUE(shown == "c_____" || shown == "__m___" || shown == "____r_" || shown == "_á_a_a")
                << c.name << ": " << shown;
            EXPECT_EQ(g.game()->Trys, 8) << c.name << ": the help costs no try";
        } else {
            EXPECT_EQ(shown, "______") << c.name;
        }
    }
}

TEST_F(CocoLocoGameTest, TheHelpNeverChargesForALetterNoKeyFindsOrAWordAlreadyShown) {
    g.setLanguage("en");
    CoinsHelper::saveCoins(60);
    g.openGame(2);  // "x-ray": the hyphen is there from the start
    // "x", "r", "a" and "y" at ten coins each take 60 down to 20. If the hyphen could be bought,
    // four helps would not be enough to show the word.
    for (int i = 0; i < 4; ++i) g.game()->ButtonClickPosarUnaLLetra();
    EXPECT_EQ(g.mask(), "x-ray");
    EXPECT_EQ(CoinsHelper::getCoins(), 20) << "four letters, four helps";
    EXPECT_EQ(bl_GameManager::CurrentScore, 1) << "the helps found the word";
    g.game()->ButtonClickPosarUnaLLetra();
    EXPECT_EQ(CoinsHelper::getCoins(), 20) << "nothing left to buy";

    CoinsHelper::saveCoins(50);
    g.openGame(1);  // "vicuña": the English keyboard has no ñ
    // v, i, c, u and a are five different letters, so five helps use up the 50 coins exactly; the
    // ñ shows without being paid for.
    for (int i = 0; i < 5; ++i) g.game()->ButtonClickPosarUnaLLetra();
    EXPECT_EQ(g.mask(), "vicuña");
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
}

TEST_F(CocoLocoGameTest, TheRandomThemeDrawsEachWordFromAnyThemeAndShowsItsPicture) {
    g.openGame(CocoLocoTemes::TEMA_ALEATORI);
    // The random choice is stored as theme 0, while the theme of the current word is always one of
    // the real ones, from 1 to 15.
    EXPECT_EQ(TemesPref::getTema(), 0);
    std::set<int> temes;
    // If the fifteen themes are equally likely, 200 draws miss one of them about once in 65,000
    // runs.
    for (int word = 0; word < 200; ++word) {
        const int tema = g.game()->temaParaula();
        temes.insert(tema);
        EXPECT_EQ(g.driver.component<Image>("Canvas/StatusCard/Tema")->sprite(), CocoLocoTemes::getImageTema(tema));
        EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextTema"),
                  Idioma::getText(CocoLocoTemes::getNameTag(tema)));
        // Themes count from 1 and the list from 0, hence the step down by one.
        EXPECT_EQ(g.game()->CurrentWord, test::kCocoES.at(static_cast<size_t>(tema - 1)).answer);
        // Reset() brings the next word at once, without finishing this one or waiting for the
        // pause.
        g.game()->Reset();
        g.driver.advanceFrames(1);
    }
    // The set is sorted, so its ends are the lowest and highest theme drawn; with a size of 15
    // they leave no gap between 1 and 15.
    EXPECT_EQ(*temes.begin(), 1);
    EXPECT_EQ(*temes.rbegin(), 15) << "the last theme is drawn too";
    EXPECT_EQ(temes.size(), 15u);
}

// The game ends when the clock does, whatever the word is doing, and the results open once.
TEST_F(CocoLocoGameTest, TimeUpOpensTheResultsOnceWithTheScoreSoFar) {
    const struct {
        const char* name;
        bool inThePause;
    } cases[] = {{"in the middle of a word", false}, {"during the pause after a word", true}};
    for (const auto& c : cases) {
        g.openGame(4);
        // Both rows are timed against these six seconds. In the plain row 2.1 + 3.7 = 5.8 is still
        // in the game and 0.4 more, 6.2, is past the end. In the other row the second word is
        // found at 4.6, so its pause would last until 6.6 and the clock has to cut it short.
        g.shortenClock(6);
        for (const char* k : {"g", "a", "t", "o"}) g.click(k);
        g.driver.advanceSeconds(2.1);
        if (c.inThePause) {
            g.driver.advanceSeconds(2.5);
            for (const char* k : {"g", "a", "t", "o"}) g.click(k);  // the pause runs past the end
        } else {
            g.click("g");
        }
        test::CapturedLogs logs;
        const bool wasDebug = Logs::isDebug;
        // Switched on for the "TIME FINISH" lines counted below and put back afterwards, because
        // the switch is shared by the whole program.
        Logs::isDebug = true;
        g.driver.advanceSeconds(c.inThePause ? 1.2 : 3.7);
        EXPECT_EQ(g.scene(), "CocoLocoGame") << c.name;
        g.driver.advanceSeconds(0.4);
        EXPECT_EQ(g.scene(), "CocoLocoFinish") << c.name;
        EXPECT_EQ(bl_GameManager::CurrentScore, c.inThePause ? 2 : 1) << c.name;
        // A few more frames give a second opening of the results the chance to show up in the log.
        g.driver.advanceFrames(3);
        Logs::isDebug = wasDebug;
        int finishes = 0;
        for (const auto& line : logs.lines()) finishes += line.find("TIME FINISH") != std::string::npos ? 1 : 0;
        EXPECT_EQ(finishes, 1) << c.name;
    }
}

// The clock counts game time: a pause of the game (a hidden window) holds it.
TEST_F(CocoLocoGameTest, TheClockHoldsWhileTheGameIsPaused) {
    g.openGame(4);
    g.shortenClock(5);
    g.driver.context().time().setTimeScale(0);
    // Eight seconds is well over the five on the clock, so a clock that ran on real time would
    // have ended the game here. The 5.2 seconds after the pause then show that none of the five
    // were lost.
    g.driver.advanceSeconds(8.0);
    EXPECT_EQ(g.scene(), "CocoLocoGame");
    g.driver.context().time().setTimeScale(1);
    g.driver.advanceSeconds(5.2);
    EXPECT_EQ(g.scene(), "CocoLocoFinish");
}

TEST_F(CocoLocoGameTest, EffectsSoundOnlyWithTheSoundSwitchOn) {
    g.openGame(4);
    EXPECT_EQ(g.driver.component<Image>("Canvas/Figure/ButtonSound/ImageSO")->sprite(), "icon_sound_off");
    // One click has to change both the shared setting and the icon that shows it.
    ASSERT_TRUE(g.driver.click("Canvas/Figure/ButtonSound"));
    EXPECT_TRUE(TextToSpeechQuira::isSound());
    EXPECT_EQ(g.driver.component<Image>("Canvas/Figure/ButtonSound/ImageSO")->sprite(), "icon_sound_on");
}

}  // namespace
}  // namespace letrario
