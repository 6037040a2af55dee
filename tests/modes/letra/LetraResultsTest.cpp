/*
 * Checks what the results screen of a race shows, stores and pays. The first test plays a real
 * race; the others use showResults() to leave the pair and the score as a race would and open the
 * scene directly. Opening it records the best, so earlier bests and the coin balance have to be in
 * place beforehand. The coins fly in over a few seconds, and tests either wait for them or leave
 * early to see that the balance comes out the same.
 */
#include <gtest/gtest.h>

#include "GpsIds.h"
#include "content/VariablesTemes.h"
#include "engine/Image.h"
#include "modes/letra/CanvasFinishLetra.h"
#include "modes/letra/LetraTestSupport.h"
#include "progress/GamePrefs.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"

namespace letrario {
namespace {

using test::LetraGame;

constexpr const char* kLetra = GamePrefs::LETRA_BEST_SCORE_SAVED;

class LetraResultsTest : public ::testing::Test {
protected:
    // The results of a race on pair tema that scored `score`, as the game leaves them.
    void showResults(int score, int tema = 1) {
        // Pairs count from 1 but the table of letters from 0, so tema 3 reads index 2, "AE".
        // Settings and score must be set before the scene loads, because it takes them from there.
        g.driver.settings().setString("lletras", VariablesTemes::getLletrasLetra(tema - 1));
        g.driver.settings().setInt("temaRoscos", tema);
        CanvasGameLetra::puntuation = score;
        g.driver.loadScene("LetraFinishScene");
        g.driver.advanceFrames(2);
    }
    LetraGame g;
};

// A whole race, from the pair to its results and back to the list.
TEST_F(LetraResultsTest, ARaceEndsOnItsResultsAndLeadsBackToTheList) {
    g.openPair("AC");
    g.solve();
    g.solve();
    // Enough to use up what is left of the clock and the pause before the results.
    g.driver.advanceSeconds(200);
    ASSERT_EQ(g.scene(), "LetraFinishScene");
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.driver.text("Canvas/Hero/PairTile/TextLletres"), "AC");
    EXPECT_EQ(g.driver.text("Canvas/Hero/TextActual"), Idioma::getText("coco_actual") + " 2");
    EXPECT_EQ(GamePrefs::getBestScore(kLetra, 1), 2);
    g.driver.advanceSeconds(4.0);
    // The game starts with 100 coins and a score of 2 earns 20.
    EXPECT_EQ(CoinsHelper::getCoins(), 120);
    ASSERT_TRUE(g.driver.click("Canvas/ButtonAgain"));
    g.driver.advanceSeconds(1.0);
    EXPECT_EQ(g.scene(), "LetraGameScene");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/PairTile/TextLletres"), "AC") << "another race on the same pair";
    g.driver.pressKey(Key::Back);
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "LetraSelectTema");
}

// The best is kept only when beaten, coins only for more than one point.
TEST_F(LetraResultsTest, ResultsRecordTheBestAndAwardCoinsAboveOnePoint) {
    // Coins depend on the score alone: 2 points earn 20 even when the best stays at 5, and 3
    // points earn no more than 2 do.
    const struct {
        const char* name;
        int storedBest;
        int score;
        int best;
        int coins;
        bool leaveAtOnce;
    } cases[] = {
        {"no word", 0, 0, 0, 0, false},
        {"one word earns nothing", 0, 1, 1, 0, false},
        {"two words earn 20 coins", 0, 2, 2, 20, false},
        {"a lower score leaves the best", 5, 2, 5, 20, false},
        {"a higher score replaces it", 1, 3, 3, 20, false},
        {"leaving mid-flight still pays exactly once", 0, 2, 2, 20, true},
    };
    for (const auto& c : cases) {
        // All cases share one game and pair 3, so the best left by the case before is removed
        // first. The key is made of the mode's prefix, the language and the pair number. A
        // storedBest of 0 therefore means that nothing is saved at all.
        g.driver.settings().deleteKey(std::string(kLetra) + "es3");
        if (c.storedBest > 0) GamePrefs::saveBestScore(kLetra, "es", 3, c.storedBest);
        CoinsHelper::saveCoins(100);
        showResults(c.score, 3);
        EXPECT_EQ(g.driver.text("Canvas/Hero/PairTile/TextLletres"), "AE") << c.name;
        EXPECT_EQ(g.driver.text("Canvas/Hero/TextBest"), Idioma::getText("coco_best") + " " + std::to_string(c.best))
            << c.name;
        EXPECT_EQ(GamePrefs::getBestScore(kLetra, 3), c.best) << c.name;
        EXPECT_EQ(g.driver.isActive("Canvas/Coins"), c.coins > 0) << c.name;
        // A record has to beat the old best, so a score of 0 with nothing stored is none.
        EXPECT_EQ(g.driver.isActive("Canvas/Hero/NouRecord"), c.score > c.storedBest) << c.name;
        // Without this wait Back comes two frames after opening, while the coins are still flying,
        // and the rest must be paid on leaving. In the other cases they have landed, and leaving
        // must not pay them again.
        if (!c.leaveAtOnce) {
            g.driver.advanceSeconds(4.0);
            EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.coins) << c.name << ": every coin has landed";
        }
        g.driver.pressKey(Key::Back);
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.scene(), "LetraSelectTema") << c.name;
        EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.coins) << c.name << ": each coin once, landed or topped up";
    }
}

