#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/Image.h"
#include "modes/escalera/EscaleraTestSupport.h"
#include "engine/KeyboardFocus.h"
#include "engine/World.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {
namespace {

using test::EscaleraGame;

class EscaleraGameTest : public ::testing::Test {
protected:
    float bar() { return g.driver.component<Image>("Canvas/StatusCard/ProgressBar/LoadingBar")->fillAmount(); }
    std::string clue() { return g.driver.text("Canvas/ClueCard/TextQuestion"); }
    // Rung 1 solved with one swap (A A P T into T A P A), so that rung 2 is being played.
    void openOnRungTwo() {
        g.openLadder(1);
        g.drag(1, 4, 1, 1);
        ASSERT_EQ(g.labels(2), "--L--");
    }
    EscaleraGame g;
};

TEST_F(EscaleraGameTest, TheFirstRungIsDealtInAlphabeticalOrderAndTheOthersAreLocked) {
    g.openLadder(1);
    EXPECT_EQ(g.labels(1), "AAPT");
    EXPECT_EQ(clue(), "Pista-tapa");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/Badge/TextNivell"), "1");
    EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextScore"), "0");
    for (int k = 2; k <= 6; ++k) {
        EXPECT_EQ(g.labels(k), "") << "row " << k << " has no tiles yet";
        for (DropZone* z : g.row(k)->zones()) EXPECT_FALSE(z->isOn()) << "row " << k;
    }
    for (DropZone* z : g.row(1)->zones()) EXPECT_TRUE(z->isOn());
}

// Drops on the rung being played: a tile swaps with the one it lands on; anywhere else it goes home.
TEST_F(EscaleraGameTest, ADropOnTheRowSwapsAndAnyOtherDropReturnsTheTile) {
    const struct {
        const char* name;
        int from;
        std::string to;
        const char* row1;
    } cases[] = {
        {"onto another tile of the row", 3, EscaleraGame::zone(1, 1), "PAAT"},
        {"onto a neighbour", 2, EscaleraGame::zone(1, 3), "APAT"},
        {"outside every zone", 2, "Canvas/ClueCard", "AAPT"},
        {"onto a row not dealt yet", 1, EscaleraGame::zone(2, 1), "AAPT"},
        {"onto the score", 4, "Canvas/StatusCard", "AAPT"},
    };
    for (const auto& c : cases) {
        g.openLadder(1);
        EXPECT_TRUE(g.drag(1, c.from, c.to)) << c.name;
        EXPECT_EQ(g.labels(1), c.row1) << c.name;
        EXPECT_EQ(g.labels(2), "") << c.name;
        for (Draggable* t : g.row(1)->tiles()) {
            ASSERT_NE(t, nullptr) << c.name << ": every zone holds its tile";
            EXPECT_TRUE(t->isEnabled()) << c.name;
            EXPECT_EQ(t->rect().scale.x, 1.0f) << c.name << ": the tile is back to its size";
        }
        EXPECT_EQ(CanvasGameEscalera::puntuation, 0) << c.name;
    }
}

TEST_F(EscaleraGameTest, WhileDraggedATileFollowsThePointerAboveTheRows) {
    g.openLadder(1);
    Draggable* t = g.tile(1, 2);
    ASSERT_TRUE(g.driver.pointerDown(EscaleraGame::zone(1, 2)));
    const Vec2 target = g.driver.screenPointOf(*g.driver.find("Canvas/ClueCard"));
    g.driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerMove, target));
    g.driver.advanceFrames(1);
    EXPECT_TRUE(t->isDragging());
    EXPECT_EQ(t->zone(), nullptr) << "it has left its zone";
    EXPECT_EQ(g.labels(1), "APT") << "the other tiles stay put";
    EXPECT_FALSE(g.driver.world().events().raycast(t->rect().worldPosition()) == &t->gameObject())
        << "the pointer reaches what lies under the tile";
    g.driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerUp, target));
    g.driver.advanceFrames(2);
    EXPECT_FALSE(t->isDragging());
    EXPECT_EQ(t->zone(), g.row(1)->zones()[1]);
    EXPECT_EQ(g.labels(1), "AAPT");
}

