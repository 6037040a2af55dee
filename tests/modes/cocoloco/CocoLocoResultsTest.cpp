/*
 * Plays whole games through the shared headless fixture and checks what the results screen shows,
 * stores and pays. A test puts stored bests and the language in place first, then play() solves
 * the given number of words and lets the clock run out, which opens the results. Scores, texts and
 * sprites are read from that screen, while bests, coins, leaderboard totals and achievements are
 * read from the stores behind it. Stored bests are kept per language and theme, so a test that
 * plays several games must clear what an earlier one left.
 */
#include <gtest/gtest.h>

#include "GpsIds.h"
#include "engine/Image.h"
#include "modes/cocoloco/CanvasCocoFinish.h"
#include "modes/cocoloco/CocoLocoTestSupport.h"
#include "progress/GamePrefs.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"

namespace letrario {
namespace {

using test::CocoGame;

// Prefix of the stored best; the language code and theme number follow it, so Spanish theme 4 is
// this text plus "es4".
constexpr const char* kCoco = GamePrefs::COCO_BEST_SCORE_SAVED;
constexpr const char* kMedals = "Canvas/Medals/Slots/";

// GoogleTest builds a new fixture for each test, so a test starts in Spanish with 100 coins.
// Within one test the same game serves all the cases of a loop, and its settings carry over.
class CocoLocoResultsTest : public ::testing::Test {
protected:
    CocoGame g;
};

// The best is kept only when beaten; two words or more earn 20 coins, each exactly once.
TEST_F(CocoLocoResultsTest, ResultsRecordTheBestAndAwardCoinsFromTwoWords) {
    // The stored best is what the player had before the game, and the best is what must be shown
    // and kept after it. With 5 stored and 2 words found, the best stays 5 but the 20 coins are
    // still paid.
    const struct {
        const char* name;
        int words;
        int storedBest;
        int best;
        int coins;
        bool leaveAtOnce;
    } cases[] = {
        {"no word", 0, 0, 0, 0, false},
        {"one word earns nothing", 1, 0, 1, 0, false},
        {"two words earn 20 coins", 2, 0, 2, 20, false},
        {"a lower score leaves the best", 2, 5, 5, 20, false},
        {"a higher score replaces it", 3, 1, 3, 20, false},
        {"leaving mid-flight still pays exactly once", 2, 0, 2, 20, true},
    };
    for (const auto& c : cases) {
        // The previous case left its best under this key. Without the delete, the case with one
        // word would start from a stale record, and a stored best of 0 is tested as a missing key.
        g.driver.settings().deleteKey(std::string(kCoco) + "es4");
        if (c.storedBest > 0) GamePrefs::saveBestScore(kCoco, "es", 4, c.storedBest);
        // Resets the balance so that the sums below start from 100 and not from an earlier case's
        // 120.
        CoinsHelper::saveCoins(100);
        // For three words the clock is set to 8 seconds; the words take 6.15 and the closing wait
        // 2.5, so time runs out just before play() returns.
        g.play(4, c.words);
        ASSERT_EQ(g.scene(), "CocoLocoFinish") << c.name;
        EXPECT_EQ(bl_GameManager::CurrentScore, c.words) << c.name;
        EXPECT_EQ(g.driver.text("Canvas/Hero/TextActual"), Idioma::getText("coco_actual") + " " + std::to_string(c.words))
            << c.name;
        EXPECT_EQ(g.driver.text("Canvas/Hero/TextBest"), Idioma::getText("coco_best") + " " + std::to_string(c.best))
            << c.name;
        EXPECT_EQ(GamePrefs::getBestScore(kCoco, 4), c.best) << c.name;
        EXPECT_EQ(g.driver.isActive("Canvas/Coins"), c.coins > 0) << c.name;
        // Equalling the record is not a new one: no words against no stored best gives 0 > 0, and
        // the badge stays hidden.
        EXPECT_EQ(g.driver.isActive("Canvas/Hero/NouRecord"), c.words > c.storedBest) << c.name;
        // The case that leaves at once skips this wait, so its coins are checked only after Back
        // has closed the results.
        if (!c.leaveAtOnce) {
            g.driver.advanceSeconds(4.0);
            EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.coins) << c.name << ": every coin has landed";
        }
        g.driver.pressKey(Key::Back);
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.scene(), "CocoLocoSelectTema") << c.name;
        // The balance must be 120 whether the coins had landed or not. A coin paid on landing and
        // again on leaving would show up here as a larger sum.
        EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.coins) << c.name << ": each coin once, landed or topped up";
    }
}

