/*
 * Checks drawn pixels rather than draw calls. Two tests run the real backend offscreen, present a
 * scene or a hand-made draw list and capture the result into a Bitmap; the third rasterises the
 * flag drawings directly with SDL_image. The checks count colours or pixels against wide
 * thresholds instead of comparing with a stored picture, so small differences in rendering do not
 * fail them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/PngWriter.h"
#include "engine/World.h"
#include "support/OffscreenGame.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// The main screen drawn by the real window backend, offscreen, is a picture and not a blank.
TEST(SdlRenderTest, TheMainScreenRendersOffscreen) {
    test::TempDir data;
    test::OffscreenGame g(std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources", data.path(), 360, 640);
    ASSERT_TRUE(g.engine->world().loadSceneNow("MainScene"));
    g.frames(3.0 / 60);

    Bitmap shot;
    ASSERT_TRUE(g.backend.capture(shot));
    EXPECT_EQ(shot.width, 360);
    EXPECT_EQ(shot.height, 640);
    std::set<std::uint32_t> colours;
    // Every fourth pixel each way gives 90 * 160 = 14400 samples of the 360 by 640 screen. Red,
    // green and blue are packed into one number so that the set counts distinct colours.
    for (int y = 0; y < shot.height; y += 4) {
        for (int x = 0; x < shot.width; x += 4) {
            const auto* p = shot.pixel(x, y);
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
    }
    EXPECT_GT(colours.size(), 50u) << "pictures and text make many colours; a blank screen has one";
    ASSERT_TRUE(PngWriter::write(shot, data / "main.png"));
    EXPECT_GT(std::filesystem::file_size(data / "main.png"), 2000u);
}

// An emoji in a dark text keeps its own colours: the text's tint is for the letters only.
TEST(SdlRenderTest, AnEmojiInADarkTextKeepsItsColours) {
    test::TempDir data;
    test::OffscreenGame g(std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources", data.path(), 360, 640);
    DrawList frame;
    // White has no spread between its channels and is not dark, so the background adds to neither
    // count below.
    frame.add(DrawCommand::Kind::Clear).color = Color::white();
    DrawCommand& text = frame.add(DrawCommand::Kind::Text);
    text.text = "ab\U0001F389";
    text.rect = {10, 10, 200, 60};
    text.fontSize = 48;
    text.color = {0.1f, 0.15f, 0.2f, 1};
    g.backend.present(frame);
    Bitmap shot;
    ASSERT_TRUE(g.backend.capture(shot));
    int colourful = 0, dark = 0;
    for (int y = 10; y < 80; ++y) {
        for (int x = 10; x < 210; ++x) {
            const auto* p = shot.pixel(x, y);
            const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
            // The text colour is about (26, 38, 51) in bytes: its highest channel is below 80, so
            // it counts as dark, and its spread of 25 is no colour. An emoji multiplied by that
            // tint could not exceed 51 in a channel, so it could never reach a spread above 80.
            colourful += hi - lo > 80;
            dark += hi < 80;
        }
    }
    EXPECT_GT(dark, 50) << "the letters are drawn in the text's colour";
    EXPECT_GT(colourful, 100) << "the emoji is drawn in its own colours, not darkened";
}

// On the white cards of the language dialog no flag may melt into the card: every flag's edge
// is drawn in something other than white.
TEST(SdlRenderTest, EveryFlagHasAnEdgeThatIsNotWhite) {
    // Counted so that the test fails, instead of passing with nothing checked, when no flag is
    // found in the folder.
    int flags = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources" / "pictures")) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("flag_")) continue;
        ++flags;
        SDL_RWops* rw = SDL_RWFromFile(entry.path().c_str(), "rb");
        ASSERT_NE(rw, nullptr) << name;
        SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, 150, 100);
        // The SVG loader leaves the stream open, so it is closed here, before the check that may
        // leave the test.
        SDL_RWclose(rw);
        ASSERT_NE(loaded, nullptr) << name;
        // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, which whiteAt
        // relies on. Rows are stepped by pitch because they may be padded.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        auto whiteAt = [&](int x, int y) {
            const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            return p[0] > 240 && p[1] > 240 && p[2] > 240;
        };
        int white = 0;
        // Looks one pixel inside the border: on a 150 by 100 surface these are rows 1 and 98 and,
        // in the next loop, columns 1 and 148.
        for (int x = 0; x < rgba->w; ++x) white += whiteAt(x, 1) + whiteAt(x, rgba->h - 2);
        for (int y = 0; y < rgba->h; ++y) white += whiteAt(1, y) + whiteAt(rgba->w - 2, y);
        EXPECT_EQ(white, 0) << name << " has white on its edge";
        SDL_FreeSurface(rgba);
    }
    EXPECT_GT(flags, 0);
}

}  // namespace
}  // namespace letrario
