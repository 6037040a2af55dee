// The results: headline, stars and medals reported, the coins, and the wheel's answers.
#include <gtest/gtest.h>

#include "BuildSettings.h"

#include "RoscoTestSupport.h"
#include "GpsIds.h"
#include "coins/CoinAward.h"
#include "modes/rosco/ButtonRoscoPref.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "modes/rosco/CanvasFinish.h"
#include "settings/GameSettings.h"
#include "shell/GameServices.h"
#include "shell/LocalGameServices.h"
#include "shell/ServicesCatalogue.h"
#include "shell/PlayGames.h"

namespace letrario {
namespace {

using test::savedText;

// Keeps what the results report instead of sending it anywhere.
class RecordingServices : public GameServices {
public:
    // Answers at once and inside the call, so a test never waits for sign-in. The callback may be
    // empty, so it is tested before it is called.
    void authenticate(Done done) override {
        if (done) done(true);
    }
    bool isAuthenticated() const override { return true; }
    void showLeaderboards() override {}
    // Opened boards and the achievements page go into one list, so a test can check both what was
    // opened and in which order.
    void showLeaderboard(const std::string& id) override { shown.push_back(id); }
    void showAchievements() override { shown.push_back("achievements"); }
    // Board and points are joined into one text, for example the board's id followed by "=8", so
    // one comparison checks both. Success is reported straight away.
    void reportScore(long points, const std::string& id, Done done) override {
        scores.push_back(id + "=" + std::to_string(points));
        if (done) done(true);
    }
    // The percentage is not kept: a call with any progress is recorded as an unlock.
    void reportProgress(const std::string& id, double, Done done) override {
        unlocked.push_back(id);
        if (done) done(true);
    }
    // Increments are answered but not recorded, so no test here can check them.
    void incrementAchievement(const std::string&, int, Done done) override {
        if (done) done(true);
    }
    std::vector<std::string> scores, unlocked, shown;
};

// Each test prepares the saved state of a finished rosco, loads the results scene and reads the
// screen, the coin balance and the recorded reports. The game starts in Spanish with 100 coins,
// which the balances below build on.
class RoscoResultsTest : public ::testing::Test {
protected:
    // PlayGames holds a plain pointer to a member of this fixture. The destructor takes it back
    // before the members are destroyed, so it never points at a dead object.
    RoscoResultsTest() { PlayGames::use(&services); }
    ~RoscoResultsTest() override { PlayGames::use(nullptr); }

    // The results of theme 1, rosco 1 with that saved text, as the game leaves them.
    void finish(const std::string& items, bool timed, bool timeUp) {
        // The mode goes in before the key is built: saved wheels have different keys in normal and
        // time mode, yet getRoscoKey is given only the theme and the rosco.
        GamePref::saveTimeRosco(timed);
        TemesPref::saveTema(1);
        TemesPref::saveRosco(1);
        g.driver.settings().setString(GameControlPrefs::getRoscoKey(1, 1), savedText(items));
        // Both this flag and the answers are static and outlive a scene, so they are set anew for
        // each call; without the clear, a second finish in one test would append to the first
        // wheel.
        CanvasGame::isTimeFinish = timeUp;
        CanvasGame::respostes.clear();
        const std::vector<std::string> letters = GameControlPrefs::getLletresRosco();
        // Guards the indexing below. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_GE(letters.size(), items.size()) << "the wheel of " << Idioma::getIdioma() << " has fewer letters";
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string& letter = letters[i];
            // The last two values are right and wrongly closed. 'N' counts as closed only in time
            // mode: "SN" timed gives B false and true, while untimed it gives false and false, as
            // an open letter has.
            CanvasGame::respostes.push_back({letter, test::fixtureAnswer(letter, 1), items[i] == 'S', items[i] == 'N' && timed});
        }
        g.driver.loadScene("RoscoFinishScene");
        g.driver.advanceFrames(1);
    }
    // Looks the component up on every call, because each load of the scene makes an earlier
    // pointer stale.
    CanvasFinish* screen() { return g.driver.world().findComponent<CanvasFinish>(); }

