#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "modes/common/Timer.h"
#include "localisation/Idioma.h"
#include "modes/rosco/RoscoTestSupport.h"
#include "settings/PrefKeys.h"
#include "shell/LocalGameServices.h"
#include "shell/SelfVoicing.h"

namespace letrario {
namespace {

// Listens to every utterance of a game played by ear (the spoken clues switched off).
class RoscoVoiceTest : public ::testing::Test {
protected:
    RoscoVoiceTest() {
        g.driver.settings().setInt(PrefKeys::playByEar, 1);
        SelfVoicing::attach(g.driver.world());  // as the game shell does
        SelfVoicing::recorder = [this](const std::string& text) { said.push_back(text); };
    }
    ~RoscoVoiceTest() override { SelfVoicing::recorder = nullptr; }

    static std::string clue(const char* letter) {
        return Idioma::getText("empieza") + " " + Idioma::quoted(letter) + ". " + test::fixtureClue("ES", 1, letter);
    }
    static std::string tally(int right) { return SelfVoicing::fill("voice_tally", {right}); }
    static std::string passed(const char* letter) { return Idioma::getText("voice_passed") + ". " + clue(letter); }
    // What was said from the n-th utterance on.
    std::vector<std::string> from(size_t n) const {
        return std::vector<std::string>(said.begin() + static_cast<long>(std::min(n, said.size())), said.end());
    }

    test::RoscoGame g;
    std::vector<std::string> said;
};

// A short untimed wheel is told in order: each clue with its letter line, the verdicts with the
// right letters so far (a miss without its word, which stays to be found), the pass said with the
// next clue, and F1 again.
TEST_F(RoscoVoiceTest, AWheelPlayedByEarIsToldInOrder) {
    g.open(1, 1);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), clue("A"));
    const std::string word = g.currentAnswer();
    const size_t start = said.size() - 1;
    g.answerRight();
    g.answerWrong();
    g.driver.advanceSeconds(1.05);
    g.pass();
    g.driver.pressKey(Key::F1);
    const std::vector<std::string> wanted = {clue("A"),
                                             Idioma::getText("voice_right") + ": " + word + ". " + tally(1),
                                             clue("B"),
                                             Idioma::getText("voice_wrong") + ". " + tally(1),
                                             passed("C"),
                                             passed("C")};
    EXPECT_EQ(from(start), wanted);
}

// A timed wheel: a right answer, a pass, a miss (said with the word the wheel then shows), the clock's warnings (each once, none while the
// clock stands), then the results.
TEST_F(RoscoVoiceTest, ATimedWheelIsToldToItsResults) {
    g.open(1, 1, true);
    const size_t start = said.size() - 1;
    const std::string word = g.currentAnswer();
    g.answerRight();
    g.pass();
    const std::string missed = g.currentAnswer();
    g.answerWrong();
    g.driver.advanceSeconds(1.05);
    const size_t beforePause = said.size();
    ASSERT_NE(g.game()->timer, nullptr);
    g.game()->timer->pause();
    g.driver.advanceSeconds(30);
    EXPECT_EQ(said.size(), beforePause) << "nothing is said while the clock stands: " << said.back();
    g.game()->timer->quitPause();
    g.driver.advanceSeconds(200);
    ASSERT_EQ(g.scene(), "RoscoFinishScene");
    const int letters = static_cast<int>(CanvasGame::respostes.size());
    const std::vector<std::string> wanted = {
        clue("A"),
        Idioma::getText("voice_right") + ": " + word + ". " + tally(1),
        clue("B"),
        passed("C"),
        SelfVoicing::missed(missed) + ". " + tally(1),
        clue("D"),
        SelfVoicing::fill("voice_time_minutes", {3}),
        SelfVoicing::fill("voice_time_minutes", {2}),
        Idioma::getText("voice_time_minute"),
        SelfVoicing::fill("voice_time_seconds", {30}),
        SelfVoicing::fill("voice_time_seconds", {10}),
        SelfVoicing::fill("voice_time_seconds", {5}),
        SelfVoicing::sentence({Idioma::getTextUp("time_up"), SelfVoicing::fill("voice_results", {1, 1, letters - 2}),
                               SelfVoicing::fill("voice_stars", {0})}),
    };
    EXPECT_EQ(from(start), wanted);
}

// A wheel answered to its last letter goes from the last verdict to the results: no clue is read
// after it (the passed A comes back once, as the round closes, and not again at the end).
TEST_F(RoscoVoiceTest, TheLastAnswerIsFollowedByTheResultsNotByAClue) {
    g.open(1, 1);
    const size_t start = said.size() - 1;
    g.pass();
    for (int guard = 0; g.scene() == "RoscoGameScene" && !g.game()->isRoscoComplet && guard < 60; ++guard) {
        if (g.game()->isGameOver) {
            g.driver.advanceSeconds(0.5);
            continue;
        }
        g.answerRight();
    }
    g.driver.advanceSeconds(3);
    ASSERT_EQ(g.scene(), "RoscoFinishScene");
    const std::vector<std::string> told = from(start);
    EXPECT_EQ(std::count(told.begin(), told.end(), clue("A")), 2) << "once at the start, once as the round closes";
    const std::string lastVerdict = Idioma::getText("voice_right") + ": " + test::fixtureAnswer("A", 1) + ". " +
                                    tally(static_cast<int>(CanvasGame::respostes.size()));
    const auto it = std::find(told.begin(), told.end(), lastVerdict);
    ASSERT_NE(it, told.end());
    ASSERT_EQ(told.end() - it, 2) << "the last verdict, then the results only";
    EXPECT_EQ(it[1].rfind(Idioma::getTextUp("rosco_completado"), 0), 0u) << it[1];
}

// The results say the coins the rosco won once; shown again from a board they say the same
// result without anything won.
TEST_F(RoscoVoiceTest, TheResultsSayTheCoinsWonOnlyOnce) {
    GamePref::saveTimeRosco(false);
    TemesPref::saveTema(1);
    TemesPref::saveRosco(1);
    g.driver.settings().setString(GameControlPrefs::getRoscoKey(1, 1), test::savedText(std::string(6, 'S')));
    CanvasGame::isTimeFinish = false;
    CanvasGame::respostes.clear();
    for (int i = 0; i < 8; ++i) CanvasGame::respostes.push_back({"A", "abeja", i < 6, i == 6});
    const std::string result = SelfVoicing::sentence({Idioma::getTextUp("rosco_completado"),
                                                      SelfVoicing::fill("voice_results", {6, 1, 1}),
                                                      SelfVoicing::fill("voice_stars", {0})});
    g.driver.loadScene("RoscoFinishScene");
    g.driver.advanceFrames(1);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], SelfVoicing::sentence({result, SelfVoicing::fill("voice_coins_won", {20})}));
    g.driver.advanceSeconds(3);
    EXPECT_EQ(said.size(), 1u) << "said once, not every frame";
    LocalGameServices::markRevisit("RoscoFinishScene");
    g.driver.loadScene("RoscoFinishScene");
    g.driver.advanceFrames(1);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1], result);
}

}  // namespace
}  // namespace letrario
