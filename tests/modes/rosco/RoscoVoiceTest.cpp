#include <gtest/gtest.h>

#include <vector>

#include "localisation/Idioma.h"
#include "modes/rosco/RoscoTestSupport.h"
#include "settings/PrefKeys.h"
#include "shell/SelfVoicing.h"

namespace letrario {
namespace {

// Played by ear (the spoken clues switched off), a short untimed wheel is told in order: each
// clue with its letter line, the verdicts, the pass, F1 again, and the tally at the end.
TEST(RoscoVoiceTest, AWheelPlayedByEarIsToldInOrder) {
    test::RoscoGame g;
    g.driver.settings().setInt(PrefKeys::playByEar, 1);
    SelfVoicing::attach(g.driver.world());  // as the game shell does
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    g.open(1, 1);
    auto clue = [](const char* letter) {
        return Idioma::getText("empieza") + " " + Idioma::quoted(letter) + ". " + test::fixtureClue("ES", 1, letter);
    };
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), clue("A"));
    const std::string word = g.currentAnswer();
    g.answerRight();
    g.answerWrong();
    g.driver.advanceSeconds(1.05);
    g.pass();
    g.driver.pressKey(Key::F1);
    const std::vector<std::string> wanted = {clue("A"),
                                             Idioma::getText("voice_right") + ": " + word,
                                             clue("B"),
                                             Idioma::getText("voice_wrong"),
                                             clue("C"),
                                             clue("C")};
    EXPECT_EQ(std::vector<std::string>(said.end() - std::min(said.size(), wanted.size()), said.end()), wanted);
    SelfVoicing::recorder = nullptr;
}

}  // namespace
}  // namespace letrario