// Drops that carry a letter of the solved row down into the rung being played.
TEST_F(EscaleraGameTest, CarriedLettersFillBlanksOnceEachAndChangeNothingElse) {
    const struct {
        const char* name;
        std::vector<std::array<int, 4>> drags;  // from row, place, to row, place
        const char* row1;
        const char* spent1;
        const char* row2;
    } cases[] = {
        {"a letter fills a blank and its source is spent", {{1, 3, 2, 1}}, "TAPA", "..x.", "P-L--"},
        {"a spent letter cannot be dragged again", {{1, 3, 2, 1}, {1, 3, 2, 2}}, "TAPA", "..x.", "P-L--"},
        {"onto a letter already there: nothing visible changes", {{1, 1, 2, 3}}, "TAPA", "....", "--L--"},
        {"and the source stays usable", {{1, 1, 2, 3}, {1, 1, 2, 4}}, "TAPA", "x...", "--LT-"},
        {"released outside every zone", {{1, 2, 0, 0}}, "TAPA", "....", "--L--"},
        {"onto another zone of the solved row", {{1, 2, 1, 4}}, "TAPA", "....", "--L--"},
        {"a tile of the current row cannot go up", {{2, 3, 1, 1}}, "TAPA", "....", "--L--"},
        {"a filled blank swaps within its row", {{1, 3, 2, 1}, {2, 1, 2, 2}}, "TAPA", "..x.", "-PL--"},
    };
    for (const auto& c : cases) {
        openOnRungTwo();
        for (const auto& d : c.drags) {
            if (d[2] == 0) g.drag(d[0], d[1], "Canvas/ClueCard");
            else g.drag(d[0], d[1], d[2], d[3]);
        }
        EXPECT_EQ(g.labels(1), c.row1) << c.name;
        EXPECT_EQ(g.spent(1), c.spent1) << c.name;
        EXPECT_EQ(g.labels(2), c.row2) << c.name;
        EXPECT_EQ(CanvasGameEscalera::puntuation, 1) << c.name;
        EXPECT_EQ(g.labels(3), "") << c.name;
    }
}

// A tap on a letter of the solved row drops it into the first blank; other taps change nothing.
TEST_F(EscaleraGameTest, ATappedLetterAboveDropsIntoTheFirstBlank) {
    const struct {
        const char* name;
        std::vector<std::array<int, 2>> taps;  // row, place
        const char* row2;
        const char* spent1;
    } cases[] = {
        {"one letter", {{1, 3}}, "P-L--", "..x."},
        {"letters fill the blanks from the left", {{1, 3}, {1, 2}, {1, 1}}, "PALT-", "xxx."},
        {"a spent letter stays spent", {{1, 3}, {1, 3}}, "P-L--", "..x."},
        {"a tile of the current row stays", {{2, 3}}, "--L--", "...."},
    };
    for (const auto& c : cases) {
        openOnRungTwo();
        for (const auto& t : c.taps) ASSERT_TRUE(g.driver.click(EscaleraGame::zone(t[0], t[1]))) << c.name;
        EXPECT_EQ(g.labels(2), c.row2) << c.name;
        EXPECT_EQ(g.spent(1), c.spent1) << c.name;
    }
    // The rung is solved by taps alone.
    openOnRungTwo();
    for (int place : {3, 2, 1, 4}) g.driver.click(EscaleraGame::zone(1, place));
    EXPECT_TRUE(g.row(2)->isSolved()) << g.labels(2);
}

