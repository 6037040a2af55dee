/*
 * Plays whole duels and checks what the results scene makes of them: best score, total, coins,
 * medals, praise and the way onward. play() turns a string of moves into answers on level 2 and
 * leaves the driver in the results. Bests are stored by language and level, so the tests prepare
 * them before the duel and read them back afterwards. Coins fly in over several seconds, so the
 * sum is checked both after waiting and after leaving early.
 */
#include <gtest/gtest.h>

#include "GpsIds.h"
#include "engine/Image.h"
#include "modes/duelo/CanvasFinishDuelo.h"
#include "modes/duelo/DueloTestSupport.h"
#include "progress/GamePrefs.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"

namespace letrario {
namespace {

using test::DueloGame;

// The head of the settings key; language and level follow it, so Spanish level 2 ends in "es2".
constexpr const char* kDuelo = GamePrefs::DUELO_BEST_SCORE_SAVED;

class DueloResultsTest : public ::testing::Test {
protected:
    // Plays a whole duel on the Spanish level 2 (the letter A): 'R' a right answer, 'W' a miss,
    // then waits for the results.
    void play(const std::string& moves) {
        g.openDuel(1, 2);
        // A character other than 'R' counts as a miss. The moves should end with the second 'W',
        // since a duel is over when its two lives are gone.
        for (char m : moves) {
            if (m == 'R') g.answerRight();
            else g.answerWrong();
            // Lets the verdict pass, because an answer given while one is showing is ignored.
            g.driver.advanceSeconds(1.05);
        }
        // With the wait of the last move this makes 2.05 s after the final miss, enough for the
        // results to open.
        g.driver.advanceSeconds(1.0);
    }
    DueloGame g;
};

// The results of whole duels: the best is kept only when beaten, coins only for more than one point.
TEST_F(DueloResultsTest, ResultsRecordTheBestAndAwardCoinsAboveOnePoint) {
    const struct {
        const char* name;
        std::string moves;
        int storedBest;
        int score;
        int best;
        int coins;
        bool leaveAtOnce;
    } cases[] = {
        {"two misses at once", "WW", 0, 0, 0, 0, false},
        {"one point earns nothing", "RWW", 0, 1, 1, 0, false},
        {"two points earn 20 coins", "RWRW", 0, 2, 2, 20, false},
        {"a lower score leaves the best", "RRWW", 5, 2, 5, 20, false},
        {"a higher score replaces it", "RRRWW", 1, 3, 3, 20, false},
        {"leaving mid-flight still pays exactly once", "RRWW", 0, 2, 2, 20, true},
    };
    // The cases share one fixture, so stored best and coins are set anew before each duel. A
    // storedBest of 0 means no record at all: the key is deleted and not written again.
    for (const auto& c : cases) {
        g.driver.settings().deleteKey(std::string(kDuelo) + "es2");
        if (c.storedBest > 0) GamePrefs::saveBestScore(kDuelo, "es", 2, c.storedBest);
        CoinsHelper::saveCoins(100);
        play(c.moves);
        ASSERT_EQ(g.scene(), "DueloFinishScene") << c.name;
        EXPECT_EQ(CanvasGameDuelo::puntuation, c.score) << c.name;
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.driver.text("Canvas/Hero/TextActual"), Idioma::getText("coco_actual") + " " + std::to_string(c.score))
            << c.name;
        EXPECT_EQ(g.driver.text("Canvas/Hero/TextBest"), Idioma::getText("coco_best") + " " + std::to_string(c.best))
            << c.name;
        EXPECT_EQ(GamePrefs::getBestScore(kDuelo, 2), c.best) << c.name;
        EXPECT_EQ(g.driver.isActive("Canvas/Coins"), c.coins > 0) << c.name;
        // A record must beat the stored best: 3 against 1 shows the sign, 2 against 5 does not,
        // and neither does 0 against no record.
        EXPECT_EQ(g.driver.isActive("Canvas/Hero/NouRecord"), c.score > c.storedBest) << c.name;
        if (!c.leaveAtOnce) {
            // Time for the flying coins to land: with a prize of 20 the sum goes from 100 to 120.
            g.driver.advanceSeconds(4.0);
            EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.coins) << c.name << ": every coin has landed";
        }
        g.driver.pressKey(Key::Back);
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.scene(), "DueloSelectTema") << c.name;
        // Checked on both paths. After the wait, leaving must add nothing more; without it,
        // leaving must pay what had not landed yet, so the sum is 120 either way.
        EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.coins) << c.name << ": each coin once, landed or topped up";
    }
}

