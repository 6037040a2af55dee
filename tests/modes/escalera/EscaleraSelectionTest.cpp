/*
 * Drives the ladder list on a headless game and reads the outcome back from labels, sprites, the
 * scroll position and the saved settings. Each test starts from a fresh EscaleraGame in Spanish,
 * and the bests it needs are stored before openList() loads the scene that shows them. After a
 * load or an input the tests let frames pass before they check what followed. The focus, the
 * scroll position and the bar are checked together, since moving one has to carry the others
 * along.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "modes/escalera/ButtonEscaleraTemaPref.h"
#include "modes/escalera/CanvasEscaleraTemes.h"
#include "modes/escalera/EscaleraTestSupport.h"
#include "progress/GamePrefs.h"

namespace letrario {
namespace {

using test::EscaleraGame;

constexpr const char* kEscalera = GamePrefs::ESCALERA_BEST_SCORE_SAVED;

class EscaleraSelectionTest : public ::testing::Test {
protected:
    CanvasEscaleraTemes* list() { return g.driver.world().findComponent<CanvasEscaleraTemes>(); }
    ScrollView* scroll() { return g.driver.component<ScrollView>("Canvas/List"); }
    // The top of the list's bar, in layout units; NaN when no bar is drawn.
    float barTop() {
        // A missing bar gives NaN, and a comparison with NaN is false, so EXPECT_LT(barTop(), top)
        // fails instead of passing by accident if the bar disappears. World y grows upwards: a
        // smaller value means a lower bar.
        Vec2 min, max;
        return scroll()->scrollbarRect(min, max) ? max.y : std::numeric_limits<float>::quiet_NaN();
    }
    void openList() {
        g.driver.loadScene("EscaleraSelectLevel");
        g.driver.advanceFrames(3);
    }
    std::string button(int tema) { return "Canvas/List/Content/ButtonEscalera" + std::to_string(tema); }
    // The button lies wholly inside the list's visible part.
    bool inSight(int tema) {
        const RectTransform& v = g.driver.find("Canvas/List")->rect();
        const RectTransform& b = g.driver.find(button(tema))->rect();
        // Both rectangles are compared in world units, because their local ones have different
        // origins. Only top and bottom are checked, with half a unit of slack for rounding.
        return b.toWorld().apply(b.localMax()).y <= v.toWorld().apply(v.localMax()).y + 0.5f &&
               b.toWorld().apply(b.localMin()).y >= v.toWorld().apply(v.localMin()).y - 0.5f;
    }
    void wheel(float steps) {
        const Vec2 at = g.driver.screenPointOf(*g.driver.find("Canvas/List"));
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.position = at;
        e.wheel = {0, steps};
        // The pointer is moved over the list before the wheel event is queued, so the wheel turns
        // with the pointer already there. Negative steps scroll towards the end of the list.
        g.driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerMove, at));
        g.driver.backend().queue(e);
        g.driver.advanceFrames(2);
    }
    EscaleraGame g;
};

TEST_F(EscaleraSelectionTest, TheMainScreenOpensTheListOfEveryLadder) {
    g.driver.loadScene("MainScene");
    g.driver.advanceFrames(3);
    ASSERT_TRUE(g.driver.click("Canvas/Modes/ButtonEscalera"));
    g.driver.advanceFrames(3);
    ASSERT_EQ(g.scene(), "EscaleraSelectLevel");
    ASSERT_EQ(list()->buttons().size(), 160u);
    // First, second, middle and last stand for all 160. No best is stored and the bank has words
    // for ladder 1 alone, so being open depends on neither.
    for (int tema : {1, 2, 80, 160}) {
        EXPECT_EQ(g.driver.text(button(tema) + "/TextNumero"), std::to_string(tema));
        EXPECT_EQ(g.driver.text(button(tema) + "/TextBestScore"), "0");
        EXPECT_FALSE(g.driver.isActive(button(tema) + "/ImageCandau")) << "every ladder is open";
    }
    EXPECT_EQ(g.driver.text("Canvas/Header/TotalBadge/TextTotal"), "0");
}

// Bests are kept per language; a complete ladder shows a full star.
TEST_F(EscaleraSelectionTest, EachLanguageShowsItsOwnBestsAndTotal) {
    GamePrefs::saveBestScore(kEscalera, "es", 3, 6);
    GamePrefs::saveBestScore(kEscalera, "es", 10, 4);
    GamePrefs::saveBestScore(kEscalera, "ca", 160, 6);
    const struct {
        const char* language;
        int total;
        int full;  // the ladder showing a full star
    } cases[] = {{"es", 10, 3}, {"ca", 6, 160}, {"en", 0, 0}};
    // Spanish adds up to 6 + 4 = 10, but the 4 on ladder 10 leaves its star empty, as a full one
    // takes 6. The total is static, so going from 10 to 6 to 0 also shows that it is worked out
    // afresh at each opening.
    for (const auto& c : cases) {
        g.setLanguage(c.language);
        openList();
        EXPECT_EQ(g.driver.text("Canvas/Header/TotalBadge/TextTotal"), std::to_string(c.total)) << c.language;
        EXPECT_EQ(CanvasEscaleraTemes::totalEncerts, c.total) << c.language;
        for (int tema : {3, 10, 160}) {
            const bool full = tema == c.full;
            EXPECT_EQ(g.driver.component<Image>(button(tema) + "/Star")->sprite(), full ? "star" : "star_empty")
                << c.language << " ladder " << tema;
        }
    }
    g.setLanguage("es");
    openList();
    EXPECT_EQ(g.driver.text(button(10) + "/TextBestScore"), "4");
}

TEST_F(EscaleraSelectionTest, ATapStoresTheLadderAndOpensIt) {
    openList();
    // Ladder 1 is the one with words here, so its first row can be read: the letters of TAPA in
    // alphabetical order.
    ASSERT_TRUE(g.driver.click(button(1)));
    g.driver.advanceFrames(3);
    EXPECT_EQ(g.scene(), "EscaleraGameScene");
    EXPECT_EQ(g.driver.settings().getInt("temaRoscos", 0), 1);
    EXPECT_EQ(g.labels(1), "AAPT");
}

// The list opens where the player left off: at the first ladder not complete.
TEST_F(EscaleraSelectionTest, TheListOpensOnTheFirstLadderNotComplete) {
    // Ladders 1 to 40 have all 6 rungs and 41 has 3, so the focus belongs on 41, the one begun,
    // and not on 42, which has no score.
    for (int tema = 1; tema <= 40; ++tema) GamePrefs::saveBestScore(kEscalera, "es", tema, 6);
    GamePrefs::saveBestScore(kEscalera, "es", 41, 3);
    openList();
    EXPECT_EQ(list()->focus(), 41);
    EXPECT_TRUE(inSight(41));
    EXPECT_FALSE(inSight(1));
    EXPECT_FALSE(list()->isFocusShown()) << "no focus ring until a key is used";
}

TEST_F(EscaleraSelectionTest, ArrowKeysMoveAVisibleFocusThatTheListFollows) {
    openList();
    g.driver.pressKey(Key::Down);
    EXPECT_TRUE(list()->isFocusShown());
    EXPECT_EQ(list()->focus(), 1) << "the first key shows where the focus is";
    EXPECT_EQ(g.driver.world().events().keyboard().ringed(), g.driver.find(button(1)));
    // The rows hold five buttons, so Down goes from 1 to 6. Up and Left at 1 and Right at 160 stay
    // put instead of wrapping. The last step has to be End, because the checks after the loop
    // expect ladder 160.
    const struct {
        Key key;
        int focus;
    } steps[] = {{Key::Down, 6}, {Key::Right, 7}, {Key::Left, 6}, {Key::Up, 1}, {Key::Up, 1},
                 {Key::Left, 1}, {Key::End, 160}, {Key::Right, 160}, {Key::Home, 1}, {Key::End, 160}};
    for (const auto& s : steps) {
        g.driver.pressKey(s.key);
        g.driver.advanceFrames(1);
        EXPECT_EQ(list()->focus(), s.focus);
        EXPECT_TRUE(inSight(s.focus)) << s.focus;
    }
    EXPECT_EQ(g.driver.world().events().keyboard().ringed(), g.driver.find(button(160)));
    EXPECT_NEAR(scroll()->verticalNormalizedPosition(), 0.0f, 0.01f) << "the list is at its bottom";
    g.driver.pressKey(Key::Enter);
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "EscaleraGameScene");
    EXPECT_EQ(g.driver.settings().getInt("temaRoscos", 0), 160);
}

// The list shows that it scrolls (its bar moves with it); the wheel and drags scroll it, while
// the arrows belong to the focus.
TEST_F(EscaleraSelectionTest, TheWheelAndDragsScrollTheListAndItsBarFollows) {
    openList();
    ASSERT_TRUE(scroll()->canScroll());
    const float top = barTop();
    ASSERT_FALSE(std::isnan(top)) << "160 ladders are more than a screenful: the bar shows";
    wheel(-3);
    const float afterWheel = scroll()->verticalNormalizedPosition();
    EXPECT_LT(afterWheel, 1.0f);
    EXPECT_LT(barTop(), top) << "the bar goes down with the list";
    // Button 16 starts the fourth row, straight below button 1, so the drag runs upwards over
    // three rows.
    ASSERT_TRUE(g.driver.drag(button(16), button(1)));
    EXPECT_LT(scroll()->verticalNormalizedPosition(), afterWheel) << "a drag upwards shows what lies below";
    EXPECT_EQ(g.scene(), "EscaleraSelectLevel") << "a drag opens no ladder";
}

}  // namespace
}  // namespace letrario