    RecordingServices services;
    test::RoscoGame g;
};

// The last case has both a full wheel and the time-up flag set: completion wins over the clock.
TEST_F(RoscoResultsTest, TheHeadlineSaysHowTheRoscoEnded) {
    // Five right and twenty wrong fill the 25 letters of the Spanish wheel.
    const std::string five = std::string(5, 'S') + std::string(20, 'N');
    const struct {
        const char* why;
        std::string items;
        bool timed, timeUp;
        std::string headline;
    } cases[] = {
        {"normal mode", five, false, false, Idioma::getTextUp("rosco_completado")},
        {"time ran out", five, true, true, Idioma::getTextUp("time_up")},
        {"ended by the player", five, true, false, Idioma::getTextUp("fin")},
        {"complete in time mode", std::string(25, 'S'), true, true, Idioma::getTextUp("rosco_completado")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        finish(c.items, c.timed, c.timeUp);
        EXPECT_EQ(g.driver.text("Canvas/Headline"), c.headline);
    }
}

// Only Spanish opens an exclamation with its own mark; French sets a space before it.
TEST_F(RoscoResultsTest, TheTimeUpHeadlineTakesEachLanguagesMarks) {
    // The headlines are written out instead of being looked up, so the translations themselves are
    // under test. The French space is a no-break one, which keeps the mark on the line of its
    // word.
    const std::pair<const char*, const char*> cases[] = {
        {"es", "¡TIEMPO!"}, {"en", "TIME'S UP!"}, {"fr", "TEMPS ÉCOULÉ\u00a0!"}, {"de", "ZEIT IST UM!"}};
    for (const auto& [language, headline] : cases) {
        // The language comes first because the letter count, the saved key and the headline all
        // depend on it.
        g.setLanguage(language);
        // The German wheel has 24 letters; each language's wheel is given its own length.
        const size_t letters = GameControlPrefs::getLletresRosco().size();
        // Five right letters keep every wheel incomplete, so the headline comes from the clock.
        // For German this makes 5 S and 19 N.
        finish(std::string(5, 'S') + std::string(letters - 5, 'N'), true, true);
        EXPECT_EQ(g.driver.text("Canvas/Headline"), headline) << language;
    }
}

// One letter below the reward: five right pay nothing, six pay 20.
TEST_F(RoscoResultsTest, FiveRightLettersEarnNoCoins) {
    finish(std::string(5, 'S') + std::string(20, 'N'), false, false);
    EXPECT_FALSE(g.driver.isActive("Canvas/StarsRow/CoinsPack"));
    EXPECT_NEAR(screen()->buttonRoscoPref->loadingBar->fillAmount(), 5.0 / 25, 0.001);
    EXPECT_EQ(g.driver.text("Canvas/Summary/Rosco/Count"), "5/25");
    // Long enough for a full reward to land, so a late payment would show in the balance.
    g.driver.advanceSeconds(4);
    EXPECT_EQ(CoinsHelper::getCoins(), 100);
}

// The reward is owed as soon as the results appear, and the animation only spreads it out. Leaving
// halfway must pay the rest.
TEST_F(RoscoResultsTest, SixRightLettersEarnTwentyCoinsEvenWhenThePlayerLeavesEarly) {
    finish(std::string(6, 'S') + std::string(19, 'N'), false, false);
    EXPECT_TRUE(g.driver.isActive("Canvas/StarsRow/CoinsPack"));
    EXPECT_EQ(g.driver.text("Canvas/StarsRow/CoinsPack/Text"), "+20");
    // Stops in the middle of the landing: some of the 20 coins are in, but not all, so the balance
    // lies strictly between 100 and 120.
    g.driver.advanceSeconds(1.5);
    const int during = CoinsHelper::getCoins();
    EXPECT_GT(during, 100);
    EXPECT_LT(during, 120) << "the coins land one by one";
    // Loading another scene cuts the animation short. The balance must be complete right after the
    // load, with no further frame.
    g.driver.loadScene("RoscoSelectTema");
    EXPECT_EQ(CoinsHelper::getCoins(), 120);
}

// A full wheel pays the same 20 coins as six right letters. Once they have all landed, leaving the
// scene must find nothing left to pay.
TEST_F(RoscoResultsTest, TheCoinsLandOneByOneAndThePackHides) {
    finish(std::string(25, 'S'), false, false);
    g.driver.advanceSeconds(4);
    EXPECT_EQ(CoinsHelper::getCoins(), 120);
    EXPECT_FALSE(g.driver.isActive("Canvas/StarsRow/CoinsPack"));
    EXPECT_TRUE(g.driver.isActive("Canvas/Summary/Rosco/Picture/Star"));
    g.driver.loadScene("RoscoSelectTema");
    EXPECT_EQ(CoinsHelper::getCoins(), 120) << "nothing twice";
}

TEST_F(RoscoResultsTest, StarsOfEveryThemeAreCountedAndTheMedalsFollow) {
    // Seven complete roscos elsewhere, each of the five numbers among them, and the one just
    // played: eight stars, the bronze medal.
    const std::pair<int, int> done[] = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {7, 5}, {15, 4}};
    // The key ends in the theme followed by the rosco, so theme 15, rosco 4 ends in "es154".
    for (auto [tema, rosco] : done) {
        g.driver.settings().setString("ROSCO_SAVEDes" + std::to_string(tema) + std::to_string(rosco),
                                      savedText(std::string(25, 'S')));
    }
    // A complete wheel of theme 4, rosco 4 in time mode. If modes were mixed, the total below
    // would be 9 instead of 8.
    g.driver.settings().setString("ROSCO_SAVEDTimees44", savedText(std::string(25, 'S')));  // other mode
    finish(std::string(25, 'S'), false, false);
    EXPECT_EQ(screen()->getEstrellesTotals(), 8);
    // Of the eight stars only the one just played belongs to theme 1.
    EXPECT_EQ(screen()->getEstrellesTema(), 1);
    EXPECT_EQ(g.driver.text("Canvas/StarsRow/Total/Text"), Idioma::getText("total") + " 8");
    // Whole lists are compared, so a second report of the score or an extra medal fails as well.
    EXPECT_EQ(services.scores, std::vector<std::string>{std::string(GPSID::leaderboard_rosco_kids) + "=8"});
    EXPECT_EQ(services.unlocked, std::vector<std::string>{GPSID::achievement_rosco__bronce});
    EXPECT_EQ(screen()->medalles[0]->sprite(), "medal_bronze");
    EXPECT_EQ(screen()->medalles[1]->sprite(), "medal_locked");
    EXPECT_EQ(screen()->medalles[2]->sprite(), "medal_locked");
}

// English offers 20 stars: 8 of them are the silver medal's share of the Spanish 29.
TEST_F(RoscoResultsTest, MedalsAskForTheShareOfTheStarsTheLanguageOffers) {
    g.setLanguage("en");
    // Asked for after the language change, since a wheel counts as complete only at its own
    // language's length.
    const std::string full(static_cast<size_t>(GameControlPrefs::getNumLletresRosco()), 'S');
    // Seven stars here and one from finish make eight, the number that earned only bronze in
    // Spanish.
    const std::pair<int, int> done[] = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 1}, {4, 5}};
    for (auto [tema, rosco] : done) {
        g.driver.settings().setString("ROSCO_SAVEDen" + std::to_string(tema) + std::to_string(rosco), savedText(full));
    }
    finish(full, false, false);
    EXPECT_EQ(screen()->getEstrellesTotals(), 8);
    // Both medals reached are reported from one results screen, bronze before silver.
    EXPECT_EQ(services.unlocked, (std::vector<std::string>{GPSID::achievement_rosco__bronce, GPSID::achievement_rosco__plata}));
    EXPECT_EQ(screen()->medalles[1]->sprite(), "medal_silver");
    EXPECT_EQ(screen()->medalles[2]->sprite(), "medal_locked");
}

