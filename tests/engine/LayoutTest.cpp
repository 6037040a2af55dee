/*
 * Builds small trees of rectangles, lets the world lay them out and compares corners, sizes and
 * positions with numbers worked out by hand. Tests set the rect fields and layout components
 * first, then run layout() or a frame, and read the results after that. Layout space has y growing
 * upwards, on a canvas of 720 x 1280 unless the window is resized, so a panel left at its defaults
 * is centred on (360, 640). Later tests add drawing, scrolling, reparenting and text that shrinks
 * to its box.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Camera.h"
#include "engine/ContentSizeFitter.h"
#include "engine/EngineContext.h"
#include "engine/Image.h"
#include "engine/EngineTestSupport.h"
#include "engine/GridLayout.h"
#include "engine/LayoutElement.h"
#include "engine/LinearLayout.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace letrario {
namespace {

// Bottom-left and top-right corners of an object in layout space.
struct Box {
    Vec2 min, max;
};
// Maps the two local corners into layout space. They are the lower-left and upper-right ones just
// while nothing is rotated or mirrored; a quarter turn, for example, swaps their order along one
// axis.
Box boxOf(const GameObject& o) {
    const RectTransform& r = o.rect();
    return {r.toWorld().apply(r.localMin()), r.toWorld().apply(r.localMax())};
}

// Compares each edge within 0.01, which leaves room for float rounding. The text passed as what
// names the failing case.
void expectBox(const GameObject& o, Box want, const std::string& what) {
    const Box got = boxOf(o);
    EXPECT_NEAR(got.min.x, want.min.x, 0.01) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 0.01) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 0.01) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 0.01) << what;
}

class LayoutTest : public ::testing::Test {
protected:
    GameObject* panel(const std::string& name, GameObject* parent = nullptr) { return driver.world().createObject(name, parent); }
    HeadlessDriver driver{test::engineData()};
};

TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceARectangle) {
    // Worked through for the top-left row: the anchor is the parent's corner (100, 1000), the
    // offset (10, -20) puts the pivot at (110, 980), and a size of 100 x 50 hangs down from there
    // to y 930. With stretched anchors the size is added to the parent's: 400 - 40 = 360 wide and
    // 800 - 100 = 700 tall.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Box box;
    };
    // Inside a parent spanning (100, 200)-(500, 1000).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{250, 575}, {350, 625}}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {{110, 930}, {210, 980}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {{120, 250}, {480, 950}}},
        {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {{100, 920}, {500, 1000}}},
    };
    GameObject* parent = panel("Parent");
    // With anchors and pivot at the lower-left corner, anchoredPosition is simply where the
    // parent's own lower-left corner lies.
    parent->rect().anchorMin = parent->rect().anchorMax = {0, 0};
    parent->rect().pivot = {0, 0};
    parent->rect().anchoredPosition = {100, 200};
    parent->rect().sizeDelta = {400, 800};
    for (const auto& c : cases) {
        GameObject* o = panel(c.what, parent);
        RectTransform& r = o->rect();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.pos;
        r.sizeDelta = c.size;
        driver.world().layout();
        expectBox(*o, c.box, c.what);
    }
}

TEST_F(LayoutTest, ScaleAndRotationTurnAboutThePivot) {
    GameObject* o = panel("Turned");
    o->rect().sizeDelta = {100, 40};
    o->rect().scale = {2, 2};
    o->rect().rotation = 90;
    driver.world().layout();
    // 200 x 80 turned a quarter: 80 wide and 200 tall about the canvas centre (360, 640).
    const Vec2 a = o->rect().toWorld().apply(o->rect().localMin());
    const Vec2 b = o->rect().toWorld().apply(o->rect().localMax());
    // The turn changes which corner lies left or right, hence the absolute differences.
    EXPECT_NEAR(std::abs(a.x - b.x), 80, 0.01);
    EXPECT_NEAR(std::abs(a.y - b.y), 200, 0.01);
    EXPECT_NEAR((a.x + b.x) / 2, 360, 0.01);
    // These points tell the turned shape from the unturned one. The first is 90 above the centre,
    // within the half height of 100; the second is 80 to the side, beyond the half width of 40.
    // Without the rotation both answers would be reversed.
    EXPECT_TRUE(o->rect().containsWorldPoint({360, 730}));
    EXPECT_FALSE(o->rect().containsWorldPoint({440, 640}));
}

TEST_F(LayoutTest, VerticalLayoutStacksAndSharesTheRoom) {
    GameObject* list = panel("List");
    list->rect().sizeDelta = {300, 400};
    auto* layout = list->addComponent<LinearLayout>(true);
    layout->paddingTop = layout->paddingLeft = layout->paddingRight = layout->paddingBottom = 10;
    layout->spacing = 20;
    GameObject* fixed = panel("Fixed", list);
    fixed->addComponent<LayoutElement>()->preferredHeight = 100;
    fixed->getComponent<LayoutElement>()->flexibleHeight = 0;
    // With forced expansion off, spare height is shared out by flexibleHeight: 0 for Fixed, 1 for
    // Stretchy.
    layout->childForceExpandHeight = false;
    GameObject* stretchy = panel("Stretchy", list);
    stretchy->addComponent<LayoutElement>()->flexibleHeight = 1;
    panel("Hidden", list)->setActive(false);
    driver.world().layout();
    // The list spans x 210..510 and y 440..840; padding 10, spacing 20.
    expectBox(*fixed, {{220, 730}, {500, 830}}, "fixed");
    // Of the 380 inside the padding, 100 go to Fixed and 20 to the gap, which leaves 260: from 450
    // up to 710. The hidden child costs nothing, not even a second gap.
    expectBox(*stretchy, {{220, 450}, {500, 710}}, "flexible takes the rest");
}

TEST_F(LayoutTest, GridFillsRowsAndFitterSizesTheContent) {
    GameObject* grid = panel("Grid");
    grid->rect().anchorMin = grid->rect().anchorMax = {0, 1};
    grid->rect().pivot = {0, 1};
    // The height starts at 0 and is left to the fitter; the width is fixed and decides the number
    // of columns.
    grid->rect().sizeDelta = {350, 0};
    auto* g = grid->addComponent<GridLayout>();
    g->cellSize = {100, 50};
    g->spacing = {20, 10};
    grid->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(panel("Cell" + std::to_string(i), grid));
    driver.world().layout();
    driver.world().layout();  // the fitter reads the width the first pass gave
    // Three columns fit in 350; seven cells make three rows: 3 * 50 + 2 * 10 = 170 tall.
    EXPECT_NEAR(grid->rect().size().y, 170, 0.01);
    // Three columns need 3 * 100 + 2 * 20 = 340, a fourth would need 460. Cell i stands in column
    // i % 3 and row i / 3, counted down from the canvas top at 1280: cell 4 starts at x 120, with
    // its top at 1280 - 60 = 1220.
    expectBox(*cells[0], {{0, 1230}, {100, 1280}}, "first");
    expectBox(*cells[4], {{120, 1170}, {220, 1220}}, "second row, second column");
    expectBox(*cells[6], {{0, 1110}, {100, 1160}}, "third row");
}

TEST_F(LayoutTest, WindowOfAnotherShapeKeepsTheReferenceWhole) {
    struct Case {
        Vec2 window;
        float scale;
        Vec2 canvas;
    };
    const Case cases[] = {
        {{720, 1280}, 1, {720, 1280}},
        {{360, 640}, 0.5f, {720, 1280}},
        {{1080, 1280}, 1, {1080, 1280}},  // wider: more room across
        {{720, 1600}, 1, {720, 1600}},    // taller: more room along
    };
    for (const auto& c : cases) {
        driver.setWindowSize(c.window);
        driver.world().layout();
        // In these rows the scale is the smaller of width / 720 and height / 1280, and the canvas
        // is the window divided by it. For 1080 x 1280 that is min(1.5, 1) = 1, so the extra width
        // becomes room instead of enlargement.
        EXPECT_FLOAT_EQ(driver.world().screenFit().scale, c.scale);
        EXPECT_EQ(driver.world().screenFit().canvasSize(), c.canvas);
    }
}

TEST_F(LayoutTest, NothingIsDrawnInTheBandsBesideTheDesignedArea) {
    // A tall window: the camera keeps the designed shape in its middle, bands above and below.
    driver.setWindowSize({300, 1000});
    GameObject* cam = panel("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<Camera>();
    camera->backgroundColor = Color(0, 0, 1, 1);
    // A quarter of the 1000 rows is left free at each end, so the designed area covers rows 250 to
    // 750 of the picture.
    camera->setViewport(0, 0.25f, 1, 0.5f);
    // A panel hanging over the top edge of the designed area, as a menu put away does.
    GameObject* menu = panel("Menu");
    menu->rect().anchorMin = menu->rect().anchorMax = {0.5f, 1};
    // The pivot is in the middle, so half of the menu's height lies above the edge it is anchored
    // to.
    menu->rect().sizeDelta = {600, 600};
    menu->addComponent<Image>()->setColor(Color(1, 0, 0, 1));
    driver.advanceFrames(1);
    Bitmap picture;
    ASSERT_TRUE(driver.context().captureScreen(picture));
    // Picture rows count from the top: 260 is ten pixels inside the area and 240 ten above it. The
    // first channel is red, which the blue background lacks, so 0xff can come from the menu alone.
    EXPECT_EQ(picture.pixel(150, 260)[0], 0xff) << "inside the area, at its top edge: the menu";
    EXPECT_EQ(picture.pixel(150, 240)[0], 0) << "in the band above: nothing";
    EXPECT_EQ(picture.pixel(150, 100)[0], 0) << "high in the band: nothing";
}

TEST_F(LayoutTest, ScrollViewKeepsItsContentInBounds) {
    ASSERT_TRUE(driver.loadScene("Ladder"));
    GameObject* content = driver.find("Canvas/List/Content");
    for (int i = 0; i < 10; ++i) {
        GameObject* row = driver.world().createObject("Row" + std::to_string(i), content);
        row->addComponent<LayoutElement>()->preferredHeight = 60;
        row->addComponent<Text>()->setText("row");
    }
    driver.advanceFrames(2);
    auto* scroll = driver.component<ScrollView>("Canvas/List");
    // Ten rows of 60 make the content 600 tall.
    EXPECT_NEAR(content->rect().size().y, 600, 0.01);
    // Position 1 is the top of the content and 0 its end.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // More than the whole height of the content, so the position must stop at 0 and not run below
    // it.
    scroll->scrollBy({0, 1000});  // past the end
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.001);
    // Dragging upwards shows what lies below.
    scroll->setVerticalNormalizedPosition(1);
    driver.drag("Canvas/List/Content/Row4", "Canvas/List/Content/Row0");
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    // Rows scrolled out of the viewport are clipped away from the pointer.
    scroll->setVerticalNormalizedPosition(1);
    driver.advanceFrames(1);
    // Row9 is the last row and lies below the visible part while the list is at its top. The click
    // finds no target there and reports false.
    EXPECT_FALSE(driver.click("Canvas/List/Content/Row9"));
}

TEST_F(LayoutTest, MovingToAnotherParentKeepsThePlaceOnScreen) {
    GameObject* left = panel("Left");
    left->rect().anchoredPosition = {-200, 0};
    left->rect().scale = {2, 2};
    GameObject* right = panel("Right");
    right->rect().anchoredPosition = {200, 300};
    GameObject* tile = panel("Tile", left);
    tile->rect().anchoredPosition = {10, 20};
    driver.world().layout();
    // Left is centred on (160, 640) and doubles its children's offsets, so the tile stands at
    // (180, 680).
    const Vec2 before = tile->rect().worldPosition();
    tile->setParent(right);
    EXPECT_EQ(tile->parent(), right);
    EXPECT_EQ(right->child(0), tile);
    // Read before the next layout pass, so setParent must already leave the world position right.
    // The check after layout() then shows that the stored offset agrees: seen from Right's centre
    // at (560, 940), the same place is (-380, -260).
    EXPECT_NEAR(tile->rect().worldPosition().x, before.x, 0.01);
    EXPECT_NEAR(tile->rect().worldPosition().y, before.y, 0.01);
    EXPECT_NEAR(tile->rect().scale.x, 2, 0.01);  // it keeps its size on screen too
    driver.world().layout();
    EXPECT_NEAR(tile->rect().worldPosition().x, before.x, 0.01);
    // Order among siblings decides what is drawn on top.
    GameObject* other = panel("Other", right);
    other->setSiblingIndex(0);
    EXPECT_EQ(right->child(0), other);
    // Moving Other to the front of the list pushes the tile from index 0 to 1.
    EXPECT_EQ(tile->siblingIndex(), 1);
}

TEST_F(LayoutTest, TemplatesInALayoutGetTheirPreferredSizes) {
    ASSERT_TRUE(driver.loadScene("Ladder"));
    // Row: 500 wide, padding 10, spacing 10; tiles 80 x 80; the hidden one takes no room.
    expectBox(*driver.find("Canvas/Row/First"), {{120, 1090}, {200, 1170}}, "first");
    // The row starts at x 110, so First begins at 120 and ends at 200, and a gap of 10 puts Second
    // at 210.
    expectBox(*driver.find("Canvas/Row/Second"), {{210, 1090}, {290, 1170}}, "second");
    EXPECT_EQ(driver.find("Canvas/Row/First")->tag(), "Char");
}

// A label with best fit keeps its size while it fits and shrinks, never below its floor, when a
// longer word of another language would run out of its box.
TEST_F(LayoutTest, BestFitShrinksOnlyWhatWouldNotFit) {
    // The same long word appears with best fit on and off, and the same sentence in a low and a
    // tall box, so each pair differs in the one thing that decides whether the text shrinks.
    const struct {
        const char* text;
        bool bestFit;
        Vec2 box;
        bool shrinks;
    } cases[] = {
        {"Duel", true, {300, 60}, false},
        {"Buchstabenpaare", false, {300, 60}, false},
        {"Buchstabenpaare", true, {300, 60}, true},
        {"two lines of text that wrap", true, {300, 60}, true},
        {"two lines of text that wrap", true, {300, 200}, false},
    };
    GameObject* parent = panel("Parent");
    for (const auto& c : cases) {
        GameObject* o = panel(c.text, parent);
        o->rect().sizeDelta = c.box;
        auto* t = o->addComponent<Text>();
        t->setFontSize(40);
        t->setBold(true);
        t->setBestFit(c.bestFit);
        t->setText(c.text);
        driver.advanceFrames(1);
        EXPECT_EQ(t->drawnSize() < 40, c.shrinks) << c.text << " in " << c.box.x << "x" << c.box.y;
        // Just the shrunk texts are measured: with best fit off, the long word is allowed to run
        // out of its box.
        if (c.shrinks) {
            // Heights add up over the wrapped lines, while for the width the longest line counts.
            float height = 0, widest = 0;
            for (const auto& line : t->lines()) {
                height += line.height;
                widest = std::max(widest, line.width);
            }
            // Half a unit of slack allows for rounding in the text measurements.
            EXPECT_LE(widest, c.box.x + 0.5f) << c.text;
            EXPECT_LE(height, c.box.y + 0.5f) << c.text;
            EXPECT_GE(t->drawnSize(), 16) << c.text;
        }
    }
    GameObject* tiny = panel("tiny", parent);
    tiny->rect().sizeDelta = {20, 20};
    auto* t = tiny->addComponent<Text>();
    t->setBestFit(true);
    t->setText("Buchstabenpaare");
    driver.advanceFrames(1);
    EXPECT_EQ(t->drawnSize(), 16) << "no smaller than its floor, even when it still does not fit";
}

}  // namespace
}  // namespace letrario