// From the keyboard the ring reaches the free letters of the solved row (by Tab and by the
// arrows), each said by its letter, and Enter or Space drops the ringed one into the first blank,
// as a tap does. Spent letters, blanks and the rung's own tiles are out of reach; once the rung
// is solved no letter above is.
TEST_F(EscaleraGameTest, TheKeyboardReachesTheFreeLettersAboveAndDropsThem) {
    openOnRungTwo();
    g.driver.advanceFrames(1);
    KeyboardFocus& focus = g.driver.world().events().keyboard();
    auto reachable = [&] {
        std::string out;  // "row.place" of every tile in reach, in Tab order
        for (GameObject* o : focus.controls()) {
            for (int k = 1; k <= 2; ++k) {
                for (int p = 1; p <= static_cast<int>(g.row(k)->tiles().size()); ++p) {
                    if (&g.tile(k, p)->gameObject() == o) out += std::to_string(k) + "." + std::to_string(p) + " ";
                }
            }
        }
        return out;
    };
    // Tabs the ring onto a tile of the row above and works it with a key.
    auto work = [&](int place, Key key) {
        GameObject* target = &g.tile(1, place)->gameObject();
        for (int i = 0; i < 40 && focus.ringed() != target; ++i) g.driver.pressKey(Key::Tab);
        ASSERT_EQ(focus.ringed(), target) << "Tab never reached letter " << place;
        EXPECT_EQ(SelfVoicing::labelOf(*target), g.tile(1, place)->getLetter());
        g.driver.pressKey(key);
        g.driver.advanceFrames(1);
    };
    EXPECT_EQ(reachable(), "1.1 1.2 1.3 1.4 ");
    work(3, Key::Enter);
    EXPECT_EQ(g.labels(2), "P-L--");
    EXPECT_EQ(g.spent(1), "..x.");
    EXPECT_EQ(reachable(), "1.1 1.2 1.4 ") << "a spent letter is out of reach";
    work(2, Key::Space);
    EXPECT_EQ(g.labels(2), "PAL--");
    // The arrows reach them too: Left from the last letter goes to the first.
    focus.focus(&g.tile(1, 4)->gameObject());
    g.driver.pressKey(Key::Left);
    EXPECT_EQ(focus.ringed(), &g.tile(1, 1)->gameObject());
    work(1, Key::Enter);
    work(4, Key::Enter);
    EXPECT_TRUE(g.row(2)->isSolved()) << g.labels(2);
    EXPECT_EQ(reachable().find("1."), std::string::npos) << reachable();
}

// A whole ladder with the mouse: each rung scores once, the next is dealt with its added letter
// in place, and the 9-letter rung opens the results a second later.
TEST_F(EscaleraGameTest, ALadderSolvedByDragsScoresEachRungOnceAndOpensTheResults) {
    const char* dealt[] = {"AAPT", "--L--", "---E--", "---N---", "-------R", "--------E"};
    g.openLadder(1);
    for (int k = 1; k <= 6; ++k) {
        ASSERT_EQ(g.labels(k), dealt[k - 1]) << "rung " << k;
        EXPECT_EQ(clue(), std::string("Pista-") + test::kLadderES[static_cast<size_t>(k - 1)].answer) << k;
        g.solveByDrags(k);
        EXPECT_EQ(g.labels(k), test::kLadderWords[static_cast<size_t>(k - 1)]) << "rung " << k;
        EXPECT_TRUE(g.row(k)->isSolved()) << "rung " << k;
        EXPECT_EQ(CanvasGameEscalera::puntuation, k);
        EXPECT_EQ(g.driver.text("Canvas/StatusCard/TextScore"), std::to_string(k));
        EXPECT_FLOAT_EQ(bar(), static_cast<float>(k) / 6.0f);
        for (DropZone* z : g.row(k)->zones()) EXPECT_FALSE(z->isOn()) << "a solved row takes no drops";
    }
    EXPECT_TRUE(g.game()->isGameOver);
    g.driver.advanceSeconds(0.9);
    EXPECT_EQ(g.scene(), "EscaleraGameScene");
    g.driver.advanceSeconds(0.2);
    EXPECT_EQ(g.scene(), "EscaleraFinishScene");
    EXPECT_EQ(CanvasGameEscalera::puntuation, 6);
}