// Same full wheel as in normal mode, but the score goes to the time board and the total counts
// this one timed star.
TEST_F(RoscoResultsTest, TimeModeReportsToABoardOfItsOwn) {
    finish(std::string(25, 'S'), true, false);
    EXPECT_EQ(services.scores, std::vector<std::string>{std::string(ServicesCatalogue::kRoscoTimeBoard) + "=1"});
    EXPECT_EQ(screen()->getEstrellesTotals(), 1);
}

// Back from the boards it opened, the results screen shows the same result and pays nothing.
TEST_F(RoscoResultsTest, ShownAgainAfterTheBoardsItPaysAndReportsNothingTwice) {
    finish(std::string(6, 'S') + std::string(19, 'N'), false, false);
    // Lets the first reward land completely, so any later rise can only come from a second
    // payment.
    g.driver.advanceSeconds(4);
    ASSERT_EQ(CoinsHelper::getCoins(), 120);
    // A copy, because the recorder's own list would grow along with a repeated report.
    const auto reported = services.scores;
    // The mark has to be set before the load, as the scene decides while starting whether it pays.
    // It does not last: the finish further down loads the same scene and pays again.
    LocalGameServices::markRevisit("RoscoFinishScene");
    g.driver.loadScene("RoscoFinishScene");
    g.driver.advanceFrames(1);
    EXPECT_FALSE(g.driver.isActive("Canvas/StarsRow/CoinsPack"));
    EXPECT_EQ(g.driver.text("Canvas/Summary/Rosco/Count"), "6/25") << "the same result";
    g.driver.advanceSeconds(4);
    EXPECT_EQ(CoinsHelper::getCoins(), 120);
    EXPECT_EQ(services.scores, reported);
    // A fresh game's results pay again.
    finish(std::string(6, 'S') + std::string(19, 'N'), false, false);
    g.driver.advanceSeconds(4);
    // 100 at the start, 20 from the first game and 20 from this one; the revisit between them
    // added nothing.
    EXPECT_EQ(CoinsHelper::getCoins(), 140);
}

