#include <gtest/gtest.h>

#include <vector>

#include "modes/cocoloco/CocoLocoTestSupport.h"
#include "settings/PrefKeys.h"
#include "shell/SelfVoicing.h"

namespace letrario {
namespace {

// Played by ear, each word of the hangman ends with a verdict and the score: the word once
// found, and once the figure is complete the word the tiles then show.
TEST(CocoLocoVoiceTest, EachWordEndsWithItsVerdictAndTheScore) {
    test::CocoGame g;
    g.driver.settings().setInt(PrefKeys::playByEar, 1);
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    g.openGame(1);
    const std::string word = g.game()->CurrentWord;
    g.solve();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), SelfVoicing::sentence({SelfVoicing::verdict(true, word), SelfVoicing::score(1)}));
    g.driver.advanceSeconds(2.05);
    const std::string next = g.game()->CurrentWord;
    for (const char* c : {"q", "w", "x", "z", "j", "k", "v", "y", "h", "f", "g", "b"}) {
        if (next.find(c) != std::string::npos) continue;
        if (bl_Key* k = g.key(c)) k->Select();
    }
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), SelfVoicing::sentence({SelfVoicing::missed(next), SelfVoicing::score(1)}));
    SelfVoicing::recorder = nullptr;
}

}  // namespace
}  // namespace letrario
