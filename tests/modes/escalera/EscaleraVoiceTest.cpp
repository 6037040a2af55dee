#include <gtest/gtest.h>

#include <vector>

#include "modes/escalera/CanvasGameEscalera.h"
#include "modes/escalera/EscaleraTestSupport.h"
#include "settings/PrefKeys.h"
#include "shell/SelfVoicing.h"

namespace letrario {
namespace {

// Played by ear, a solved rung is said with the score and then the next rung's clue, in one
// utterance, so that the clue does not cut the verdict off.
TEST(EscaleraVoiceTest, ASolvedRungIsSaidWithTheScoreBeforeTheNextClue) {
    test::EscaleraGame g;
    g.driver.settings().setInt(PrefKeys::playByEar, 1);
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    g.openLadder(1);
    g.solveByDrags(1);
    g.driver.advanceFrames(2);
    ASSERT_FALSE(said.empty());
    const std::string word = g.row(1)->p->getParaulaUnica();
    EXPECT_EQ(said.back(), SelfVoicing::sentence({SelfVoicing::verdict(true, word), SelfVoicing::score(1),
                                                  g.driver.text("Canvas/ClueCard/TextQuestion")}));
    SelfVoicing::recorder = nullptr;
}

}  // namespace
}  // namespace letrario
