/*
 * Checks three visual helpers against fixed tables: colour text parsing, a damped motion step and
 * the fitting of a designed aspect ratio into a screen. The motion test feeds each result and the
 * velocity back into the next step, so its rows depend on their order; the other tables have
 * independent rows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/ColorUtil.h"
#include "shell/MotionHelpers.h"

namespace letrario {
namespace {

TEST(ColorUtilTest, HexTextsBecomeColours) {
    // Eight digits carry their own alpha, while a seventh digit alone is ignored: CDDC391 gives
    // the same colour as CDDC39, with alpha 255.
    const struct {
        const char* hex;
        int r, g, b, a;
    } cases[] = {
        {"FF7676", 255, 118, 118, 255}, {"e57373", 229, 115, 115, 255}, {"#FFFFFF77", 255, 255, 255, 0x77},
        {"FFFFFFCC", 255, 255, 255, 0xCC}, {"0xCDDC39", 205, 220, 57, 255}, {"CDDC391", 205, 220, 57, 255},
        {"#ZZ0000", 0, 0, 0, 255},  // a damaged digit reads as 0
        {"", 0, 0, 0, 255},
    };
    for (const auto& c : cases) {
        Color got = ColorUtil::hexToColor(c.hex);
        EXPECT_NEAR(got.r * 255, c.r, 0.01) << c.hex;
        EXPECT_NEAR(got.g * 255, c.g, 0.01) << c.hex;
        EXPECT_NEAR(got.b * 255, c.b, 0.01) << c.hex;
        EXPECT_NEAR(got.a * 255, c.a, 0.01) << c.hex;
    }
    EXPECT_EQ(ColorUtil::colorToHex(255, 118, 118, 0), "FF7676");
}

// Worked values of the critically damped step (computed independently of this code).
TEST(SmoothDampTest, FollowsTheWorkedValues) {
    Vec2 v{0, 0};
    Vec2 p{0, 0};
    const float expected[][2] = {{0.0294714f, 2.9542307f}, {0.1134027f, 5.4546744f}, {0.2432547f, 7.5536093f}};
    for (const auto& e : expected) {
        p = smoothDamp(p, {10, 0}, v, 0.5f, 1e30f, 0.02f);
        EXPECT_NEAR(p.x, e[0], 1e-5);
        EXPECT_NEAR(v.x, e[1], 1e-4);
        EXPECT_FLOAT_EQ(p.y, 0);
    }
    // A speed limit of 2 over a smoothing time of 0.5 makes the distance count as 1 instead of 10,
    // so the step is a tenth of the first one above.
    Vec2 limited{0, 0};
    EXPECT_NEAR(smoothDamp({0, 0}, {10, 0}, limited, 0.5f, 2.0f, 0.02f).x, 0.0029471f, 1e-6) << "speed limit";
    Vec2 fast{50, 0};
    EXPECT_EQ(smoothDamp({9.99f, 0}, {10, 0}, fast, 0.5f, 1e30f, 0.02f), (Vec2{10, 0})) << "never overshoots";
    EXPECT_EQ(fast, (Vec2{0, 0}));
}

TEST(AspectUtilityTest, MarginsKeepTheDesignedShape) {
    // At 0.4 for a wanted 0.5 the height is 0.4 / 0.5 = 0.8, and the remaining 0.2 is split into
    // margins of 0.1.
    const struct {
        float current, wanted;
        AspectUtility::Viewport v;
    } cases[] = {
        {0.4f, 0.5f, {0, 0.1f, 1, 0.8f}},      // narrower: bars above and below
        {0.625f, 0.5f, {0.1f, 0, 0.8f, 1}},    // wider: bars left and right
        {0.505f, 0.5f, {0, 0, 1, 1}},          // equal after cutting to two decimals
        {0.5625f, 0.5625f, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        auto v = AspectUtility::fit(c.current, c.wanted);
        EXPECT_NEAR(v.x, c.v.x, 1e-5) << c.current;
        EXPECT_NEAR(v.y, c.v.y, 1e-5) << c.current;
        EXPECT_NEAR(v.w, c.v.w, 1e-5) << c.current;
        EXPECT_NEAR(v.h, c.v.h, 1e-5) << c.current;
    }
}

}  // namespace
}  // namespace letrario
