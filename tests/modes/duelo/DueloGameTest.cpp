/*
 * Plays duels on a headless driver and checks what the player sees, from the first clue to the
 * results scene. A test opens a letter with openDuel(), answers through the field, the keys or the
 * screen's own methods, then advances the clock, because a verdict stands for about a second
 * before the next question. Texts and pictures are read by their path in the canvas, while score,
 * lives and the game-over flag are static members of CanvasGameDuelo. The help tests also follow
 * the coins, which start at 100 and pay 10 for a letter.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Utf8.h"
#include "modes/duelo/CanvasGameDuelo.h"
#include "modes/duelo/DueloTestSupport.h"
#include "progress/GamePrefs.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"

namespace letrario {
namespace {

using test::DueloGame;

// The hearts empty from Vida1 to Vida2: the first miss takes Vida1 and the last one Vida2.
constexpr const char* kVida1 = "Canvas/StatusCard/Vida1";
constexpr const char* kVida2 = "Canvas/StatusCard/Vida2";

// The pointer belongs to the loaded scene, so look it up again after a scene change.
Image* image(DueloGame& g, const std::string& path) { return g.driver.component<Image>(path); }

class DueloGameTest : public ::testing::Test {
protected:
    DueloGame g;
};

TEST_F(DueloGameTest, StartsWithTheLetterItsClueTwoLivesAndNoScore) {
    g.openDuel(1);
    ASSERT_TRUE(g.game()->pregunta().has_value());
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/LetterTile/TextLletra"), "A");
    // The heading depends on the question drawn: "casa" contains the letter A without beginning
    // with it, while the other answers for A begin with it.
    const std::string heading = Idioma::getText(g.answer() == "casa" ? "contiene" : "empieza") + " " + Idioma::quoted("A");
    EXPECT_EQ(g.driver.text("Canvas/ClueCard/TextEmpiezaPor"), heading);
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextScore"), "0");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextVides"), "2");
    EXPECT_EQ(image(g, kVida1)->sprite(), "heart");
    EXPECT_EQ(image(g, kVida2)->sprite(), "heart");
    EXPECT_TRUE(g.driver.component<InputField>("Canvas/TextUser")->isFocused()) << "a desktop player types at once";
}

TEST_F(DueloGameTest, TheAnswerButtonWakesOneSecondAfterTheStart) {
    // Stores the letter and loads the scene directly, so that the button can be looked at two
    // frames in, while it is still asleep.
    g.driver.settings().setInt("lletra", 1);
    g.driver.loadScene("DueloGameScene");
    g.driver.advanceFrames(2);
    auto* answer = g.driver.component<Button>("Canvas/Buttons/ButtonAnswer");
    EXPECT_FALSE(answer->interactable());
    g.driver.advanceSeconds(1.0);
    EXPECT_TRUE(answer->interactable());
}

// The game as the player meets it: the first miss costs the first life and shows the answer, the
// second miss costs the second and opens the results; a right answer scores and moves on.
TEST_F(DueloGameTest, ADuelRunsToItsSecondMiss) {
    g.openDuel(1);
    g.answerRight();
    EXPECT_EQ(CanvasGameDuelo::puntuation, 1);
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextScore"), "1");
    // The bar fills by thirds: one point gives 1/3. The tolerance allows for float rounding.
    EXPECT_NEAR(image(g, "Canvas/StatusCard/ProgressBar/LoadingBar")->fillAmount(), 1.0f / 3, 1e-4);
    // A little over the second for which a verdict stands; an answer given sooner would be
    // ignored.
    g.driver.advanceSeconds(1.05);

    // Kept before the miss, because answer() follows the current question and a new one is drawn
    // after the verdict.
    const std::string missed = g.answer();
    g.answerWrong();
    // The counter drops at once, but the heart's picture is checked only after the wait below.
    EXPECT_EQ(CanvasGameDuelo::vides, 1);
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextVides"), "1");
    EXPECT_EQ(g.driver.text("Canvas/TextAjuda"), missed) << "the right answer is shown after a miss";
    EXPECT_TRUE(g.driver.isActive("Canvas/TextSolucio"));
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(image(g, kVida1)->sprite(), "heart_empty") << "a lost life shows by its picture, not by colour alone";
    EXPECT_EQ(image(g, kVida2)->sprite(), "heart");
    EXPECT_EQ(g.driver.text("Canvas/TextAjuda"), "") << "the next question clears the answer";
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "");
    EXPECT_FALSE(g.driver.isActive("Canvas/TextSolucio"));

    g.answerWrong();
    EXPECT_EQ(CanvasGameDuelo::vides, 0);
    EXPECT_TRUE(CanvasGameDuelo::isGameOver);
    // The two waits bracket the change of scene: still in the duel 1.0 s after the last miss, in
    // the results by 1.6 s.
    g.driver.advanceSeconds(1.0);
    EXPECT_EQ(image(g, kVida2)->sprite(), "heart_empty");
    EXPECT_EQ(g.scene(), "DueloGameScene") << "the results wait a moment after the last miss";
    g.driver.advanceSeconds(0.6);
    EXPECT_EQ(g.scene(), "DueloFinishScene");
    // The score is static, so it outlives the duel's scene and can still be read in the results.
    EXPECT_EQ(CanvasGameDuelo::puntuation, 1);
}

TEST_F(DueloGameTest, AnswersAreJudgedOnceAndShownInTheirStoredForm) {
    g.openDuel(1);
    // The question is drawn by chance, so others are asked for until "casa" comes. The limit of 12
    // keeps the loop finite, and the assertion below stops the test if the word never came.
    for (int i = 0; i < 12 && g.answer() != "casa"; ++i) {  // draw until the question with two answers
        g.game()->buttonClickVoltamot();
    }
    ASSERT_EQ(g.answer(), "casa");
    // "casas" is the second accepted answer of this question. It scores, and the field then shows
    // the stored form "casa".
    g.typeAndEnter("casas");
    // No time passes between these presses, so the first verdict is still showing. Judging them
    // too would raise the score above 1.
    g.driver.pressKey(Key::Enter);
    g.game()->buttonClickAnswer();
    EXPECT_EQ(CanvasGameDuelo::puntuation, 1) << "presses while an answer is shown are ignored";
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "casa");
    g.driver.advanceSeconds(1.05);
    EXPECT_FALSE(g.game()->isValidating());
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "");
}

TEST_F(DueloGameTest, OnScreenKeysTypeLowerCaseAndRefuseStrayBlanks) {
    g.openDuel(1);
    const std::string keys = "Canvas/Keyboard/";
    const struct {
        const char* key;
        const char* after;
    } steps[] = {
        {"Row3/KeySpace", ""},      // no blank at the start
        {"Row1/KeyQ", "q"},
        {"Row2/KeyÑ", "qñ"},        // the Spanish questions offer Ñ
        {"Row3/KeySpace", "qñ "},
        {"Row3/KeySpace", "qñ "},   // nor two in a row
        {"Row1/KeyU", "qñ u"},
        {"Row3/KeyErase", "qñ "},
    };
    // The steps build on one another: each key acts on the text left by the row before, so their
    // order matters. Erase takes away one character, from "qñ u" to "qñ ".
    for (const auto& s : steps) {
        ASSERT_TRUE(g.driver.click(keys + s.key)) << s.key;
        EXPECT_EQ(g.driver.text("Canvas/TextUser"), s.after) << "after " << s.key;
    }
    // Starts from the "qñ " left by the last step, so the blank at the end has to survive and the
    // x follows it.
    g.driver.type("x");
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "qñ x") << "the physical keyboard still types after a click";
    g.game()->buttonEreseAll();
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "");
}

TEST_F(DueloGameTest, KeysTypedAfterAClickElsewhereStillAnswer) {
    // Letter 11 has a single question, with the answer "luna", so the typed word can be written
    // out here.
    g.openDuel(11);
    // Clicking a card takes the focus from the field; the keys below must reach it all the same.
    ASSERT_TRUE(g.driver.click("Canvas/StatusCard"));
    EXPECT_FALSE(g.driver.component<InputField>("Canvas/TextUser")->isFocused());
    g.driver.type("lunx");
    // Backspace has to find its way back as well: "lunx" becomes "lun", and the a completes
    // "luna".
    g.driver.pressKey(Key::Backspace);
    g.driver.type("a");
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "luna");
    ASSERT_TRUE(g.driver.click("Canvas/ClueCard"));
    g.driver.pressKey(Key::Enter);
    EXPECT_EQ(CanvasGameDuelo::puntuation, 1);
}

// The letter keys row by row, as the player reads them.
std::vector<std::string> keyRows(test::DueloGame& g, const char* keyboard) {
    std::vector<std::string> rows;
    for (const char* row : {"Row1", "Row2", "Row3"}) {
        std::string letters;
        // Children are read in their order in the row, which is taken as the order from left to
        // right.
        for (const auto& key : g.driver.find(std::string(keyboard) + "/" + row)->children()) {
            const std::string name = key->name();
            // Four characters mean "Key" and one letter, which leaves out KeySpace and KeyErase.
            // The length is counted in characters, so KeyÑ passes although Ñ takes two bytes;
            // substr(3) cuts by bytes, which is right because "Key" is plain ASCII. Hidden keys
            // are skipped, as the player does not see them.
            if (key->activeSelf() && name.starts_with("Key") && utf8::length(name) == 4) letters += name.substr(3);
        }
        rows.push_back(letters);
    }
    return rows;
}

// Both the Rosco and the Duelo lay their keys out as the player's keyboard for the language.
TEST_F(DueloGameTest, KeyboardsFollowTheLanguagesOwnLayout) {
    using Rows = std::vector<std::string>;
    // Rows as seen from top to bottom. Ñ ends the second row or stands before Ç there, except in
    // French, where the Ç closes the third row.
    const struct {
        const char* language;
        Rows rows;
    } cases[] = {
        {"es", {"QWERTYUIOP", "ASDFGHJKLÑ", "ZXCVBNM"}},
        {"ca", {"QWERTYUIOP", "ASDFGHJKLÑÇ", "ZXCVBNM"}},
        {"fr", {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBNÇ"}},
        {"de", {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}},
        {"hu", {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}},
        {"en", {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}},
        {"ru", {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}},
    };
    for (const auto& c : cases) {
        // Set before the scenes load, so that both keyboards are laid out for this language.
        g.setLanguage(c.language);
        g.openDuel(1);
        EXPECT_EQ(keyRows(g, "Canvas/Keyboard"), c.rows) << "Duelo in " << c.language;
        // The Rosco scene takes its wheel from these settings. The duel's selection list stores
        // its level under temaRoscos too.
        g.driver.settings().setInt("temaRoscos", 1);
        g.driver.settings().setInt("rosco", 1);
        g.driver.loadScene("RoscoGameScene");
        g.driver.advanceFrames(2);
        EXPECT_EQ(keyRows(g, "Canvas/Keyboard"), c.rows) << "Rosco in " << c.language;
    }
    // French is chosen for its Ç, a key of two bytes that must type the lower-case "ç".
    g.setLanguage("fr");
    g.openDuel(1);
    ASSERT_TRUE(g.driver.click("Canvas/Keyboard/Row3/KeyÇ"));
    ASSERT_TRUE(g.driver.click("Canvas/Keyboard/Row3/KeySpace"));
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "ç ") << "the space key shows a sign and types a blank";
    EXPECT_EQ(g.driver.text("Canvas/Keyboard/Row3/KeySpace/Label"), "␣");
}

// Letters typed while a right answer shows begin the answer to the next clue.
TEST_F(DueloGameTest, TypingDuringTheVerdictGoesToTheNextClue) {
    g.openDuel(1);
    // Clue and word are kept now, since both are replaced when the verdict ends.
    const std::string first = g.clue();
    const std::string word = g.answer();
    g.answerRight();
    // These letters arrive during the verdict. They must be held back, not added to the word
    // shown, and appear once the field is free for the next clue.
    g.driver.type("ar");
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), word) << "the verdict stays as it is";
    g.driver.advanceSeconds(1.05);
    EXPECT_NE(g.clue(), first);
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "ar");
}

TEST_F(DueloGameTest, TheSpanishOnlyKeyIsHiddenWhereTheQuestionsHaveNoSuchLetter) {
    const struct {
        const char* language;
        bool enye;
    } cases[] = {{"es", true}, {"ca", true}, {"en", false}, {"fr", false}, {"pt", false}};
    // Portuguese has no Ñ key because it reads the English questions. KeyL in the same row is
    // checked as well, so a missing row cannot pass for a hidden key.
    for (const auto& c : cases) {
        g.setLanguage(c.language);
        g.openDuel(1);
        EXPECT_EQ(g.driver.isActive("Canvas/Keyboard/Row2/KeyÑ"), c.enye) << c.language;
        EXPECT_TRUE(g.driver.isActive("Canvas/Keyboard/Row2/KeyL")) << c.language;
    }
}

// Help reveals one hidden character per 10 coins; the last one submits the word.
TEST_F(DueloGameTest, HelpBuysLettersUntilTheWordAnswersItself) {
    g.openDuel(11);  // L: one question, "luna"
    ASSERT_EQ(g.answer(), "luna");
    // The Duelo's letter begins the word and is seen already: no help is spent on it.
    for (int bought = 1; bought <= 2; ++bought) {
        g.game()->buttonClickHelp();
        // Coins fall from 100 to 90 and then 80.
        EXPECT_EQ(CoinsHelper::getCoins(), 100 - 10 * bought);
        const std::string& mask = g.game()->mascaraAjuda();
        // Of the three cells hidden in "l___", two remain after the first purchase and one after
        // the second. Counting bytes is enough here because "luna" is plain ASCII.
        int hidden = 0;
        for (char ch : mask) hidden += ch == '_';
        EXPECT_EQ(hidden, 3 - bought) << mask;
        EXPECT_EQ(mask[0], 'l') << mask;
        // Which letter is revealed is left open: the check asks only that a shown letter stands
        // where the word has it.
        for (size_t i = 0; i < mask.size(); ++i) {
            if (mask[i] != '_') {
                EXPECT_EQ(mask[i], std::string("luna")[i]) << "a revealed letter is in its place";
            }
        }
        g.driver.advanceSeconds(0.9);  // the mask blinks and ends visible
        EXPECT_TRUE(g.driver.isActive("Canvas/TextAjuda"));
    }
    EXPECT_EQ(CanvasGameDuelo::puntuation, 0);
    // The third purchase uncovers the last cell, so the coins reach 70 and the whole word is
    // submitted without Enter.
    g.game()->buttonClickHelp();
    EXPECT_EQ(CoinsHelper::getCoins(), 70);
    EXPECT_EQ(g.driver.text("Canvas/TextUser"), "luna");
    EXPECT_EQ(CanvasGameDuelo::puntuation, 1) << "the complete word is judged at once";
}

// A first help starts from what the player sees already: blanks, hyphens, apostrophes, and the
// first letter of a word the heading says begins with it.
TEST(HelpMaskTest, ShowsWhatThePlayerAlreadySees) {
    const struct {
        const char* word;
        bool begins;
        const char* mask;
    } cases[] = {
        {"luna", true, "l___"},
        {"luna", false, "____"},
        {"pez espada", true, "p__ ______"},
        {"l'été", false, "_'___"},
        {"arco-iris", true, "a___-____"},
        {"Ñandú", true, "Ñ____"},
    };
    // The mask is built on decoded characters, so é and Ñ take one cell each. The flag uncovers
    // the first letter of the whole text only: "pez espada" gives "p__ ______", with the e of the
    // second word still hidden.
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::encode(AnswerScreen::seenMask(utf8::decode(c.word), c.begins)), c.mask) << c.word;
    }
    // As shown: cells apart, revealed letters underlined onto the line, blanks as dots.
    EXPECT_EQ(AnswerScreen::spaced("p__ e_"), "p\u0332 _ _ \u00B7 e\u0332 _");
    // The empty mask stands for a first help. With the word beginning by its letter, "a" is seen
    // in full from the start, no cell is left to reveal and the call returns false.
    std::u32string mask;
    const std::u32string one = utf8::decode("a");
    EXPECT_FALSE(AnswerScreen::revealOneLetter(mask, one, true)) << "nothing to reveal in a word already seen";
}

TEST_F(DueloGameTest, HelpChargesNothingWhenItCannotHelp) {
    const struct {
        const char* name;
        int coins;
        bool missFirst;
        bool toast;
    } cases[] = {
        {"fewer coins than the price", 9, false, true},
        {"after a miss the answer is already shown", 100, true, false},
    };
    // Two reasons for refusing: 9 coins are one short of the price, which brings the toast, while
    // after a miss there is nothing left to sell, so no toast appears although the coins would do.
    for (const auto& c : cases) {
        CoinsHelper::saveCoins(c.coins);
        g.openDuel(11);
        if (c.missFirst) g.answerWrong();
        // A copy, not a reference, so the mask after the click can be compared with the one before
        // it.
        const std::string before = g.game()->mascaraAjuda();
        g.game()->buttonClickHelp();
        // One frame lets the toast appear before it is looked for.
        g.driver.advanceFrames(1);
        EXPECT_EQ(CoinsHelper::getCoins(), c.coins) << c.name;
        EXPECT_EQ(g.game()->mascaraAjuda(), before) << c.name;
        EXPECT_EQ(g.driver.world().findWithTag("Toast") != nullptr, c.toast) << c.name;
        if (c.toast) {
            EXPECT_EQ(g.driver.text("CanvasToast/Toast/TextToast"), Idioma::getText("no_coins"));
        }
    }
}

TEST_F(DueloGameTest, SoundToggleSwapsTheIconAndRemembersTheChoice) {
    g.driver.settings().setInt("sonido", 0);
    g.openDuel(1);
    // The same Image stays in place through both clicks; only its sprite changes, so the pointer
    // can be kept.
    Image* icon = image(g, "Canvas/TopBar/ButtonSound/ImageSO");
    EXPECT_EQ(icon->sprite(), "icon_sound_off");
    ASSERT_TRUE(g.driver.click("Canvas/TopBar/ButtonSound"));
    EXPECT_EQ(icon->sprite(), "icon_sound_on");
    EXPECT_EQ(g.driver.settings().getInt("sonido"), 1);
    // Looks for the clue inside the spoken text, since other words may be read with it.
    EXPECT_NE(TextToSpeechQuira::lastSpoken().find(g.clue()), std::string::npos) << "the clue is read on switching on";
    ASSERT_TRUE(g.driver.click("Canvas/TopBar/ButtonSound"));
    EXPECT_EQ(icon->sprite(), "icon_sound_off");
}

TEST_F(DueloGameTest, TheReportMailCarriesTheLastTwoClues) {
    std::string opened;
    // Stands in for the system's link opener: it keeps the address and returns true, as if the
    // link had been opened.
    Util::openUrl = [&opened](const std::string& url) {
        opened = url;
        return true;
    };
    g.openDuel(1);
    const std::string first = g.clue();
    // Moving on to another question makes the first clue the previous one.
    g.game()->buttonClickVoltamot();
    const std::string second = g.clue();
    ASSERT_TRUE(g.driver.click("Canvas/Buttons/ButtonMessage"));
    // Put back before the checks, because the lambda refers to the local opened and must not be
    // called once the test has ended.
    Util::openUrl = nullptr;
    EXPECT_NE(opened.find("?subject=" + Util::MyEscapeURL(Idioma::getText("report_subject")) + "&"), std::string::npos)
        << opened;
    // The current clue comes first and the previous one on the next line. The text is escaped as a
    // whole, line break included, before it is searched for.
    EXPECT_NE(opened.find(Util::MyEscapeURL(Idioma::getText("question_label") + " " + second + "\r\n" +
                                            Idioma::getText("previous_question_label") + " " + first)),
              std::string::npos)
        << opened;
}

TEST_F(DueloGameTest, GoingBackEndsTheDuelWithoutResults) {
    // Writes a known 0 first. The point scored below gives the abandoned duel something to record,
    // so a best still at 0 shows that going back stores nothing.
    GamePrefs::saveBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, "es", 1, 0);
    g.openDuel(1);
    g.answerRight();
    g.driver.pressKey(Key::Back);
    g.driver.advanceFrames(1);
    EXPECT_EQ(g.scene(), "DueloSelectTema");
    EXPECT_EQ(GamePrefs::getBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, 1), 0);
}

TEST_F(DueloGameTest, ALetterWithoutCluesSaysSoAndTakesNoAnswers) {
    g.openDuel(25);  // Z: none in the bank
    EXPECT_FALSE(g.game()->pregunta().has_value());
    EXPECT_EQ(g.clue(), Idioma::getText("no_question"));
    EXPECT_FALSE(g.driver.component<Button>("Canvas/Buttons/ButtonAnswer")->interactable());
    // An answer and a request for help are both tried: neither may cost a life or coins, and the
    // duel must not end.
    g.typeAndEnter("zorro");
    g.game()->buttonClickHelp();
    EXPECT_EQ(CanvasGameDuelo::puntuation, 0);
    EXPECT_EQ(CanvasGameDuelo::vides, 2);
    EXPECT_EQ(CoinsHelper::getCoins(), 100);
    EXPECT_EQ(g.scene(), "DueloGameScene");
}

}  // namespace
}  // namespace letrario