TEST_F(DueloResultsTest, TheTotalSumsTheLanguagesBestsAndFeedsTheLeaderboardAndMedals) {
    LocalGameServices services;
    // A local object handed over by pointer, so it is registered before the duel and withdrawn
    // before it goes out of scope. Its results are read afterwards through static functions.
    PlayGames::use(&services);
    // Levels 4, 9 and 14 earn the bronze, silver and gold medals at 3 points.
    GamePrefs::saveBestScore(kDuelo, "es", 4, 3);
    // One point below the medal's 3, so silver stays locked although the level has a score.
    GamePrefs::saveBestScore(kDuelo, "es", 9, 2);
    // Its 9 points would be enough for gold and would raise the total to 16 if languages were
    // mixed.
    GamePrefs::saveBestScore(kDuelo, "en", 14, 9);  // another language does not count
    play("RRWW");
    g.driver.advanceFrames(2);
    PlayGames::use(nullptr);

    // Levels 4 and 9 from the stored bests, and level 2 from the two right answers just played.
    const int total = 3 + 2 + 2;
    EXPECT_EQ(g.driver.text("Canvas/Hero/TextTotal"), Idioma::getText("total") + " " + std::to_string(total));
    EXPECT_EQ(LocalGameServices::best(GPSID::leaderboard_duelo_kids), total);
    EXPECT_GT(LocalGameServices::unlockedOn(GPSID::achievement_duelo__bronce), 0);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_duelo__plata), 0);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_duelo__oro), 0);
    EXPECT_EQ(g.driver.component<Image>("Canvas/Medals/Bronze/Image")->sprite(), "medal_bronze");
    EXPECT_EQ(g.driver.component<Image>("Canvas/Medals/Plata/Image")->sprite(), "medal_locked");
    // The Spanish list begins E, A, O, S, so its fourth level is S.
    EXPECT_EQ(g.driver.text("Canvas/Medals/Bronze/Lletra"), "S") << "the letter of level 4 in Spanish";
}

TEST_F(DueloResultsTest, ThePraisePhraseFollowsTheScore) {
    const struct {
        std::string moves;
        const char* list;
    } cases[] = {{"WW", "mal"}, {"RRRWW", "regular"}, {"RRRRRWW", "muyBien"}};
    // The duels end with 0, 3 and 5 points, one for each list of phrases.
    for (const auto& c : cases) {
        play(c.moves);
        const std::string phrase = g.driver.text("Canvas/TextComplet");
        bool fromList = false;
        // Each list has seven phrases, tagged for example mal1 to mal7. The test accepts whichever
        // of them is shown.
        for (int i = 1; i <= 7; ++i) fromList |= phrase == Idioma::getText(c.list + std::to_string(i));
        EXPECT_TRUE(fromList) << c.moves << ": " << phrase;
    }
}

TEST_F(DueloResultsTest, TheResultsShowTheLetterPlayedAndLeadOn) {
    play("WW");
    EXPECT_EQ(g.driver.text("Canvas/Hero/LetterTile/TextLletra"), "A");
    // The new duel must find the letter again without passing through the selection list.
    ASSERT_TRUE(g.driver.click("Canvas/ButtonAgain"));
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "DueloGameScene");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/LetterTile/TextLletra"), "A") << "another duel on the same letter";
}

}  // namespace
}  // namespace letrario
