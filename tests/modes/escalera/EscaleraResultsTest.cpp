/*
 * Checks what the results screen of a ladder stores, pays, says and opens next. One test plays all
 * six rungs to get there; the others hand the screen a ladder number and a score through the same
 * two places the game uses, a setting and a static score, and load the scene directly. Each then
 * reads the visible texts and buttons alongside the saved best score, the coin balance or the
 * setting that picks the next ladder.
 */
#include <gtest/gtest.h>

#include "localisation/Frases.h"
#include "modes/escalera/CanvasFinishEscalera.h"
#include "modes/escalera/EscaleraTestSupport.h"
#include "progress/GamePrefs.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "shell/ServicesCatalogue.h"
#include "shell/Util.h"

namespace letrario {
namespace {

using test::EscaleraGame;

constexpr const char* kEscalera = GamePrefs::ESCALERA_BEST_SCORE_SAVED;

class EscaleraResultsTest : public ::testing::Test {
protected:
    // The results of ladder `tema` after a game of `score` rungs.
    void openResults(int tema, int score) {
        // Both values must be in place before the scene loads, since the screen gets no other word
        // of which ladder was played or how it went.
        g.driver.settings().setInt("temaRoscos", tema);
        CanvasGameEscalera::puntuation = score;
        g.driver.loadScene("EscaleraFinishScene");
        g.driver.advanceFrames(2);
    }
    // True when the praise on screen is any of the texts list1 to list`count` in the current
    // language, so a test need not know which one was picked.
    bool phraseFrom(const std::string& list, int count) {
        const std::string phrase = g.driver.text("Canvas/TextComplet");
        for (int i = 1; i <= count; ++i) {
            if (phrase == Idioma::getText(list + std::to_string(i))) return true;
        }
        return false;
    }
    EscaleraGame g;
};

// A whole ladder played with the mouse ends here: its six rungs become the ladder's best, the
// total counts them, twenty coins fly in and the best praise is given.
TEST_F(EscaleraResultsTest, ACompletedLadderIsRecordedPaidAndPraised) {
    // A best of 4 on another ladder shows that the total sums over ladders: 4 + 6 gives the 10
    // expected below.
    GamePrefs::saveBestScore(kEscalera, "es", 7, 4);
    g.openLadder(1);
    for (int k = 1; k <= 6; ++k) g.solveByDrags(k);
    // The results open about a second after the last rung is solved.
    g.driver.advanceSeconds(1.1);
    ASSERT_EQ(g.scene(), "EscaleraFinishScene");
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.driver.text("Canvas/Hero/LadderTile/TextNivell"), "1");
    EXPECT_EQ(GamePrefs::getBestScore(kEscalera, 1), 6);
    EXPECT_EQ(g.driver.text("Canvas/Hero/TextTotal"), Idioma::getText("total") + " 10");
    EXPECT_TRUE(phraseFrom("muyBien", 7)) << g.driver.text("Canvas/TextComplet");
    EXPECT_EQ(g.driver.text("Canvas/Words/TextParaules"), "TAPA  ·  PALTA\nPALETA  ·  PLANETA\nPLANTEAR  ·  PLANTEARÉ");
    EXPECT_TRUE(g.driver.isActive("Canvas/Coins"));
    EXPECT_EQ(g.driver.text("Canvas/Coins/TextCoins"), "+20");
    g.driver.advanceSeconds(4.0);
    EXPECT_EQ(CoinsHelper::getCoins(), 120) << "every coin has landed";
    EXPECT_FALSE(g.driver.isActive("Canvas/Coins")) << "the pack goes once the coins have left";
}

TEST_F(EscaleraResultsTest, CoinsAndPraiseFollowTheScore) {
    const struct {
        const char* name;
        int score;
        int storedBest;
        int best;
        int coins;
        const char* list;
        int listSize;
    } cases[] = {
        {"a complete ladder", 6, 0, 6, 20, "muyBien", 7},
        {"two rungs still earn coins", 2, 0, 2, 20, "regular", 4},
        {"one rung earns nothing", 1, 0, 1, 0, "regular", 4},
        {"no rung is never scolded", 0, 0, 0, 0, "regular", 4},
        {"a lower score keeps the best", 2, 6, 6, 20, "regular", 4},
    };
    for (const auto& c : cases) {
        // The key is the prefix, the language and the ladder number. Without this, the 6 left by
        // the first case would still be the best in the second, which expects 2.
        g.driver.settings().deleteKey(std::string(kEscalera) + "es5");
        if (c.storedBest > 0) GamePrefs::saveBestScore(kEscalera, "es", 5, c.storedBest);
        CoinsHelper::saveCoins(100);
        openResults(5, c.score);
        EXPECT_EQ(GamePrefs::getBestScore(kEscalera, 5), c.best) << c.name;
        EXPECT_EQ(g.driver.isActive("Canvas/Coins"), c.coins > 0) << c.name;
        EXPECT_TRUE(phraseFrom(c.list, c.listSize)) << c.name << ": " << g.driver.text("Canvas/TextComplet");
        // Leaves two frames after the results have opened, without the wait the full-ladder test
        // gives the coins to land. The balance must still be whole: 120 after a paid score, 100
        // otherwise.
        g.driver.pressKey(Key::Back);
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.scene(), "EscaleraSelectLevel") << c.name;
        EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.coins) << c.name << ": each coin once, landed or topped up";
    }
}