// On a desktop the keyboard plays too: the letters of the word, typed in order.
TEST_F(EscaleraGameTest, TypedLettersBuildTheRungFromTheLettersAtHand) {
    const struct {
        const char* name;
        int rung;  // the rung typed on (1 or 2)
        const char* typed;
        const char* row;
        const char* spentAbove;
        int cursor;
    } cases[] = {
        {"the first rung is reordered", 1, "pat", "PATA", "", 3},
        {"a letter not in the row is refused", 1, "px", "PAAT", "", 1},
        {"accents and case do not matter", 1, "PÁ", "PAAT", "", 2},
        {"letters come down from the row above", 2, "pa", "PAL--", ".xx.", 2},
        {"the letter already in place is stepped over", 2, "pal", "PAL--", ".xx.", 3},
        {"a letter the row above lacks is refused", 2, "pz", "P-L--", "..x.", 1},
    };
    for (const auto& c : cases) {
        if (c.rung == 1) g.openLadder(1);
        else openOnRungTwo();
        g.driver.type(c.typed);
        EXPECT_EQ(g.labels(c.rung), c.row) << c.name;
        if (c.rung == 2) {
            EXPECT_EQ(g.spent(1), c.spentAbove) << c.name;
        }
        EXPECT_EQ(g.game()->cursor(), c.cursor) << c.name;
        EXPECT_EQ(CanvasGameEscalera::puntuation, c.rung - 1) << c.name << ": not solved yet";
    }
}

TEST_F(EscaleraGameTest, BackspaceGivesACarriedLetterBackToTheRowAbove) {
    openOnRungTwo();
    g.driver.type("pa");
    ASSERT_EQ(g.labels(2), "PAL--");
    ASSERT_EQ(g.spent(1), ".xx.");
    g.driver.pressKey(Key::Backspace);
    EXPECT_EQ(g.labels(2), "P-L--");
    EXPECT_EQ(g.spent(1), "..x.") << "the A is usable again";
    g.driver.pressKey(Key::Backspace);
    EXPECT_EQ(g.labels(2), "--L--");
    EXPECT_EQ(g.spent(1), "....");
    EXPECT_EQ(g.game()->cursor(), 0);
    // A letter dragged down is taken back too, the last one first.
    g.drag(1, 1, 2, 4);
    g.drag(1, 2, 2, 5);
    ASSERT_EQ(g.labels(2), "--LTA");
    g.driver.pressKey(Key::Backspace);
    EXPECT_EQ(g.labels(2), "--LT-");
    EXPECT_EQ(g.labels(1), "TAPA");
    EXPECT_EQ(g.spent(1), "x...");
}

// Typing a whole ladder, each word in full, as a player at a keyboard does: a word right before
// its last given letters are typed leaves those letters to itself, not to the next rung.
TEST_F(EscaleraGameTest, ALadderTypedWordByWordIsSolved) {
    g.openLadder(1);
    for (int k = 1; k <= 6; ++k) {
        g.driver.type(utf8::toLower(test::kLadderWords[static_cast<size_t>(k - 1)]));
        EXPECT_TRUE(g.row(k)->isSolved()) << "rung " << k << ": " << g.labels(k);
        if (k < 6) {
            EXPECT_EQ(g.game()->cursor(), 0) << "rung " << k + 1 << " starts at its first place";
        }
    }
    EXPECT_EQ(CanvasGameEscalera::puntuation, 6);
    g.driver.advanceSeconds(1.1);
    EXPECT_EQ(g.scene(), "EscaleraFinishScene");
}