TEST_F(LetraResultsTest, TheTotalFeedsTheLetraBoardAndThePairsEarnTheLetraMedals) {
    LocalGameServices services;
    std::vector<std::string> opened;
    services.openScene = [&opened](const std::string& scene) { opened.push_back(scene); };
    services.authenticate(nullptr);
    // Hands over the address of a local object, so it is withdrawn again below, once the
    // leaderboard button has been clicked.
    PlayGames::use(&services);
    // Pairs 4, 9 and 14 (AF, AO, EN) earn the bronze, silver and gold medals at 3 points.
    GamePrefs::saveBestScore(kLetra, "es", 4, 3);
    GamePrefs::saveBestScore(kLetra, "es", 9, 2);
    GamePrefs::saveBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, "es", 14, 9);  // another mode does not count
    // Pair 14 gets its 4 from this race, making the total 3 + 2 + 4 = 9; the 9 saved for Duelo
    // stays out of it. Pair 9 has 2 of the 3 points needed, so silver remains locked.
    showResults(4, 14);

    EXPECT_EQ(g.driver.text("Canvas/Hero/TextTotal"), Idioma::getText("total") + " 9");
    EXPECT_EQ(LocalGameServices::best(GPSID::leaderboard_letra_a_letra_kids), 9);
    EXPECT_GT(LocalGameServices::unlockedOn(GPSID::achievement_letra_a_letra__bronce), 0);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_letra_a_letra__plata), 0);
    EXPECT_GT(LocalGameServices::unlockedOn(GPSID::achievement_letra_a_letra__oro), 0) << "this race's 4 on EN counts at once";
    const struct {
        const char* medal;
        const char* sprite;
        const char* pair;
    } medals[] = {{"Bronze", "medal_bronze", "AF"}, {"Plata", "medal_locked", "AO"}, {"Oro", "medal_gold", "EN"}};
    for (const auto& m : medals) {
        const std::string path = std::string("Canvas/Medals/") + m.medal;
        EXPECT_EQ(g.driver.component<Image>(path + "/Image")->sprite(), m.sprite) << m.medal;
        EXPECT_EQ(g.driver.text(path + "/Lletres"), m.pair) << m.medal;
    }
    ASSERT_TRUE(g.driver.click("Canvas/Row/ButtonLeaderboard"));
    PlayGames::use(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"LeaderboardScene"});
    EXPECT_EQ(g.driver.settings().getString(LocalGameServices::kShowBoardKey), GPSID::leaderboard_letra_a_letra_kids)
        << "the Letra board";
}

TEST_F(LetraResultsTest, ThePraisePhraseFollowsTheScore) {
    const struct {
        int score;
        const char* list;
    } cases[] = {{0, "mal"}, {3, "regular"}, {6, "muyBien"}};
    for (const auto& c : cases) {
        showResults(c.score);
        const std::string phrase = g.driver.text("Canvas/TextComplet");
        bool fromList = false;
        // Each list has seven phrases, "mal1" to "mal7" for instance, and any of them is accepted,
        // since the test fixes the list and not the phrase.
        for (int i = 1; i <= 7; ++i) fromList |= phrase == Idioma::getText(c.list + std::to_string(i));
        EXPECT_TRUE(fromList) << c.score << ": " << phrase;
    }
}

}  // namespace
}  // namespace letrario
