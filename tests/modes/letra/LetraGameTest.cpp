/*
 * Plays the two-letter word race on a headless game and checks the screen, the score and the coins
 * after each step. The pattern and the order of lengths are tested first as plain static
 * functions; the other tests mostly open a pair, read the expected word from answer() and then
 * type, click or buy help. An answer, right or wrong, opens a validating phase of about a second,
 * which tests step past with advanceSeconds before they look at the next word or the freed field.
 * The score and the game-over flag are static, so they can still be read after the results scene
 * has replaced the game.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/KeyboardFocus.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "modes/common/Timer.h"
#include "modes/letra/CanvasGameLetra.h"
#include "modes/letra/ClickButtonKeyBoardLetra.h"
#include "modes/letra/LetraTestSupport.h"
#include "shell/ColorUtil.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"

namespace letrario {
namespace {

using test::LetraGame;

// This label shows the pattern spaced out, while textSlot() returns the bare mask, so comparisons
// go through AnswerScreen::spaced().
constexpr const char* kPattern = "Canvas/ClueCard/TextEmpiezaPor";

std::string slotPath(int n) { return "Canvas/Words/Slot" + std::to_string(n) + "/ImageWord"; }

class LetraGameTest : public ::testing::Test {
protected:
    // Which slots are shown, as "1100" for the first two.
    std::string shownSlots() {
        // Gives one digit per slot in screen order, so a gap such as "1010" would show up where a
        // plain count of visible slots would not.
        std::string out;
        for (int n = 1; n <= 4; ++n) out += g.driver.isActive(slotPath(n)) ? '1' : '0';
        return out;
    }
    LetraGame g;
};

// In "arca" with A and C the first A and the C are given and the last A stays hidden: "A_C_". The
// mask has one underscore per letter, not per byte, so "cáscara" gives seven places. An accent
// does not stop a letter from matching, but Ñ is a letter of its own and stays hidden when the
// pair asks for N.
TEST(LetraPatternTest, GivesTheFirstOccurrenceOfEachLetterAsWritten) {
    const struct {
        const char* name;
        const char* word;
        const char* pair;
        const char* pattern;
    } cases[] = {
        {"a repeated letter is given once", "casa", "AC", "CA__"},
        {"the pair's order does not matter", "casa", "CA", "CA__"},
        {"the second A is neither letter", "arca", "AC", "A_C_"},
        {"an accented letter counts and keeps its accent", "cáscara", "AC", "CÁ_____"},
        {"accents in upper case too", "límite", "IL", "LÍ____"},
        {"Ñ is not N", "niño", "NO", "N__O"},
        {"a doubled letter: only the first", "acción", "CN", "_C___N"},
    };
    for (const auto& c : cases) {
        // substr cuts bytes, which splits the pair correctly as long as both its letters are plain
        // ASCII, as they are in this table.
        const std::string pair = c.pair;
        EXPECT_EQ(CanvasGameLetra::getPatro(c.word, pair.substr(0, 1), pair.substr(1, 1)), c.pattern) << c.name;
    }
}

TEST(LetraPatternTest, LengthsRunFromFourToTwelveAndRoundAgain) {
    const struct {
        int from, to;
    } cases[] = {{4, 5}, {11, 12}, {12, 4}};
    for (const auto& c : cases) EXPECT_EQ(CanvasGameLetra::nextLlargada(c.from), c.to) << c.from;
}

TEST_F(LetraGameTest, StartsWithThePairAFourLetterPatternAndTheClock) {
    g.openPair("AC");
    ASSERT_TRUE(g.game()->pregunta().has_value());
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/PairTile/TextLletres"), "AC");
    const std::string word = g.answer();
    ASSERT_EQ(utf8::length(word), 4u);
    // The expected pattern comes from the same function the game offers, so this checks that it
    // reaches the slot and the label; its exact form is covered by LetraPatternTest.
    const std::string pattern = CanvasGameLetra::getPatro(word, "A", "C");
    EXPECT_EQ(g.game()->textSlot(1), pattern);
    EXPECT_EQ(g.driver.text(kPattern), AnswerScreen::spaced(pattern));
    EXPECT_EQ(g.driver.text("Canvas/ClueCard/TextQuestion"), "Pista de " + word) << "the clue of the word drawn";
    EXPECT_EQ(g.driver.text("Canvas/Words/TextLlargada"), "Palabras de 4 letras");
    EXPECT_EQ(shownSlots(), "1000");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextScore"), "0");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextTime"), "199") << "the clock runs from the start";
    EXPECT_TRUE(g.driver.component<Button>("Canvas/Buttons/ButtonAnswer")->interactable());
    EXPECT_TRUE(g.driver.component<InputField>("Canvas/TextUser")->isFocused()) << "a desktop player types at once";
}

// Four words of each length: the slots fill one by one, and the fifth word is the first of five
// letters, alone again in its group.
TEST_F(LetraGameTest, TheFifthWordOpensTheGroupOfFiveLetters) {
    g.openPair("AC");
    std::set<std::string> group;
    for (int solved = 1; solved <= 4; ++solved) {
        // The word has to be read before it is typed, since answer() follows the game on to the
        // next one.
        const std::string word = g.answer();
        group.insert(word);
        g.typeAndEnter(word);
        EXPECT_EQ(CanvasGameLetra::puntuation, solved);
        EXPECT_EQ(g.game()->textSlot(solved), utf8::toUpper(word)) << "a solved word stays in its slot";
        EXPECT_EQ(g.driver.text(slotPath(solved) + "/Text"), utf8::toUpper(word));
        // A solved word stays on show for about a second; only after that does the next slot open.
        g.driver.advanceSeconds(1.05);
        // After two solved words three slots show, "1110". The fourth word is left out because by
        // then the game has moved on to five letters and hidden the old slots, which is checked
        // after the loop.
        if (solved < 4) {
            EXPECT_EQ(shownSlots(), std::string(static_cast<size_t>(solved + 1), '1') + std::string(3 - solved, '0'));
            EXPECT_EQ(g.game()->llargada(), 4);
        }
    }
    EXPECT_EQ(group.size(), 4u) << "no word twice in a group";
    EXPECT_EQ(g.game()->llargada(), 5);
    EXPECT_EQ(g.game()->actualImage(), 1);
    EXPECT_EQ(utf8::length(g.answer()), 5u);
    EXPECT_EQ(shownSlots(), "1000") << "the slots of the last group are hidden again";
    EXPECT_EQ(g.driver.text("Canvas/Words/TextLlargada"), "Palabras de 5 letras");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextScore"), "4");
    EXPECT_FLOAT_EQ(g.driver.component<Image>("Canvas/StatusCard/ProgressBar/LoadingBar")->fillAmount(), 1.0f);
}

TEST_F(LetraGameTest, AfterTheFourthWordOfTwelveLettersComeFourAgain) {
    g.openPair("AC");
    // Nine lengths, 4 to 12, with four words each make 36. The integer division gives the length
    // expected: words 0 to 3 have 4 letters, word 35 has 4 + 8 = 12. The score keeps counting when
    // the lengths start over.
    for (int i = 0; i < 36; ++i) {
        ASSERT_EQ(utf8::length(g.answer()), static_cast<size_t>(4 + i / 4)) << "word " << i + 1;
        g.solve();
    }
    EXPECT_EQ(g.game()->llargada(), 4);
    EXPECT_EQ(utf8::length(g.answer()), 4u);
    EXPECT_EQ(CanvasGameLetra::puntuation, 36);
}

TEST_F(LetraGameTest, AWrongAnswerCostsOnlyTimeAndTheSameWordIsTriedAgain) {
    g.openPair("AC");
    const std::string word = g.answer();
    // As long as the four-letter answer, so it is refused for its letters and not for its length.
    g.typeAndEnter("zzzz");
    EXPECT_TRUE(g.game()->isValidating());
    EXPECT_TRUE(g.game()->isShaking());
    // A second Enter while the field shakes must not be judged as another answer.
    g.driver.pressKey(Key::Enter);
    EXPECT_EQ(CanvasGameLetra::puntuation, 0);
    g.driver.type("c");
    g.driver.advanceSeconds(1.05);
    EXPECT_FALSE(g.game()->isValidating()) << "the field is free again once it stops shaking";
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "c") << "the miss is gone, what was typed since is kept";
    EXPECT_EQ(g.answer(), word);
    EXPECT_EQ(g.game()->actualImage(), 1);
    // The "c" kept from before would otherwise stand in front of the right word and spoil it.
    g.game()->buttonEreseAll();
    g.typeAndEnter(word);
    EXPECT_EQ(CanvasGameLetra::puntuation, 1);
}

// Against the clock the player types on while the solved word is still shown: those letters
// begin the next answer instead of being lost.
TEST_F(LetraGameTest, LettersTypedWhileASolvedWordIsShownBeginTheNextAnswer) {
    // No time passes between Enter and the typing, so "ca" arrives while the first word is still
    // being shown. The step of 1.05 seconds then takes the game to the next word, and clearing the
    // old answer must leave these two letters.
    g.openPair("AC");
    g.typeAndEnter(g.answer());
    g.driver.type("ca");
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "ca");
    EXPECT_FALSE(g.game()->isValidating());
}

TEST_F(LetraGameTest, AnEmptyFieldIsNoAnswer) {
    g.openPair("AC");
    // Neither flag may be set: an empty Enter is ignored, not treated as a miss that would block
    // the field while it shakes.
    g.driver.pressKey(Key::Enter);
    EXPECT_FALSE(g.game()->isValidating());
    EXPECT_FALSE(g.game()->isShaking());
}

// Help reveals one hidden letter of the pattern for 10 coins; the last one scores at once.
TEST_F(LetraGameTest, HelpRevealsLettersAndTheLastOneScores) {
    g.openPair("AC");
    const std::string word = g.answer();
    const std::string given = g.game()->textSlot(1);
    int hidden = 0;
    // Counting bytes is enough here, because '_' is ASCII and never occurs inside a longer UTF-8
    // character.
    for (char c : given) hidden += c == '_';
    ASSERT_GT(hidden, 0);
    // Stops one short of the hidden letters, since the last purchase completes the word and is
    // checked separately. A four-letter word with both A and C has two letters given and two
    // hidden, so the loop runs once and leaves 90 coins, and the final help leaves 80.
    for (int bought = 1; bought < hidden; ++bought) {
        g.game()->buttonClickHelp();
        EXPECT_EQ(CoinsHelper::getCoins(), 100 - 10 * bought);
        const std::string& mask = g.game()->textSlot(1);
        ASSERT_EQ(utf8::length(mask), 4u);
        int left = 0;
        for (size_t i = 0; i < mask.size(); ++i) {
            // Mask and word are compared byte by byte, which lines up only while each letter of
            // the word takes one byte. An accented four-letter word in the test bank would shift
            // the positions after it.
            if (mask[i] == '_') ++left;
            else EXPECT_EQ(mask[i], utf8::toUpper(word)[i]) << "a revealed letter is in its place";
        }
        EXPECT_EQ(left, hidden - bought);
        EXPECT_EQ(g.driver.text(kPattern), AnswerScreen::spaced(mask));
        g.driver.advanceSeconds(0.9);  // the slot blinks and ends visible
        EXPECT_TRUE(g.driver.isActive(slotPath(1) + "/Text"));
    }
    EXPECT_EQ(CanvasGameLetra::puntuation, 0);
    // The last letter also puts the whole word into the answer field and scores without an Enter.
    g.game()->buttonClickHelp();
    EXPECT_EQ(CoinsHelper::getCoins(), 100 - 10 * hidden);
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), word);
    EXPECT_EQ(CanvasGameLetra::puntuation, 1) << "the complete word is judged at once";
    EXPECT_EQ(g.game()->textSlot(1), utf8::toUpper(word));
}

TEST_F(LetraGameTest, HelpChargesNothingWhenItCannotHelp) {
    const struct {
        const char* name;
        int coins;
        bool solveFirst;
        bool toast;
    } cases[] = {
        {"fewer coins than the price", 9, false, true},
        // The slot has moved on to the next word, which is not drawn yet.
        {"while a right answer is shown", 100, true, false},
    };
    for (const auto& c : cases) {
        // Coins are set anew for each case: 9 is one less than the price of a help, while 100 is
        // plenty, so in the second case only the moment can be the reason for the refusal.
        CoinsHelper::saveCoins(c.coins);
        g.openPair("AC");
        // Time is not advanced after the answer, which keeps the game in the phase where the
        // solved word is on show.
        if (c.solveFirst) g.typeAndEnter(g.answer());
        // Both slots are remembered, because help given at the wrong moment could alter either the
        // solved word or the slot after it.
        const std::string slot1 = g.game()->textSlot(1), slot2 = g.game()->textSlot(2);
        g.game()->buttonClickHelp();
        g.driver.advanceFrames(1);
        EXPECT_EQ(CoinsHelper::getCoins(), c.coins) << c.name;
        EXPECT_EQ(g.game()->textSlot(1), slot1) << c.name;
        EXPECT_EQ(g.game()->textSlot(2), slot2) << c.name;
        // Only the lack of coins is explained with a toast; the other refusal is silent.
        EXPECT_EQ(g.driver.world().findWithTag("Toast") != nullptr, c.toast) << c.name;
    }
}

// The time runs out while a word is half typed: its answer shows in red, nothing more is
// judged, and the results follow a moment later.
TEST_F(LetraGameTest, TimeUpShowsTheWordBeingPlayedInRedThenTheResults) {
    g.openPair("AC");
    // One solved word gives a score of 1, so the later checks can tell a score that is kept from
    // one that is reset or raised.
    g.solve();
    const std::string word = g.answer();
    g.driver.type(word.substr(0, 2));
    g.driver.advanceSeconds(197.0);
    EXPECT_FALSE(CanvasGameLetra::isGameOver) << "the clock has two seconds left";
    // Advances frame by frame to stop right where the time runs out, as the wait for the results
    // is measured from there. The limit of 180 frames ends the loop if the clock never does, and
    // the assertion after it then fails.
    for (int frame = 0; frame < 180 && !CanvasGameLetra::isGameOver; ++frame) g.driver.advanceFrames(1);
    ASSERT_TRUE(CanvasGameLetra::isGameOver);
    auto* pattern = g.driver.component<Text>(kPattern);
    EXPECT_EQ(pattern->text(), AnswerScreen::spaced(utf8::toUpper(word)));
    EXPECT_EQ(pattern->color(), ColorUtil::hexToColor("e57373"));
    EXPECT_FALSE(g.driver.component<Button>("Canvas/Buttons/ButtonAnswer")->interactable());
    // Completes the half-typed word, so the Enter that follows would carry a right answer if
    // anything were still judged.
    g.driver.type(word.substr(2));
    g.driver.pressKey(Key::Enter);
    EXPECT_EQ(CanvasGameLetra::puntuation, 1) << "no answer counts once the time is up";
    // The two steps bracket the change of scene: still the game 1.4 seconds after the end, the
    // results by 1.6.
    g.driver.advanceSeconds(1.4);
    EXPECT_EQ(g.scene(), "LetraGameScene");
    g.driver.advanceSeconds(0.2);
    EXPECT_EQ(g.scene(), "LetraFinishScene");
    EXPECT_EQ(CanvasGameLetra::puntuation, 1);
}

// "EL" has two words of four letters: the third word is the first of five letters instead of
// a draw that can never succeed; after the five-letter ones nothing longer exists, so the game
// goes round to four again.
TEST_F(LetraGameTest, ALengthThatRunsOutOfWordsGivesWayToTheNext) {
    g.openPair("EL", 13);
    std::vector<size_t> lengths;
    for (int i = 0; i < 8; ++i) {
        lengths.push_back(utf8::length(g.answer()));
        g.solve();
    }
    // Two words of four letters use up that length, and four of five fill a normal group. With
    // nothing of six or more the game returns to four, where the same two words may be drawn
    // again.
    EXPECT_EQ(lengths, (std::vector<size_t>{4, 4, 5, 5, 5, 5, 4, 4}));
    EXPECT_EQ(CanvasGameLetra::puntuation, 8);
}

TEST_F(LetraGameTest, APairWithoutWordsSaysSoAndStopsTheClock) {
    g.openPair("OS", 50);
    EXPECT_FALSE(g.game()->pregunta().has_value());
    EXPECT_EQ(g.driver.text("Canvas/ClueCard/TextQuestion"), Idioma::getText("no_words_pair"));
    EXPECT_FALSE(g.driver.component<Button>("Canvas/Buttons/ButtonAnswer")->interactable());
    EXPECT_FALSE(g.driver.isActive(slotPath(1)));
    // Longer than the 199 seconds a race shows at its start, so a clock left running would have
    // reached its end by now.
    g.driver.advanceSeconds(201);
    EXPECT_EQ(g.scene(), "LetraGameScene") << "no race, no results";
    g.driver.pressKey(Key::Back);
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "LetraSelectTema");
}

// The pattern is for the eyes: only the clue is spoken, and a report names the clue on screen.
TEST_F(LetraGameTest, TheClueAloneIsSpokenAndReported) {
    // The sound starts off, so the click below turns it on, and that is what makes the clue be
    // spoken.
    g.driver.settings().setInt("sonido", 0);
    g.openPair("AC");
    const std::string clue = g.driver.text("Canvas/ClueCard/TextQuestion");
    ASSERT_TRUE(g.driver.click("Canvas/TopBar/ButtonSound"));
    EXPECT_EQ(g.driver.component<Image>("Canvas/TopBar/ButtonSound/ImageSO")->sprite(), "icon_sound_on");
    EXPECT_EQ(TextToSpeechQuira::lastSpoken(), clue);
    std::string opened;
    // Takes the place of the real opener: the address is kept for the check and true reports
    // success. The lambda refers to a local string, so it has to be removed before the test ends.
    Util::openUrl = [&opened](const std::string& url) {
        opened = url;
        return true;
    };
    ASSERT_TRUE(g.driver.click("Canvas/Buttons/ButtonMessage"));
    Util::openUrl = nullptr;
    // The address carries its text escaped, so the expected label and clue are escaped in the same
    // way before the search.
    EXPECT_NE(opened.find(Util::MyEscapeURL(Idioma::getText("question_label") + " " + clue)), std::string::npos) << opened;
}

TEST_F(LetraGameTest, OnScreenAndPhysicalKeysTypeTheAnswer) {
    g.openPair("AC");
    const std::string keys = "Canvas/Keyboard/";
    // Keys type in lower case, and Ñ and the space count as characters like the rest. Erase then
    // takes off just the "u", leaving the space at the end.
    for (const char* key : {"Row1/KeyQ", "Row2/KeyÑ", "Row3/KeySpace", "Row1/KeyU"}) ASSERT_TRUE(g.driver.click(keys + key));
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "qñ u");
    ASSERT_TRUE(g.driver.click(keys + "Row3/KeyErase"));
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "qñ ");
    g.game()->buttonEreseAll();
    // A click elsewhere takes the focus; the keys typed after it still answer.
    ASSERT_TRUE(g.driver.click("Canvas/Words"));
    g.typeAndEnter(g.answer());
    EXPECT_EQ(CanvasGameLetra::puntuation, 1);
}

TEST_F(LetraGameTest, TheKeysOfThisScreenAlsoTypeIntoTheOtherGames) {
    g.driver.settings().setInt("lletra", 1);
    g.driver.loadScene("DueloGameScene");
    g.driver.advanceFrames(2);
    GameObject* key = g.driver.find("Canvas/Keyboard/Row1/KeyQ");
    ASSERT_NE(key, nullptr);
    // The Duelo key already types by itself, so with this second component one click must give two
    // letters. A single "q" would mean that one of them does not reach the field.
    key->addComponent<ClickButtonKeyBoardLetra>();
    g.driver.advanceFrames(1);
    ASSERT_TRUE(g.driver.click("Canvas/Keyboard/Row1/KeyQ"));
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "qq") << "the Duelo's own key and this one, one letter each";
}

// The arrows leave the wide answer field for the row right next to it: Down to the help and
// answer buttons under it (not to a key further down in line with its middle), Up to the clue.
TEST_F(LetraGameTest, TheArrowsLeaveTheAnswerForTheRowNextToIt) {
    g.openPair("AC");
    // Down may land on either button, as both are in the row below; Up has just one accepted
    // target.
    const struct {
        Key key;
        std::set<std::string> reached;
    } cases[] = {{Key::Down, {"ButtonHelp", "ButtonAnswer"}}, {Key::Up, {"ButtonRead"}}};
    for (const auto& c : cases) {
        g.driver.type("a");  // typing gives the keys back to the answer
        g.driver.pressKey(c.key);
        GameObject* ringed = g.driver.world().events().keyboard().ringed();
        ASSERT_NE(ringed, nullptr);
        EXPECT_TRUE(c.reached.count(ringed->name())) << ringed->name();
    }
}

}  // namespace
}  // namespace letrario