TEST_F(EscaleraGameTest, HelpRevealsLettersForCoinsButNeverSolvesTheRung) {
    g.openLadder(1);
    std::u32string last;
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(g.driver.click("Canvas/Buttons/ButtonHelp"));
        EXPECT_EQ(CoinsHelper::getCoins(), 100 - 10 * i);
        const std::u32string mask = g.game()->mascaraAjuda();
        ASSERT_EQ(mask.size(), 4u);
        EXPECT_EQ(std::count(mask.begin(), mask.end(), U'_'), 4 - i) << "one more letter each time";
        last = mask;
    }
    EXPECT_EQ(utf8::encode(last), "TAPA");
    EXPECT_EQ(g.driver.text("Canvas/TextAjuda"), "T A P A");
    EXPECT_FALSE(g.row(1)->isSolved()) << "the tiles must still be put in order";
    g.driver.click("Canvas/Buttons/ButtonHelp");
    EXPECT_EQ(CoinsHelper::getCoins(), 60) << "a complete mask costs nothing more";

    g.drag(1, 4, 1, 1);
    EXPECT_EQ(g.driver.text("Canvas/TextAjuda"), "") << "a solved rung clears the mask";
    EXPECT_TRUE(g.game()->mascaraAjuda().empty());
}

TEST_F(EscaleraGameTest, HelpShowsTheWordAsStoredWithItsAccent) {
    g.openLadder(1);
    for (int k = 1; k <= 5; ++k) g.solveByDrags(k);
    CoinsHelper::saveCoins(500);
    for (int i = 0; i < 9; ++i) g.driver.click("Canvas/Buttons/ButtonHelp");
    EXPECT_EQ(utf8::encode(g.game()->mascaraAjuda()), "PLANTEARÉ");
}

TEST_F(EscaleraGameTest, HelpWithoutEnoughCoinsSaysSoAndChargesNothing) {
    CoinsHelper::saveCoins(9);
    g.openLadder(1);
    g.driver.click("Canvas/Buttons/ButtonHelp");
    EXPECT_EQ(CoinsHelper::getCoins(), 9);
    EXPECT_TRUE(g.game()->mascaraAjuda().empty());
    GameObject* toast = g.driver.world().findWithTag("Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(g.driver.text(toast->path()), Idioma::getText("no_coins"));
}

// A key without a word (a ladder whose content is still to come) says so instead of failing.
TEST_F(EscaleraGameTest, ALadderWithoutItsWordsSaysSoAndSellsNoHelp) {
    for (int tema : {2, 0, 161}) {
        g.openLadder(tema);
        EXPECT_TRUE(g.game()->isSenseParaula()) << tema;
        EXPECT_EQ(clue(), Idioma::getText("ladder_not_ready")) << tema;
        EXPECT_EQ(g.labels(1), "") << tema;
        g.driver.click("Canvas/Buttons/ButtonHelp");
        EXPECT_EQ(CoinsHelper::getCoins(), 100) << tema;
        g.driver.type("abc");
        EXPECT_EQ(g.scene(), "EscaleraGameScene") << tema;
    }
    g.driver.pressKey(Key::Back);
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "EscaleraSelectLevel");
}

TEST_F(EscaleraGameTest, TheClueIsReadAloudWhenSoundIsOn) {
    TextToSpeechQuira::saveSound(true);
    g.openLadder(1);
    EXPECT_EQ(TextToSpeechQuira::lastSpoken(), "Pista-tapa");
    g.drag(1, 4, 1, 1);
    EXPECT_EQ(TextToSpeechQuira::lastSpoken(), "Pista-palta") << "each rung's clue as it is dealt";
    ASSERT_TRUE(g.driver.click("Canvas/Buttons/ButtonSound"));
    EXPECT_FALSE(TextToSpeechQuira::isSound());
    EXPECT_EQ(g.driver.component<Image>("Canvas/Buttons/ButtonSound/ImageSO")->sprite(), "icon_sound_off");
}

TEST_F(EscaleraGameTest, GoingBackLeavesTheLadderWithoutResults) {
    g.openLadder(1);
    g.drag(1, 4, 1, 1);
    g.driver.pressKey(Key::Back);
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "EscaleraSelectLevel");
}

}  // namespace
}  // namespace letrario