// Ladder 160 is the last, so 159 leads on to 160 while 160 offers itself again.
TEST_F(EscaleraResultsTest, TheNextLadderFollowsAndTheLastOneIsPlayedAgain) {
    const struct {
        int tema;
        bool next;
        int opened;
    } cases[] = {{1, true, 2}, {159, true, 160}, {160, false, 160}};
    for (const auto& c : cases) {
        openResults(c.tema, 6);
        EXPECT_EQ(g.driver.isActive("Canvas/ButtonNext"), c.next) << c.tema;
        EXPECT_EQ(g.driver.isActive("Canvas/ButtonAgain"), !c.next) << c.tema;
        ASSERT_TRUE(g.driver.click(c.next ? "Canvas/ButtonNext" : "Canvas/ButtonAgain")) << c.tema;
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.scene(), "EscaleraGameScene") << c.tema;
        EXPECT_EQ(g.driver.settings().getInt("temaRoscos", 0), c.opened) << c.tema;
    }
}

// No leaderboard keeps the ladders: nothing is reported; medals, sharing and the list are at hand.
TEST_F(EscaleraResultsTest, NothingReachesABoardAndTheOtherButtonsLeadOn) {
    LocalGameServices services;
    services.authenticate(nullptr);
    std::string shown;
    // Only notes the scene asked for, so the results stay open for the click that follows.
    services.openScene = [&](const std::string& scene) { shown = scene; };
    // Installed before the results open, so that a score reported while they load would show up in
    // the board check.
    PlayGames::use(&services);
    std::string copied;
    Util::setClipboard = [&](const std::string& text) {
        copied = text;
        return true;
    };
    openResults(3, 6);
    for (const auto& board : ServicesCatalogue::boards()) EXPECT_EQ(LocalGameServices::best(board.id), 0) << board.id;
    ASSERT_TRUE(g.driver.click("Canvas/Row/ButtonShare"));
    // The result: the mode, the ladder played and its score.
    EXPECT_EQ(copied, Util::resultText(Idioma::getText("mode_escalera"), "3", Idioma::getText("coco_actual") + " 6", ""));
    ASSERT_TRUE(g.driver.click("Canvas/Row/ButtonAchievements"));
    EXPECT_EQ(shown, "AchievementsScene");
    // Clicked last because it leaves the results screen.
    ASSERT_TRUE(g.driver.click("Canvas/Row/ButtonLadders"));
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "EscaleraSelectLevel");
    // Both hooks refer to locals of this test, so they are cleared before those go out of scope.
    Util::setClipboard = nullptr;
    PlayGames::use(nullptr);
}

}  // namespace
}  // namespace letrario
