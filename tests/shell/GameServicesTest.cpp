/*
 * Checks scores, medals and sign-in by calling the static PlayGames functions with a
 * LocalGameServices plugged in behind them. The calls go in through PlayGames, and the results are
 * read back from the local boards, the unlock dates and the stored preferences. A settable clock
 * and a list of opened scenes stand in for real time and navigation.
 */
#include <gtest/gtest.h>

#include "GpsIds.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

class GameServicesTest : public ::testing::Test {
protected:
    // The clock reads now at each call, so a test moves time on by changing that member.
    void SetUp() override {
        local.clock = [this] { return now; };
        local.openScene = [this](const std::string& scene) { opened.push_back(scene); };
        PlayGames::use(&local);
    }
    // PlayGames keeps these statically, while local dies with the fixture and a test's callback
    // may capture its local variables, so both are cleared here.
    void TearDown() override {
        PlayGames::use(nullptr);
        PlayGames::onSignInChanged = nullptr;
    }
    // Declared before local, so it is constructed first and destroyed last.
    test::ScopedPrefs prefs;
    LocalGameServices local;
    std::time_t now = 1798000000;  // a day in December 2026
    std::vector<std::string> opened;
};

TEST_F(GameServicesTest, ReportsGoToTheBoardOfTheirMode) {
    const struct {
        int id;
        const char* board;
    } cases[] = {{1, GPSID::leaderboard_rosco_kids},
                 {2, GPSID::leaderboard_duelo_kids},
                 {3, GPSID::leaderboard_coco_loco_kids},
                 {4, GPSID::leaderboard_letra_a_letra_kids}};
    // The lower score comes second: best stays 7, while the history holds both with 3 at its end.
    for (const auto& c : cases) {
        PlayGames::reportScore(7, c.id);
        PlayGames::reportScore(3, c.id);
        EXPECT_EQ(LocalGameServices::best(c.board), 7) << c.id;
        auto history = LocalGameServices::history(c.board);
        ASSERT_EQ(history.size(), 2u);
        EXPECT_EQ(history.back().points, 3);
        EXPECT_GT(history.back().ticks, 0);
    }
    // These two ids have no board here. 99 would beat the 7, so a report that strayed onto one of
    // the four boards would show.
    PlayGames::reportScore(99, 5);  // timed Rosco
    PlayGames::reportScore(99, 6);  // Escalera
    for (const auto& c : cases) EXPECT_EQ(LocalGameServices::best(c.board), 7);
}

TEST_F(GameServicesTest, MedalsUnlockOnceAndKeepTheirFirstDate) {
    PlayGames::unlockArchievementDueloMedals(true, false, false);
    auto bronze = LocalGameServices::unlockedOn(GPSID::achievement_duelo__bronce);
    EXPECT_GT(bronze, 0);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_duelo__plata), 0);
    // Five days later bronze is reported again and must keep its first date, while gold, new in
    // this call, gets a later one.
    now += 5 * 86400;
    PlayGames::unlockArchievementDueloMedals(true, true, true);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_duelo__bronce), bronze);
    EXPECT_GT(LocalGameServices::unlockedOn(GPSID::achievement_duelo__oro), bronze);
    PlayGames::unlockArchievementRoscoMedals(false, false, false);
    EXPECT_EQ(LocalGameServices::unlockedOn(GPSID::achievement_rosco__bronce), 0);
}

TEST_F(GameServicesTest, AutomaticSignInFollowsTheLastAttempt) {
    std::vector<bool> panel;
    PlayGames::onSignInChanged = [&](bool signedIn) { panel.push_back(signedIn); };
    PlayGames::start();  // the first start always tries
    EXPECT_TRUE(local.isAuthenticated());
    EXPECT_EQ(prefs.store().getInt("isFirtstTimeAutomatic"), 1);
    EXPECT_EQ(prefs.store().getInt("automaticSignIN"), 0);
    EXPECT_EQ(panel, std::vector<bool>{true});
    EXPECT_FALSE(LocalGameServices::playerName().empty());
    // An attempt that never succeeded leaves the flag behind: no automatic attempt next time.
    prefs.store().setInt("automaticSignIN", 1);
    EXPECT_FALSE(PlayGames::automaticSignIN());
}

TEST_F(GameServicesTest, ScreensOpenWhenSignedInAndIdsAreTrimmed) {
    PlayGames::showLeaderBoard(GPSID::leaderboard_duelo_kids);
    EXPECT_TRUE(opened.empty()) << "signed out: a sign-in starts instead";
    EXPECT_TRUE(local.isAuthenticated());
    // The first call signed in, so this one opens the board; the stored id has lost its outer
    // spaces.
    PlayGames::showLeaderBoard(std::string("  ") + GPSID::leaderboard_duelo_kids + " ");
    PlayGames::showArchivementsStatic();
    EXPECT_EQ(opened, (std::vector<std::string>{"LeaderboardScene", "AchievementsScene"}));
    EXPECT_EQ(prefs.store().getString(LocalGameServices::kShowBoardKey), GPSID::leaderboard_duelo_kids);
}

}  // namespace
}  // namespace letrario
