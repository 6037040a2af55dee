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

// By ear a new word is told by its length and blanks, then each key by its verdict and the word
// as it now stands (accents as the tiles show them, a comma between words); a miss with the
// misses left. The key that completes the word leaves it to the verdict.
TEST(CocoLocoVoiceTest, EachKeyIsToldWithTheWordAsItStands) {
    test::CocoGame g;
    g.driver.settings().setInt(PrefKeys::playByEar, 1);
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    const struct {
        int tema;
        const char* key;  // "" for the word's first utterance
        const char* heard;
    } steps[] = {
        {2, "", "8 letras. hueco hueco hueco, hueco hueco hueco hueco hueco"},
        {2, "o", "O: sí. O hueco O, hueco O hueco hueco hueco"},
        {2, "z", "Z: no. Fallos que quedan: 7. O hueco O, hueco O hueco hueco hueco"},
        {2, "s", "S: sí. O S O, hueco O hueco hueco hueco"},
        {2, "p", "P: sí. O S O, P O hueco hueco hueco"},
        {2, "l", "L: sí. O S O, P O L hueco hueco"},
        {2, "a", "A: sí. O S O, P O L A hueco"},
        {1, "", "6 letras. hueco hueco hueco hueco hueco hueco"},
        {1, "a", "A: sí. hueco Á hueco A hueco A"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string("theme ") + std::to_string(step.tema) + " key " + step.key);
        if (*step.key == 0) {
            g.openGame(step.tema);
        } else {
            bl_Key* k = g.key(step.key);
            ASSERT_NE(k, nullptr);
            k->Select();
        }
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), step.heard);
    }
    g.openGame(2);
    for (const char* c : {"o", "s", "p", "l", "a"}) g.key(c)->Select();
    const size_t before = said.size();
    g.key("r")->Select();
    ASSERT_EQ(said.size(), before + 1) << "the last key says the verdict alone";
    EXPECT_EQ(said.back(), SelfVoicing::sentence({SelfVoicing::verdict(true, "oso polar"), SelfVoicing::score(1)}));
    SelfVoicing::recorder = nullptr;
}

}  // namespace
}  // namespace letrario
