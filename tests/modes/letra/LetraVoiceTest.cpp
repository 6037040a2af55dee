#include <gtest/gtest.h>

#include <vector>

#include "engine/Text.h"
#include "modes/letra/CanvasFinishLetra.h"
#include "modes/letra/LetraTestSupport.h"
#include "progress/GamePrefs.h"
#include "settings/GameSettings.h"
#include "settings/PrefKeys.h"
#include "shell/LocalGameServices.h"
#include "shell/SelfVoicing.h"

namespace letrario {
namespace {

class LetraVoiceTest : public ::testing::Test {
protected:
    LetraVoiceTest() {
        g.driver.settings().setInt(PrefKeys::playByEar, 1);
        SelfVoicing::recorder = [this](const std::string& text) { said.push_back(text); };
    }
    ~LetraVoiceTest() override { SelfVoicing::recorder = nullptr; }

    test::LetraGame g;
    std::vector<std::string> said;
};

// A right word is said with the score, a miss with the score alone (and not its word).
TEST_F(LetraVoiceTest, EachVerdictIsSaidWithTheScore) {
    g.openPair("AC");
    const std::string word = g.answer();
    g.solve();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], Idioma::getText("voice_right") + ": " + word + ". " + SelfVoicing::score(1));
    const std::string next = g.answer();
    g.typeAndEnter("zzzz");
    EXPECT_EQ(said.back(), Idioma::getText("voice_wrong") + ". " + SelfVoicing::score(1));
    EXPECT_EQ(said.back().find(next), std::string::npos);
}

// The results are said once as they open: the score, the best it beat, the coins won, and the
// relaxed clock's mark, which the screen shows under the total only for a relaxed race. Shown
// again from a board, nothing is won or beaten any more.
TEST_F(LetraVoiceTest, TheResultsAreSaidOnceAndARevisitWinsNothing) {
    const struct {
        const char* name;
        bool relaxed;
    } cases[] = {{"normal clock", false}, {"relaxed clock", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        said.clear();
        g.driver.settings().deleteKey(std::string(GamePrefs::LETRA_BEST_SCORE_SAVED) + "es1");
        GameSettings::setRelaxedGame(c.relaxed);
        g.driver.settings().setString("lletras", "AC");
        g.driver.settings().setInt("temaRoscos", 1);
        CanvasGameLetra::puntuation = 3;
        g.driver.loadScene("LetraFinishScene");
        g.driver.advanceFrames(2);
        const std::string mark = c.relaxed ? Idioma::getText("relaxed_clock_game") : std::string();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], SelfVoicing::sentence({SelfVoicing::score(3), SelfVoicing::fill("voice_new_best", {3}),
                                                  SelfVoicing::fill("voice_coins_won", {20}), mark}));
        EXPECT_EQ(g.driver.isActive("Canvas/Hero/TextRelaxed"), c.relaxed);
        if (c.relaxed) EXPECT_EQ(g.driver.text("Canvas/Hero/TextRelaxed"), mark);
        g.driver.advanceSeconds(3);
        EXPECT_EQ(said.size(), 1u) << "said once, not every frame";
        LocalGameServices::markRevisit("LetraFinishScene");
        g.driver.loadScene("LetraFinishScene");
        g.driver.advanceFrames(2);
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[1], SelfVoicing::sentence({SelfVoicing::score(3), mark}));
    }
    GameSettings::setRelaxedGame(false);
}

}  // namespace
}  // namespace letrario
