#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/ScrollView.h"
#include "engine/World.h"

namespace letrario {
namespace {

// Two lists with 40 units of empty gap between their rows (the lists themselves draw nothing,
// as the answer list of a results screen does not), and an input field below them.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.loadScene("Lists"));
        fill("Canvas/Main/Content", 12);
        fill("Canvas/Side/Content", 8);
        driver.advanceFrames(2);
        main = driver.component<ScrollView>("Canvas/Main");
        side = driver.component<ScrollView>("Canvas/Side");
        ASSERT_TRUE(main && side);
    }
    void fill(const std::string& path, int rows) {
        GameObject* content = driver.find(path);
        for (int i = 0; i < rows; ++i) {
            GameObject* row = driver.world().createObject("Row" + std::to_string(i), content);
            row->addComponent<LayoutElement>()->preferredHeight = 60;
            row->addComponent<Image>()->setRaycastTarget(false);
        }
    }
    // The window pixel in the middle of the gap below a row of a list.
    Vec2 gapBelow(const std::string& row) {
        GameObject* o = driver.find(row);
        const RectTransform& r = o->rect();
        const Vec2 bottom = r.toWorld().apply({0, r.localMin().y - 20});
        return driver.world().screenFit().toScreen(bottom);
    }
    void wheel(Vec2 pixel, float steps) {
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.position = pixel;
        e.wheel = {0, steps};
        driver.backend().queue(e);
        driver.advanceFrames(1);
    }
    void dragFrom(Vec2 pixel, Vec2 by) {
        driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerDown, pixel));
        driver.advanceFrames(1);
        for (int i = 1; i <= 4; ++i) {
            driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerMove, pixel + by * (i / 4.0f)));
            driver.advanceFrames(1);
        }
        driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerUp, pixel + by));
        driver.advanceFrames(1);
    }
    void hover(Vec2 pixel) {
        driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerMove, pixel));
        driver.advanceFrames(1);
    }

    HeadlessDriver driver{test::engineData()};
    ScrollView* main = nullptr;
    ScrollView* side = nullptr;
};

TEST_F(ScrollViewTest, WheelAndDragWorkAnywhereInTheListGapsIncluded) {
    // Nothing under the gap takes the pointer but the list itself.
    const Vec2 gap = gapBelow("Canvas/Main/Content/Row1");
    EXPECT_EQ(driver.world().events().raycast(driver.world().screenFit().toLayout(gap)), driver.find("Canvas/Main"));

    wheel(gap, -1);  // one step down
    const float afterOne = main->verticalNormalizedPosition();
    EXPECT_LT(afterOne, 1);
    wheel(gap, -1);  // and it keeps going
    EXPECT_LT(main->verticalNormalizedPosition(), afterOne);
    for (int i = 0; i < 30; ++i) wheel(gap, -1);
    EXPECT_FLOAT_EQ(main->verticalNormalizedPosition(), 0);
    wheel(gap, 3);
    EXPECT_GT(main->verticalNormalizedPosition(), 0);

    main->setVerticalNormalizedPosition(1);
    driver.advanceFrames(1);
    dragFrom(gapBelow("Canvas/Main/Content/Row3"), {0, -200});  // upwards on screen
    EXPECT_LT(main->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(side->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ArrowKeysScrollTheListUnderThePointerOrElseTheLargest) {
    struct Case {
        const char* what;
        bool pointerOnSide;
        Key key;
        float mainWanted, sideWanted;  // normalized positions afterwards, -1 for "moved down a little"
    };
    const Case cases[] = {
        {"down, pointer elsewhere: the larger list", false, Key::Down, -1, 1},
        {"end, pointer elsewhere: the larger list's bottom", false, Key::End, 0, 1},
        {"down, pointer on the side list", true, Key::Down, 1, -1},
        {"end, pointer on the side list", true, Key::End, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        main->setVerticalNormalizedPosition(1);
        side->setVerticalNormalizedPosition(1);
        driver.advanceFrames(1);
        hover(c.pointerOnSide ? gapBelow("Canvas/Side/Content/Row0") : driver.screenPointOf(*driver.find("Canvas/Field")));
        driver.pressKey(c.key);
        auto check = [](float got, float wanted) {
            if (wanted < 0) {
                EXPECT_LT(got, 1);
                EXPECT_GT(got, 0);
            } else {
                EXPECT_FLOAT_EQ(got, wanted);
            }
        };
        check(main->verticalNormalizedPosition(), c.mainWanted);
        check(side->verticalNormalizedPosition(), c.sideWanted);
    }
    // Up and Home come back.
    hover(driver.screenPointOf(*driver.find("Canvas/Field")));
    main->setVerticalNormalizedPosition(0);
    driver.pressKey(Key::Up);
    EXPECT_GT(main->verticalNormalizedPosition(), 0);
    driver.pressKey(Key::Home);
    EXPECT_FLOAT_EQ(main->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ArrowKeysBelongToAFocusedInputField) {
    ASSERT_TRUE(driver.click("Canvas/Field"));
    driver.pressKey(Key::End);
    EXPECT_FLOAT_EQ(main->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ABarShowsHowMuchMoreThereIsAndOnlyWhenThereIsMore) {
    Vec2 topMin, topMax, endMin, endMax;
    ASSERT_TRUE(main->scrollbarRect(topMin, topMax));
    const RectTransform& v = driver.find("Canvas/Main")->rect();
    const Vec2 vMin = v.toWorld().apply(v.localMin()), vMax = v.toWorld().apply(v.localMax());
    // Along the right edge, at the top, as long as the visible share of the content.
    EXPECT_GT(topMin.x, vMax.x - 20);
    EXPECT_LE(topMax.x, vMax.x);
    EXPECT_NEAR(topMax.y, vMax.y, 0.01);
    const float content = 12 * 60 + 11 * 40;
    EXPECT_NEAR(topMax.y - topMin.y, 500 * 500 / content, 0.5);
    main->setVerticalNormalizedPosition(0);
    ASSERT_TRUE(main->scrollbarRect(endMin, endMax));
    EXPECT_NEAR(endMin.y, vMin.y, 0.01);

    // The bar is drawn over the rows, in the bar's colour.
    driver.advanceFrames(1);
    const auto& frame = driver.backend().lastFrame().commands;
    bool drawn = false;
    for (const auto& c : frame) drawn = drawn || (c.kind == DrawCommand::Kind::Rect && c.color == main->scrollbarColor);
    EXPECT_TRUE(drawn);

    // Content that fits has no bar; neither has a list that asks for none.
    for (int i = 3; i < 8; ++i) driver.world().destroy(driver.find("Canvas/Side/Content/Row" + std::to_string(i)));
    driver.advanceFrames(2);
    EXPECT_FALSE(side->canScroll());
    EXPECT_FALSE(side->scrollbarRect(endMin, endMax));
    main->showScrollbar = false;
    EXPECT_FALSE(main->scrollbarRect(endMin, endMax));
}

}  // namespace
}  // namespace letrario
