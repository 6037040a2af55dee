#include <gtest/gtest.h>

#include <vector>

#include "engine/Text.h"
#include "engine/Utf8.h"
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

// By ear the clue comes with what the slot shows: the length and where the pair's letters
// stand (an accented letter as written, a pair letter found twice only at its first place).
TEST_F(LetraVoiceTest, TheClueSaysTheLengthAndWhereThePairStands) {
    const struct {
        const char* pattern;
        const char* shape;
    } cases[] = {
        {"CA__", "4 letras: C en la posición 1, A en la posición 2"},
        {"_AC_", "4 letras: A en la posición 2, C en la posición 3"},
        {"C_ÁS___", "7 letras: C en la posición 1, Á en la posición 3, S en la posición 4"},
        {"_____", "5 letras"},
    };
    for (const auto& c : cases) EXPECT_EQ(SelfVoicing::wordShape(c.pattern), c.shape) << c.pattern;

    g.openPair("AC");
    const std::string word = g.answer();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), g.game()->textQuestion->text() + ". " +
                               SelfVoicing::wordShape(CanvasGameLetra::getPatro(word, "A", "C")));
}

// A bought letter is said by its place, as the slot shows it; the clue said again (F1 or the
// read button) then tells the pattern with it.
TEST_F(LetraVoiceTest, ABoughtLetterIsSaidByItsPlace) {
    g.openPair("AC");
    const std::string before = g.game()->textSlot(1);
    g.game()->buttonClickHelp();
    const std::u32string was = utf8::decode(before);
    const std::u32string now = utf8::decode(g.game()->textSlot(1));
    ASSERT_EQ(was.size(), now.size());
    size_t at = 0;
    while (at < now.size() && was[at] == now[at]) ++at;
    ASSERT_LT(at, now.size()) << "one letter shown more";
    EXPECT_EQ(said.back(), SelfVoicing::letterAt(utf8::encode(now[at]), static_cast<int>(at) + 1));
    g.game()->readQuestion();
    EXPECT_EQ(said.back(), g.game()->textQuestion->text() + ". " + SelfVoicing::wordShape(g.game()->textSlot(1)));
}

// When the clock runs out the word looked for shows in red, and is said; a word solved just
// before leaves nothing to show.
TEST_F(LetraVoiceTest, TheEndSaysTheWordThatWasShown) {
    for (bool solvedLast : {false, true}) {
        SCOPED_TRACE(solvedLast ? "solved just before" : "word left");
        said.clear();
        g.openPair("AC");
        g.driver.advanceSeconds(solvedLast ? 198.2 : 197.0);  // under a second (or two) left
        ASSERT_FALSE(CanvasGameLetra::isGameOver);
        const std::string word = g.answer();
        if (solvedLast) g.typeAndEnter(word);
        for (int frame = 0; frame < 180 && !CanvasGameLetra::isGameOver; ++frame) g.driver.advanceFrames(1);
        ASSERT_TRUE(CanvasGameLetra::isGameOver);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), solvedLast ? Idioma::getText("time_up") : SelfVoicing::fillWords("voice_time_up_it_was", {word}));
    }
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
