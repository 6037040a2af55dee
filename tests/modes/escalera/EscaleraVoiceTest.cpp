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

// A letter dropped from the row above (Enter on it, or a tap) is said where it landed; the one
// that completes the rung says only the verdict, which would otherwise be cut.
TEST(EscaleraVoiceTest, ADroppedLetterIsSaidByItsPlace) {
    test::EscaleraGame g;
    g.driver.settings().setInt(PrefKeys::playByEar, 1);
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    g.openLadder(1);
    g.drag(1, 4, 1, 1);
    ASSERT_EQ(g.labels(2), "--L--");
    const struct {
        int place;  // of the letter in the row above (T A P A)
        std::string wanted;
    } drops[] = {
        {3, SelfVoicing::letterAt("P", 1)},
        {2, SelfVoicing::letterAt("A", 2)},
        {1, SelfVoicing::letterAt("T", 4)},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.wanted);
        ASSERT_TRUE(g.driver.click(test::EscaleraGame::zone(1, d.place)));
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), d.wanted);
    }
    const size_t before = said.size();
    ASSERT_TRUE(g.driver.click(test::EscaleraGame::zone(1, 4)));
    g.driver.advanceFrames(2);
    ASSERT_TRUE(g.row(2)->isSolved());
    ASSERT_EQ(said.size(), before + 1);
    EXPECT_EQ(said.back().rfind(SelfVoicing::verdict(true, "palta"), 0), 0u) << said.back();
    SelfVoicing::recorder = nullptr;
}

}  // namespace
}  // namespace letrario