// The relaxed clock's mark stands under the stars of a timed rosco played on it, and nowhere
// else: an untimed wheel has no clock, whatever the last timed game was.
TEST_F(RoscoResultsTest, TheRelaxedMarkShowsOnlyForARelaxedTimedRosco) {
    const struct {
        const char* name;
        bool timed;
        bool relaxedGame;
        bool shown;
    } cases[] = {
        {"timed on the relaxed clock", true, true, true},
        {"timed on the normal clock", true, false, false},
        {"untimed after a relaxed game", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSettings::setRelaxedGame(c.relaxedGame);
        // Three letters are enough here, as finish accepts fewer than the wheel has. The time-up
        // flag follows the mode, since an untimed rosco has no clock to run out.
        finish("SSN", c.timed, c.timed);
        EXPECT_EQ(g.driver.isActive("Canvas/Relaxed"), c.shown);
        if (c.shown) EXPECT_EQ(g.driver.text("Canvas/Relaxed"), Idioma::getText("relaxed_clock_game"));
    }
    // Switches the relaxed clock off again, so the test ends on the normal one.
    GameSettings::setRelaxedGame(false);
}

TEST_F(RoscoResultsTest, TheAnswersOfTheWheelAreListed) {
    // Only B is wrong, which leaves 24 of 25 right. The rows count from 0, so A is Resposta0 and
    // Resposta24 is the last.
    finish("SN" + std::string(23, 'S'), true, true);
    EXPECT_TRUE(g.driver.isActive("Canvas/Answers"));
    EXPECT_EQ(g.driver.text("Canvas/Answers/List/Content/Resposta0/Letter/Text"), "A");
    EXPECT_EQ(g.driver.text("Canvas/Answers/List/Content/Resposta0/Word"), "aola");
    EXPECT_EQ(g.driver.component<Image>("Canvas/Answers/List/Content/Resposta0/Mark")->sprite(), "icon_check");
    EXPECT_EQ(g.driver.text("Canvas/Answers/List/Content/Resposta1/Word"), "bola");
    EXPECT_EQ(g.driver.component<Image>("Canvas/Answers/List/Content/Resposta1/Mark")->sprite(), "icon_cross");
    EXPECT_NE(g.driver.find("Canvas/Answers/List/Content/Resposta24"), nullptr);
    EXPECT_EQ(g.driver.text("Canvas/Summary/Letters"), "Letras acertadas: 24");

    // Longer than its box, the list scrolls under the wheel wherever the pointer is on it.
    g.driver.advanceFrames(1);
    auto* list = g.driver.component<ScrollView>("Canvas/Answers/List");
    ASSERT_TRUE(list->canScroll());
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    // Aimed at the second row rather than at the list itself, to show that a row under the pointer
    // does not swallow the wheel.
    wheel.position = g.driver.screenPointOf(*g.driver.find("Canvas/Answers/List/Content/Resposta1"));
    wheel.wheel = {0, -3};
    // The event is only queued here; the next frame handles it. Position 1 is the top of the list,
    // so anything below 1 means it has moved down.
    g.driver.backend().queue(wheel);
    g.driver.advanceFrames(1);
    EXPECT_LT(list->verticalNormalizedPosition(), 1);
}

TEST_F(RoscoResultsTest, ButtonsOpenTheBoardsAndShare) {
    std::string copied;
    // The replacement writes to a local through a reference, so it is removed again at the end of
    // the test, before that local goes.
    Util::setClipboard = [&](const std::string& text) {
        copied = text;
        return true;
    };
    // Right, wrong, then open letters: the wheel is shared as marks, five to a line.
    finish(std::string(12, 'S') + std::string(13, 'N'), true, true);
    ASSERT_TRUE(g.driver.click("Canvas/Actions/ButtonLeaderboard"));
    ASSERT_TRUE(g.driver.click("Canvas/Actions/ButtonMedals"));
    EXPECT_EQ(services.shown, (std::vector<std::string>{GPSID::leaderboard_rosco_kids, "achievements"}));
    ASSERT_TRUE(g.driver.click("Canvas/Actions/ButtonShare"));
    // Twelve right and thirteen wrong: two full green lines, a third with two green and three red,
    // then two red lines.
    const std::string wheel = "🟩🟩🟩🟩🟩\n🟩🟩🟩🟩🟩\n🟩🟩🟥🟥🟥\n🟥🟥🟥🟥🟥\n🟥🟥🟥🟥🟥";
    EXPECT_EQ(copied, Util::resultText(Idioma::getText("mode_rosco_time"), Idioma::getText("tema_animales"), "12/25", wheel));
    // Fixes the layout in the shared text itself: theme, score, line break, then the wheel.
    EXPECT_NE(copied.find(Idioma::getText("tema_animales") + ": 12/25\n" + wheel + "\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find(settings::game_web_page), std::string::npos) << "a link that opens anywhere";
    EXPECT_EQ(copied.find("#appname"), std::string::npos);
    for (const auto& r : CanvasGame::respostes) EXPECT_EQ(copied.find(r.paraula), std::string::npos) << "no answer is given away";
    Util::setClipboard = nullptr;
}

// All four wheels are complete, so only the mode and the rosco number decide where the button
// leads. Normal mode goes from 1 to 2, but 5 has no successor and opens the choice with 5 still
// stored.
TEST_F(RoscoResultsTest, AnotherGameIsAFreshWheelOrTheNextRosco) {
    const struct {
        const char* why;
        bool timed;
        int rosco;
        const char* scene;
        int next;
    } cases[] = {
        {"a completed rosco: the next one", false, 1, "RoscoGameScene", 2},
        {"the last rosco of the theme: the choice", false, 5, "RoscoSelectRosco", 5},
        {"time mode: the same rosco again", true, 1, "RoscoGameScene", 1},
        {"the random rosco again", false, 0, "RoscoGameScene", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GamePref::saveTimeRosco(c.timed);
        TemesPref::saveTema(1);
        TemesPref::saveRosco(c.rosco);
        // Done by hand because finish is tied to rosco 1. The mode is saved above, before this key
        // is asked for.
        g.driver.settings().setString(GameControlPrefs::getRoscoKey(1, c.rosco), savedText(std::string(25, 'S')));
        g.driver.loadScene("RoscoFinishScene");
        g.driver.advanceFrames(1);
        ASSERT_TRUE(g.driver.click("Canvas/ButtonAgain"));
        // The click only asks for the new scene; a frame has to pass before its name can be read.
        g.driver.advanceFrames(1);
        EXPECT_EQ(g.scene(), c.scene);
        EXPECT_EQ(TemesPref::getRosco(), c.next);
    }
}

}  // namespace
}  // namespace letrario