TEST_F(CocoLocoResultsTest, TheTotalFeedsTheLeaderboardAndThemesFourNineAndFourteenEarnTheMedals) {
    LocalGameServices services;
    // The services must be in place before the game ends, because the results report to them. They
    // are a local object, so they are detached right after play(), before the object goes out of
    // scope.
    PlayGames::use(&services);
    GamePrefs::saveBestScore(kCoco, "es", 4, 3);
    GamePrefs::saveBestScore(kCoco, "es", 9, 2);
    GamePrefs::saveBestScore(kCoco, "es", 0, 4);   // the random theme counts in the total
    GamePrefs::saveBestScore(kCoco, "en", 14, 9);  // another language does not
    g.play(1, 2);
    PlayGames::use(nullptr);

    // Themes 4, 9 and 0 bring 3, 2 and 4, and the game just played on theme 1 adds its 2, giving
    // 11. Counting the English 9 would make it 20.
    const int total = 3 + 2 + 4 + 2;
    EXPECT_EQ(g.driver.text("Canvas/Hero/TextTotal"), Idioma::getText("total") + " " + std::to_string(total));
    EXPECT_EQ(LocalGameServices::best(GPSID::leaderboard_coco_loco_kids), total);
    // Theme 4 has a best of 3 and earns its medal, while theme 9 stands at 2 and does not. Theme
    // 14 has a best in English alone, which earns nothing in Spanish.
    EXPECT_GT(LocalGameServices::unlockedOn(GPSID::achievement_coco_loco__bronce), 0);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_coco_loco__plata), 0);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_coco_loco__oro), 0);
    const struct {
        const char* slot;
        const char* medal;
        const char* tema;
    } medals[] = {{"Bronze", "medal_bronze", "theme_natura"},
                  {"Plata", "medal_locked", "theme_astronomia"},
                  {"Oro", "medal_locked", "theme_adj_persona"}};
    // A slot is shown even while its medal is locked, and its second picture tells which theme the
    // medal is won on.
    for (const auto& m : medals) {
        EXPECT_TRUE(g.driver.isActive(std::string(kMedals) + m.slot)) << m.slot;
        EXPECT_EQ(g.driver.component<Image>(std::string(kMedals) + m.slot + "/Image")->sprite(), m.medal) << m.slot;
        EXPECT_EQ(g.driver.component<Image>(std::string(kMedals) + m.slot + "/Tema")->sprite(), m.tema) << m.slot;
    }
}

// French and English offer five themes: only the bronze medal can be earned, so only it is shown.
TEST_F(CocoLocoResultsTest, AMedalWhoseThemeTheLanguageLacksIsLeftOut) {
    for (const char* language : {"en", "fr"}) {
        g.setLanguage(language);
        // No word is found, so the bronze slot is shown because its theme exists in the language,
        // not because the medal was won.
        g.play(2, 0);
        EXPECT_TRUE(g.driver.isActive(std::string(kMedals) + "Bronze")) << language;
        EXPECT_FALSE(g.driver.isActive(std::string(kMedals) + "Plata")) << language;
        EXPECT_FALSE(g.driver.isActive(std::string(kMedals) + "Oro")) << language;
    }
}

TEST_F(CocoLocoResultsTest, ThePraisePhraseFollowsTheScore) {
    const struct {
        int words;
        const char* list;
    } cases[] = {{1, "mal"}, {3, "regular"}, {5, "muyBien"}};
    for (const auto& c : cases) {
        g.play(4, c.words);
        const std::string phrase = g.driver.text("Canvas/TextComplet");
        bool fromList = false;
        // A list holds seven phrases numbered from 1, and any of them will do, so the test does
        // not depend on which one is drawn.
        for (int i = 1; i <= 7; ++i) fromList |= phrase == Idioma::getText(c.list + std::to_string(i));
        EXPECT_TRUE(fromList) << c.words << ": " << phrase;
    }
}

// The random theme is played as theme 0, recorded under 0 and read back under 0.
TEST_F(CocoLocoResultsTest, TheRandomThemesBestIsRecordedWhereTheListReadsIt) {
    // The list knows the random theme as 16, but openGame() stores it as 0, the number under which
    // the best must land.
    g.play(CocoLocoTemes::TEMA_ALEATORI, 2);
    ASSERT_EQ(g.scene(), "CocoLocoFinish");
    EXPECT_EQ(g.driver.component<Image>("Canvas/Hero/Tema")->sprite(), "theme_aleatorios");
    EXPECT_EQ(g.driver.text("Canvas/Hero/TextBest"), Idioma::getText("coco_best") + " 2");
    EXPECT_EQ(g.driver.text("Canvas/Hero/TextTotal"), Idioma::getText("total") + " 2");
    EXPECT_EQ(g.driver.settings().getInt(std::string(kCoco) + "es0", -1), 2);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(g.driver.settings().getInt(std::string(kCoco) + "es16", -1), -1) << "nothing under the list's number";

    ASSERT_TRUE(g.driver.click("Canvas/TopBar/ButtonBack"));
    g.driver.advanceFrames(3);
    ASSERT_EQ(g.scene(), "CocoLocoSelectTema");
    // Card 16 has to read the best from key 0; looking under its own number would show 0 here.
    EXPECT_EQ(g.driver.text("Canvas/List/Content/Tema16/Best/TextBestScore"), "2");
    EXPECT_EQ(g.driver.text("Canvas/Header/Total/TextTotal"), "2");
}

TEST_F(CocoLocoResultsTest, PlayAgainStartsAnotherGameOnTheSameTheme) {
    g.play(3, 0);
    ASSERT_TRUE(g.driver.click("Canvas/ButtonAgain"));
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "CocoLocoGame");
    // Theme 3 of the Spanish bank holds this one word, so seeing it again proves that the theme
    // was kept.
    EXPECT_EQ(g.game()->CurrentWord, "ñu");
}

}  // namespace
}  // namespace letrario
