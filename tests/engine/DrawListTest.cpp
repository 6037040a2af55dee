/*
 * Checks when two recorded drawings count as the same picture. A table changes one property of a
 * sprite command at a time and compares it with an untouched twin, a separate pair covers a very
 * small step of a radial fill, and two lists of unequal length cover the list as a whole.
 */
#include <gtest/gtest.h>

#include "engine/DrawList.h"

namespace letrario {
namespace {

DrawCommand sprite() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = "bar";
    // The width of 300 sets the scale for the cut cases: 0.0003 of the picture is 300 * 0.0003 =
    // 0.09 pixel, while 2 / 300 of it is two whole pixels.
    c.rect = {10, 20, 300, 12};
    c.color = Color(1, 0.5f, 0.25f, 1);
    return c;
}

// A frame is drawn again only when some pixel would change.
TEST(DrawListTest, ChangesBelowAPixelDoNotCount) {
    const struct {
        const char* name;
        void (*change)(DrawCommand&);
        bool looksTheSame;
    } cases[] = {
        {"a bar a tenth of a pixel longer", [](DrawCommand& c) { c.rect.w += 0.1f; }, true},
        {"a bar a whole pixel longer", [](DrawCommand& c) { c.rect.w += 1.0f; }, false},
        {"moved by a third of a pixel", [](DrawCommand& c) { c.rect.x += 0.3f; }, true},
        {"moved by a pixel", [](DrawCommand& c) { c.rect.y += 1.0f; }, false},
        {"a fade step below one level of alpha", [](DrawCommand& c) { c.color.a -= 0.001f; }, true},
        {"a fade step of a few levels", [](DrawCommand& c) { c.color.a -= 0.02f; }, false},
        {"a picture cut a tenth of a pixel shorter", [](DrawCommand& c) { c.uv.w -= 0.0003f; }, true},
        {"a picture cut two pixels shorter", [](DrawCommand& c) { c.uv.w -= 2.0f / 300; }, false},
        {"a radial fill a tenth further", [](DrawCommand& c) { c.fillAmount = 0.6f; }, false},
        {"turned by a hundredth of a degree", [](DrawCommand& c) { c.angle = 0.01f; }, true},
        {"turned by two degrees", [](DrawCommand& c) { c.angle = 2; }, false},
        {"another picture", [](DrawCommand& c) { c.sprite = "other"; }, false},
    };
    for (const auto& c : cases) {
        DrawCommand a = sprite(), b = sprite();
        if (std::string(c.name).find("radial") != std::string::npos) {
            a.fillMethod = FillMethod::Radial360;
            a.fillAmount = 0.5f;
        }
        c.change(b);
        EXPECT_EQ(a.looksLike(b), c.looksTheSame) << c.name;
    }
    // A radial fill moving by a small fraction of its edge still waits for a whole pixel.
    DrawCommand ring = sprite(), later = sprite();
    ring.fillMethod = later.fillMethod = FillMethod::Radial360;
    ring.fillAmount = 0.5f;
    // A circle 300 across has an edge of about 942 pixels, so this adds roughly 0.0002 of a turn,
    // which moves the end of the fill by 0.2 pixel.
    later.fillAmount = 0.5f + 0.2f / (300 * 3.14159f);
    EXPECT_TRUE(ring.looksLike(later));

    DrawList one, two;
    // The commands are equal, so the count alone tells the lists apart.
    one.commands = {sprite(), sprite()};
    two.commands = {sprite()};
    EXPECT_FALSE(one.looksLike(two)) << "a command more or less is a change";
}

}  // namespace
}  // namespace letrario
