#include <gtest/gtest.h>

#include <vector>

#include "modes/duelo/CanvasGameDuelo.h"
#include "modes/duelo/DueloTestSupport.h"
#include "settings/PrefKeys.h"
#include "shell/SelfVoicing.h"

namespace letrario {
namespace {

// Played by ear, each verdict of a duel is said with the answer once right, the score and the
// lives left, in the interface language; a miss with the answer the screen then shows.
TEST(DueloVoiceTest, EachVerdictIsSaidWithTheScoreAndTheLives) {
    for (const char* lang : {"es", "de"}) {
        SCOPED_TRACE(lang);
        test::DueloGame g;
        g.setLanguage(lang);
        g.driver.settings().setInt(PrefKeys::playByEar, 1);
        std::vector<std::string> said;
        SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
        g.openDuel(1);
        const std::string word = g.answer();
        g.answerRight();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), Idioma::getText("voice_right") + ": " + word + ". " + SelfVoicing::score(1) + ". " +
                                   SelfVoicing::fill("voice_lives", {2}));
        g.driver.advanceSeconds(1.05);
        const std::string missed = g.answer();
        g.answerWrong();
        EXPECT_EQ(said.back(), SelfVoicing::missed(missed) + ". " + SelfVoicing::score(1) + ". " + SelfVoicing::fill("voice_lives", {1}));
        SelfVoicing::recorder = nullptr;
    }
}

}  // namespace
}  // namespace letrario
