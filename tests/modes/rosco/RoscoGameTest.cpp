// Playing a wheel with the keyboard: answers, passes, letter choice, help, saving and the end.
#include <gtest/gtest.h>

#include "RoscoTestSupport.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/EngineContext.h"
#include "engine/Screen.h"
#include "shell/PauseCover.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {
namespace {

using test::savedText;

// While the player thinks, only the clock moves: its digits change once a second and its bar a
// pixel at a time, so a window draws the screen a few times a second, not at every frame.
TEST(RoscoGameTest, AWaitingTimedWheelIsDrawnAFewTimesASecond) {
    test::RoscoGame g;
    g.open(1, 1, true);
    g.driver.advanceSeconds(2);
    // The count starts after two seconds, so the frames drawn while the scene opens are left out.
    const int before = g.driver.backend().framesDrawn();
    g.driver.advanceSeconds(10);
    const int drawn = g.driver.backend().framesDrawn() - before;
    EXPECT_GE(drawn, 10) << "the digits change every second";
    EXPECT_LE(drawn, 60) << "of 600 frames, only those where a pixel changes";
}

// The typed word differs from the stored one by a capital and a plural s, so this also covers how
// loosely an answer is matched.
TEST(RoscoGameTest, ARightAnswerScoresShowsTheStoredWordAndMovesOn) {
    test::RoscoGame g;
    g.open(1, 1);
    g.game()->buttonClickLletra(15);  // P: "perro"
    g.typeAndEnter("Perros");
    EXPECT_TRUE(g.tile(15)->esCorrecte);
    EXPECT_EQ(CanvasGame::nCorrectes, 1);
    EXPECT_EQ(g.driver.text("Canvas/TopBar/ScoreChip/TextScore"), "1");
    EXPECT_EQ(g.typed(), "perro") << "the accepted word as stored";
    EXPECT_EQ(g.currentLetter(), "P") << "the right answer shows for a second";
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(g.currentLetter(), "Q");
    EXPECT_EQ(g.typed(), "");
    EXPECT_EQ(g.clue(), test::fixtureClue("ES", 1, "Q"));
    // The saved text has one character per letter: S for right, A for the letter being asked, N
    // for one still open. Here P at index 15 is S and Q at 16 is A.
    EXPECT_EQ(g.saved(), savedText("NNNNNNNNNNNNNNNSANNNNNNNN"));
}

TEST(RoscoGameTest, TwoEntersWithinTheSecondJudgeOnce) {
    test::RoscoGame g;
    g.open(1, 1);
    g.typeAndEnter(g.currentAnswer());
    g.driver.pressKey(Key::Enter);
    // The third Enter falls half way through the verdict. The check for B comes at 1.1 s after the
    // answer but only 0.6 s after this Enter, so it would fail if a later Enter started the second
    // again.
    g.driver.advanceSeconds(0.5);
    g.driver.pressKey(Key::Enter);
    EXPECT_EQ(CanvasGame::nCorrectes, 1);
    g.driver.advanceSeconds(0.6);
    EXPECT_EQ(g.currentLetter(), "B");
    EXPECT_EQ(CanvasGame::nCorrectes, 1);
}

TEST(RoscoGameTest, AnEmptyAnswerIsNoAnswer) {
    test::RoscoGame g;
    // A timed wheel is used because a miss there closes the letter. Had the empty Enter been
    // judged, A would no longer be selectable after the 1.1 s wait.
    g.open(1, 1, true);
    g.driver.pressKey(Key::Enter);
    g.driver.advanceSeconds(1.1);
    EXPECT_EQ(g.currentLetter(), "A");
    EXPECT_TRUE(g.current()->esSeleccionable()) << "an Enter by accident must not close the letter";
}

TEST(RoscoGameTest, UntimedMissFlashesRedAndTheLetterStaysInPlay) {
    test::RoscoGame g;
    g.open(1, 1);
    g.answerWrong();
    LletraRosco* a = g.tile(0);
    // The tile and the answer field share the same red, and both must go back to white once the
    // second is over.
    EXPECT_EQ(a->image->color().toHex(), "E57373FF");
    EXPECT_TRUE(a->marca->activeSelf()) << "the cross shows with the red";
    EXPECT_EQ(g.game()->imageInputTextUser->color().toHex(), "E57373FF");
    EXPECT_TRUE(g.game()->shakeInput);
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(g.currentLetter(), "A");
    EXPECT_TRUE(a->esSeleccionable());
    EXPECT_EQ(a->image->color().toHex(), "FFFFFFFF");
    EXPECT_FALSE(a->marca->activeSelf());
    EXPECT_FALSE(g.game()->shakeInput);
    EXPECT_EQ(g.game()->imageInputTextUser->color().toHex(), "FFFFFFFF");
    // An untimed miss stays in the field, so it is deleted here before the right word is entered.
    g.driver.pressKey(Key::Backspace);
    g.driver.pressKey(Key::Backspace);
    g.driver.pressKey(Key::Backspace);
    g.driver.pressKey(Key::Backspace);
    g.answerRight();
    EXPECT_TRUE(a->esCorrecte) << "answered right after the miss";
}

// Letters typed while a verdict shows begin the next letter's answer.
TEST(RoscoGameTest, TypingDuringTheVerdictGoesToTheNextLetter) {
    // These are the two ways a verdict leads to another letter: a miss in a timed wheel and a
    // right answer in an untimed one. An untimed miss stays on its letter and is tested apart.
    for (bool timed : {false, true}) {
        test::RoscoGame g;
        g.open(1, 1, timed);
        if (timed) g.answerWrong();
        else g.typeAndEnter(g.currentAnswer());
        const std::string verdict = g.typed();
        g.driver.type("bo");
        // The keys are held back: the field keeps the word of the verdict until the letter
        // changes, and then shows "bo". Adding "la" gives "bola", which is right only if no key
        // was lost or typed twice.
        EXPECT_EQ(g.typed(), verdict) << "timed " << timed;
        g.driver.advanceSeconds(1.05);
        EXPECT_EQ(g.currentLetter(), "B") << "timed " << timed;
        EXPECT_EQ(g.typed(), "bo") << "timed " << timed;
        g.typeAndEnter("la");
        EXPECT_TRUE(g.tile(1)->esCorrecte) << "timed " << timed;
    }
}

// Unlike the keys typed before a change of letter, these take effect at once, because the same
// letter will be asked again. "a" replaces the whole miss, and "ola" then completes "aola".
TEST(RoscoGameTest, AnUntimedMissIsSelectedSoTypingReplacesIt) {
    test::RoscoGame g;
    g.open(1, 1);
    g.answerWrong();
    EXPECT_TRUE(g.game()->textUser->hasSelection());
    g.driver.type("a");
    EXPECT_EQ(g.typed(), "a");
    g.driver.advanceSeconds(1.05);
    g.typeAndEnter("ola");
    EXPECT_TRUE(g.tile(0)->esCorrecte);
}

TEST(RoscoGameTest, TimedMissClosesTheLetterAndMovesOn) {
    test::RoscoGame g;
    g.open(1, 1, true);
    g.answerWrong();
    EXPECT_EQ(g.currentLetter(), "A");
    EXPECT_EQ(g.typed(), "aola") << "the word of a closed letter shows while it flashes";
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(g.currentLetter(), "B");
    LletraRosco* a = g.tile(0);
    EXPECT_TRUE(a->esIncorrecte);
    EXPECT_EQ(a->image->color().toHex(), "E57373FF") << "stays red";
    EXPECT_TRUE(a->marca->activeSelf());
    EXPECT_EQ(a->imageMarca->sprite(), "icon_cross");
    // A letter can be chosen through the game or by a click on its tile, so both ways are tried on
    // the closed A.
    g.game()->buttonClickLletra(0);
    EXPECT_EQ(g.currentLetter(), "B") << "a closed letter cannot be chosen";
    a->click();
    EXPECT_EQ(g.currentLetter(), "B");
    // With A closed, 24 letters are open, so 24 passes come back to B. If A were still visited,
    // the 24th pass would stop there instead.
    for (int i = 0; i < 24; ++i) g.pass();
    EXPECT_EQ(g.currentLetter(), "B") << "passing goes round the open letters only";
}

TEST(RoscoGameTest, PassingAndChoosingMoveTheQuestionAndSaveTheWheel) {
    test::RoscoGame g;
    g.open(1, 1);
    g.pass();
    EXPECT_EQ(g.currentLetter(), "B");
    EXPECT_EQ(g.saved(), savedText("NANNNNNNNNNNNNNNNNNNNNNNN"));
    g.tile(24)->click();
    EXPECT_EQ(g.currentLetter(), "Z");
    EXPECT_EQ(g.clue(), test::fixtureClue("ES", 1, "Z"));
    // B has gone back to N: choosing another letter moves the single A and leaves no trace on the
    // letter that was left.
    EXPECT_EQ(g.saved(), savedText("NNNNNNNNNNNNNNNNNNNNNNNNA"));
    g.pass();
    EXPECT_EQ(g.currentLetter(), "A") << "passing wraps round";
    // An open letter that is not being asked is white at half opacity, while the one being asked
    // is fully opaque.
    EXPECT_EQ(g.tile(24)->image->color().toHex(), "FFFFFF80");
}

TEST(RoscoGameTest, PassingTheLastOpenLetterAsksItAgain) {
    test::RoscoGame g;
    g.open(1, 1);
    // Each call also waits out the verdict, so the next round finds the following letter. After 24
    // of them Z is the only one open, and a pass has nowhere else to go.
    for (int i = 0; i < 24; ++i) g.answerRight();
    EXPECT_EQ(g.currentLetter(), "Z");
    g.pass();
    EXPECT_EQ(g.currentLetter(), "Z");
    EXPECT_EQ(g.scene(), "RoscoGameScene");
    EXPECT_FALSE(CanvasGame::isGameOver);
}

TEST(RoscoGameTest, AWholeWheelRightEndsInTheResults) {
    test::RoscoGame g;
    g.open(1, 1);
    for (int i = 0; i < 25; ++i) g.answerRight();
    EXPECT_TRUE(CanvasGame::isGameOver);
    EXPECT_FALSE(g.game()->buttonAnswer->interactable());
    // No A is left in the text, since no open letter remains to be asked.
    EXPECT_EQ(g.saved(), savedText(std::string(25, 'S')));
    // The two waits bracket the 1.5 s delay: after 1.4 s the wheel is still on screen, and 0.1 s
    // later the results are.
    g.driver.advanceSeconds(1.4);
    EXPECT_EQ(g.scene(), "RoscoGameScene");
    g.driver.advanceSeconds(0.1);
    EXPECT_EQ(g.scene(), "RoscoFinishScene") << "1.5 s after the last pass";
    EXPECT_FALSE(CanvasGame::isTimeFinish);
    // The answers are static, so they can still be read after the game scene has gone. The size is
    // checked first because index 15 is used next.
    ASSERT_EQ(CanvasGame::respostes.size(), 25u);
    EXPECT_EQ(CanvasGame::respostes[15].lletra, "P");
    EXPECT_EQ(CanvasGame::respostes[15].paraula, "perro");
    for (const auto& r : CanvasGame::respostes) EXPECT_TRUE(r.correcte) << r.lletra;
}

// The saved text after each move: in normal mode the latest state, in time mode only a better one.
TEST(RoscoGameTest, SavedTextFollowsEveryMove) {
    // Two right answers put the A on C, index 2, and a pass moves it to index 3. Both texts hold
    // two S, so in time mode the pass is no improvement and the first one stays.
    const struct {
        bool timed;
        const char* afterTwoRight;
        const char* afterPass;
    } cases[] = {
        {false, "SSANNNNNNNNNNNNNNNNNNNNNN", "SSNANNNNNNNNNNNNNNNNNNNNN"},
        {true, "SSANNNNNNNNNNNNNNNNNNNNNN", "SSANNNNNNNNNNNNNNNNNNNNNN"},  // no better: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timed ? "time mode" : "normal mode");
        test::RoscoGame g;
        g.open(1, 1, c.timed);
        g.answerRight();
        g.answerRight();
        EXPECT_EQ(g.saved(), savedText(c.afterTwoRight));
        g.pass();
        EXPECT_EQ(g.saved(), savedText(c.afterPass));
    }
}

TEST(RoscoGameTest, ASavedWheelResumesWhereItWasLeft) {
    test::RoscoGame g;
    // The text must be stored before the wheel is opened, as it is read then. The key ends with
    // the language, the theme and the rosco: "es", 1 and 1.
    g.driver.settings().setString("ROSCO_SAVEDes11", savedText("SSNNNANNNNNNNNNNNNNNNNNNN"));
    g.open(1, 1);
    EXPECT_TRUE(g.tile(0)->esCorrecte);
    EXPECT_EQ(g.tile(1)->image->color().toHex(), "CDDC39FF");
    // F was being asked when the wheel was saved, so it comes first although C, an earlier letter,
    // is open too.
    EXPECT_EQ(g.currentLetter(), "F");
    EXPECT_EQ(g.clue(), test::fixtureClue("ES", 1, "F"));
    EXPECT_EQ(g.driver.text("Canvas/TopBar/ScoreChip/TextScore"), "2");
    // The score on screen is rebuilt from the two saved S, while this static count starts at 0 for
    // each game, so the two differ after a resume.
    EXPECT_EQ(CanvasGame::nCorrectes, 0) << "counts the answers of this game only";
    g.answerRight();
    EXPECT_EQ(g.saved(), savedText("SSNNNSANNNNNNNNNNNNNNNNNN"));
}

TEST(RoscoGameTest, ASavedWheelIsIgnoredWhereItDoesNotApply) {
    // Each text is stored under the key that fits its own mode, so it is ignored because of the
    // mode and not because the key is wrong. Time mode has "Time" before the language, and a
    // random rosco is number 0.
    const struct {
        const char* why;
        int rosco;
        bool timed;
        const char* key;
    } cases[] = {
        {"random rosco", 0, false, "ROSCO_SAVEDes10"},
        {"time mode", 1, true, "ROSCO_SAVEDTimees11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::RoscoGame g;
        g.driver.settings().setString(c.key, savedText("SSSANNNNNNNNNNNNNNNNNNNNN"));
        g.open(1, c.rosco, c.timed);
        // Had the text been used, the wheel would open on D with 3 points, so A and 0 show that it
        // was not.
        EXPECT_EQ(g.currentLetter(), "A");
        EXPECT_EQ(g.game()->getPunts(), 0);
    }
}

TEST(RoscoGameTest, AResumedWheelWhoseCurrentLetterIsRightGoesOnToTheNextOpenOne) {
    test::RoscoGame g;
    // This text has no A, so it does not say which letter was being asked. A and B are right,
    // which leaves C as the first open letter.
    g.driver.settings().setString("ROSCO_SAVEDes11", savedText("SSNNNNNNNNNNNNNNNNNNNNNNN"));
    g.open(1, 1);
    EXPECT_EQ(g.currentLetter(), "C");
    EXPECT_EQ(g.clue(), test::fixtureClue("ES", 1, "C"));
}

TEST(RoscoGameTest, ACompletedWheelOpensReadOnly) {
    test::RoscoGame g;
    g.driver.settings().setString("ROSCO_SAVEDes11", savedText(std::string(25, 'S')));
    g.open(1, 1);
    EXPECT_TRUE(g.game()->isRoscoComplet);
    EXPECT_EQ(g.clue(), Idioma::getText("rosco_completado"));
    EXPECT_EQ(g.heading(), "");
    EXPECT_FALSE(g.driver.isActive("Canvas/AnswerRow"));
    EXPECT_FALSE(g.driver.isActive("Canvas/Keyboard"));
    g.game()->buttonClickHelp();
    EXPECT_EQ(CoinsHelper::getCoins(), 100) << "no help to buy";
    // Three seconds is twice the 1.5 s that a wheel just completed waits before its results open.
    g.driver.advanceSeconds(3);
    EXPECT_EQ(g.scene(), "RoscoGameScene") << "a completed wheel never finishes";
}

TEST(RoscoGameTest, HelpRevealsOneLetterForTenCoinsAndTheLastOneAnswers) {
    test::RoscoGame g;
    g.open(1, 1);
    // B is chosen for its known four-letter word, so the number of helps it takes can be worked
    // out: b comes free and the other three letters cost one help each.
    g.game()->buttonClickLletra(1);  // B: "bola"
    CanvasGame* game = g.game();
    // The clue says the word begins with B: a help never spends itself on it.
    for (int i = 1; i <= 2; ++i) {
        game->buttonClickHelp();
        const std::string mask = game->getMascaraAjuda();
        EXPECT_EQ(utf8::length(mask), 4u);
        EXPECT_EQ(mask[0], 'b') << "the letter the heading names shows from the first help";
        // The first help leaves 3 - 1 = 2 blanks, as b is shown along with the letter bought, and
        // the second leaves 1.
        EXPECT_EQ(std::count(mask.begin(), mask.end(), '_'), 3 - i);
        for (size_t k = 0; k < 4; ++k) {
            if (mask[k] != '_') {
                // Which letter a help picks is left open; the test asks only that it stands where
                // the word has it.
                EXPECT_EQ(mask[k], std::string("bola")[k]) << "a revealed letter is in its place";
            }
        }
        EXPECT_EQ(CoinsHelper::getCoins(), 100 - 10 * i);
        EXPECT_FALSE(g.tile(1)->esCorrecte);
    }
    game->buttonClickHelp();
    EXPECT_EQ(CoinsHelper::getCoins(), 70);
    EXPECT_EQ(game->getMascaraAjuda(), "bola");
    EXPECT_EQ(g.typed(), "bola");
    EXPECT_TRUE(g.tile(1)->esCorrecte) << "the third help answers";
    // The letter is already answered and its verdict still on screen, so this press must cost
    // nothing.
    game->buttonClickHelp();
    EXPECT_EQ(CoinsHelper::getCoins(), 70) << "nothing left to reveal";
    g.driver.advanceSeconds(1.05);
    EXPECT_EQ(game->getMascaraAjuda(), "") << "the mask belongs to its letter";
}

// A help bought is kept with the wheel: after a restart the letter shows it again, and only
// a help that still fits its word comes back.
TEST(RoscoGameTest, AHelpBoughtComesBackAfterARestart) {
    test::RoscoGame g;
    g.open(1, 1);
    g.game()->buttonClickLletra(1);  // B: "bola"
    g.game()->buttonClickHelp();
    const std::string mask = g.game()->getMascaraAjuda();
    // The mask is kept as the reference for the rest of the test. Two blanks mean one letter was
    // bought besides the b.
    ASSERT_EQ(std::count(mask.begin(), mask.end(), '_'), 2) << mask;
    g.pass();
    EXPECT_EQ(g.game()->getMascaraAjuda(), "") << "the next letter has no help";
    g.game()->buttonClickLletra(1);
    EXPECT_EQ(g.game()->getMascaraAjuda(), mask) << "back on B, its help shows again";
    // The wheel is left on D so that it reopens there and not on B. The help of B must then come
    // from the saved text and not from the letter being asked.
    g.game()->buttonClickLletra(3);  // D, where the wheel is saved
    g.driver.loadScene("RoscoSelectRosco");
    g.driver.advanceFrames(2);
    g.open(1, 1);
    EXPECT_EQ(g.currentLetter(), "D");
    EXPECT_EQ(g.game()->getMascaraAjuda(), "");
    g.game()->buttonClickLletra(1);
    EXPECT_EQ(g.game()->getMascaraAjuda(), mask);
    // One help was paid for, 100 - 10 = 90. Showing it again, on the way back to B or after
    // reopening, is free.
    EXPECT_EQ(CoinsHelper::getCoins(), 90) << "bought once";
    EXPECT_NE(g.driver.text("Canvas/Wheel/Help").find('b'), std::string::npos);

    // Damaged or stale helps are left out, the rest kept.
    const std::string key = "ROSCO_HELPes11";
    // This makes sure the game saves under this very key; otherwise the damaged text below would
    // go where nothing reads it, and the checks would prove little.
    ASSERT_TRUE(g.driver.settings().hasKey(key));
    // Entries are a letter's index, "=" and its mask, each ended by ";". "x" is no index, and "zz"
    // has two characters where "dola" has four. The good entry for B stands among them, to show
    // that reading goes on past a bad one.
    g.driver.settings().setString(key, "x=ab;2=c___;1=" + mask + ";3=zz;");
    g.driver.loadScene("RoscoSelectRosco");
    g.driver.advanceFrames(2);
    // Capturing begins before the wheel opens, so that messages logged while the helps are read
    // back are caught.
    test::CapturedLogs logs;
    g.open(1, 1);
    g.game()->buttonClickLletra(1);
    EXPECT_EQ(g.game()->getMascaraAjuda(), mask);
    g.game()->buttonClickLletra(3);
    EXPECT_EQ(g.game()->getMascaraAjuda(), "") << "a mask of another length is no help for dola";
    EXPECT_TRUE(logs.contains("does not fit"));
    EXPECT_TRUE(logs.contains("not a letter's help"));
}

TEST(RoscoGameTest, HelpWithoutCoinsShowsTheNoticeAndChangesNothing) {
    test::RoscoGame g;
    // Nine is one coin less than a help costs, the highest balance that must still be refused.
    CoinsHelper::saveCoins(9);
    g.open(1, 1);
    g.game()->buttonClickHelp();
    EXPECT_EQ(CoinsHelper::getCoins(), 9);
    EXPECT_EQ(g.game()->getMascaraAjuda(), "");
    GameObject* toast = g.driver.world().findWithTag("Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(g.driver.text(toast->path() + "/Toast/TextToast"), Idioma::getText("no_coins"));
}

TEST(RoscoGameTest, OnScreenKeysTypeLowerCaseAndBlanksOnlyBetweenWords) {
    test::RoscoGame g;
    g.open(1, 1);
    // The steps share one field, so each expected text builds on the step before and their order
    // matters.
    const struct {
        const char* key;
        const char* field;
    } steps[] = {
        {"Canvas/Keyboard/Row3/KeySpace", ""},  // nothing to separate yet
        {"Canvas/Keyboard/Row2/KeyÑ", "ñ"},
        {"Canvas/Keyboard/Row1/KeyO", "ño"},
        {"Canvas/Keyboard/Row3/KeySpace", "ño "},
        {"Canvas/Keyboard/Row3/KeySpace", "ño "},  // never two blanks
        {"Canvas/Keyboard/Row1/KeyU", "ño u"},
        {"Canvas/Keyboard/Row3/KeyDelete", "ño "},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(g.driver.click(s.key)) << s.key;
        EXPECT_EQ(g.typed(), s.field) << "after " << s.key;
    }
    g.game()->buttonEreseAll();
    EXPECT_EQ(g.typed(), "");
    g.driver.type("x");
    EXPECT_EQ(g.typed(), "x") << "the field has the keyboard again after a key was clicked";
}

TEST(RoscoGameTest, TheClueIsReadAloudOnlyWithSound) {
    test::RoscoGame g;
    g.open(1, 1);
    // Naming the clip gives the right answer something to play. Without it the empty list of
    // sounds below would prove nothing about the sound being off.
    g.game()->success = "correct";  // the build makes the clips; this driver has none
    g.answerRight();
    EXPECT_TRUE(g.driver.backend().soundsPlayed().empty()) << "sound is off on a fresh install";
    EXPECT_EQ(g.driver.component<Image>("Canvas/Wheel/ButtonSound/Icon")->sprite(), "icon_sound_off");
    g.driver.click("Canvas/Wheel/ButtonSound");
    EXPECT_TRUE(TextToSpeechQuira::isSound());
    EXPECT_EQ(g.driver.component<Image>("Canvas/Wheel/ButtonSound/Icon")->sprite(), "icon_sound_on");
    // Turning the sound on reads the current clue at once, without waiting for the next letter.
    EXPECT_EQ(TextToSpeechQuira::lastSpoken(), g.heading() + ". " + g.clue());
    g.pass();
    // A was answered and B passed, so the clue read now is the one for C.
    EXPECT_EQ(TextToSpeechQuira::lastSpoken(), Idioma::getText("empieza") + " " + Idioma::quoted("C") + ". " + test::fixtureClue("ES", 1, "C"));
    g.answerRight();
    const auto& sounds = g.driver.backend().soundsPlayed();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().clip, "correct");
}

TEST(RoscoGameTest, AReportMailsTheClueOnScreenAndTheOneBefore) {
    test::RoscoGame g;
    g.open(1, 1);
    // The pass from A to B gives the report a clue on screen and a previous one.
    g.pass();
    g.driver.click("Canvas/Wheel/ButtonReport");
    ASSERT_FALSE(g.driver.urls().opened().empty());
    const std::string mail = g.driver.urls().opened().back();
    // A match at position 0 means the address starts with mailto.
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
    // In the player's language: the subject, and each clue under its label.
    EXPECT_NE(mail.find("?subject=" + Util::MyEscapeURL(Idioma::getText("report_subject")) + "&"), std::string::npos)
        << mail;
    // Both clues are looked for as one escaped text, so their order, their labels and the line
    // break between them are checked together.
    EXPECT_NE(mail.find(Util::MyEscapeURL(Idioma::getText("question_label") + " " + test::fixtureClue("ES", 1, "B") +
                                          "\r\n" + Idioma::getText("previous_question_label") + " " +
                                          test::fixtureClue("ES", 1, "A"))),
              std::string::npos)
        << mail;
}

// Away from the window the clock stops, and the clue is covered so it gives no free time.
TEST(RoscoGameTest, ThePausedTimedWheelIsCoveredUntilPlayResumes) {
    for (bool timed : {true, false}) {
        SCOPED_TRACE(timed ? "timed" : "untimed");
        test::RoscoGame g;
        g.open(1, 1, timed);
        Screen& screen = g.driver.context().screen();
        screen.setInForeground(false);
        g.driver.advanceFrames(1);
        // An untimed wheel has no clock to stop, so it stays uncovered: the cover must be shown
        // exactly when the wheel is timed.
        EXPECT_EQ(PauseCover::isShown(g.driver.world()), timed);
        if (timed) {
            EXPECT_FALSE(g.driver.click("Canvas/Wheel/ButtonHelp")) << "nothing behind the cover can be played";
            EXPECT_EQ(g.driver.text("PauseCover/Title"), Idioma::getText("paused"));
        }
        // Coming back to the foreground lifts the cover by itself, with no key or click.
        screen.setInForeground(true);
        g.driver.advanceFrames(1);
        EXPECT_FALSE(PauseCover::isShown(g.driver.world()));
    }
}

TEST(RoscoGameTest, WhenTheTimeRunsOutTheResultsOpenOnce) {
    test::RoscoGame g;
    g.open(1, 1, true);
    EXPECT_TRUE(g.driver.isActive("Canvas/Wheel/TimeGroup"));
    g.answerRight();
    g.driver.advanceSeconds(197.9);  // 200 s after the start, less two frames
    EXPECT_FALSE(CanvasGame::isGameOver);
    // A tenth of a second is six frames, enough to cross the two that were left.
    g.driver.advanceSeconds(0.1);
    EXPECT_TRUE(CanvasGame::isGameOver);
    EXPECT_TRUE(CanvasGame::isTimeFinish);
    EXPECT_FALSE(g.game()->buttonAnswer->interactable());
    // The clock ran out some way into the last 0.1 s, so at most 1.45 s of the 1.5 s delay have
    // gone by here. The 0.2 s that follow take it past the end wherever in that step the clock
    // stopped.
    g.driver.advanceSeconds(1.35);
    EXPECT_EQ(g.scene(), "RoscoGameScene");
    g.driver.advanceSeconds(0.2);
    EXPECT_EQ(g.scene(), "RoscoFinishScene");
    EXPECT_TRUE(CanvasGame::isTimeFinish);
    ASSERT_EQ(CanvasGame::respostes.size(), 25u);
    EXPECT_TRUE(CanvasGame::respostes[0].correcte);
    // Letters that were not answered are listed too, as not correct, which is why there are 25
    // entries after a single answer.
    EXPECT_FALSE(CanvasGame::respostes[1].correcte);
    // The one right answer is also kept as the result of theme 1, rosco 1, although the wheel was
    // not completed.
    EXPECT_EQ(GameControlPrefs::getParaulesCorrectes(1, 1), 1);
}

TEST(RoscoGameTest, BackGoesToTheRoscoChoiceOrForTheRandomThemeToTheThemes) {
    const struct {
        int tema;
        const char* back;
    } cases[] = {{1, "RoscoSelectRosco"}, {0, "RoscoSelectTema"}};
    for (const auto& c : cases) {
        test::RoscoGame g;
        // Theme 0 is opened with rosco 0, as there is no rosco to choose there; that is also why
        // Back skips the rosco choice for it.
        g.open(c.tema, c.tema == 0 ? 0 : 1);
        g.driver.pressKey(Key::Back);
        g.driver.advanceFrames(1);
        EXPECT_EQ(g.scene(), c.back);
    }
}

}  // namespace
}  // namespace letrario
