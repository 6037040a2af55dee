#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/Bitmap.h"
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

}  // namespace
}  // namespace letrario
