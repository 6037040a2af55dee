#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/sdl/SdlBackend.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// A window that draws one coin, keeping its drawn pictures in `cache`.
Bitmap drawCoin(const std::filesystem::path& cache) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlBackend::Options o;
    o.width = 200;
    o.height = 200;
    o.hidden = true;
    o.resources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";
    o.generated = LETRARIO_BUILD_ASSETS;
    o.pictureCache = cache;
    SdlBackend backend(o);
    DrawList frame;
    auto& c = frame.add(DrawCommand::Kind::Sprite);
    c.sprite = "coin";
    c.rect = {20, 20, 120, 120};
    backend.present(frame);
    Bitmap shot;
    EXPECT_TRUE(backend.capture(shot));
    return shot;
}

// A drawing is rasterised once: a later start reads the pixels it kept, and a damaged or
// outdated copy is drawn again.
TEST(SdlPictureCacheTest, ALaterStartReadsTheKeptPicture) {
    test::TempDir dir;
    const auto cache = dir / "pictures";
    const Bitmap first = drawCoin(cache);
    const auto kept = cache / "coin@128.rgba";
    ASSERT_TRUE(std::filesystem::exists(kept));
    const auto size = std::filesystem::file_size(kept);
    EXPECT_GT(size, 128u * 100 * 4);

    EXPECT_EQ(drawCoin(cache).rgba, first.rgba) << "the kept pixels draw the same coin";

    std::filesystem::resize_file(kept, size / 2);  // cut short, as a full disk leaves it
    EXPECT_EQ(drawCoin(cache).rgba, first.rgba);
    EXPECT_EQ(std::filesystem::file_size(kept), size) << "drawn again and kept whole";

    std::ofstream(kept, std::ios::binary | std::ios::trunc) << "not a picture";
    EXPECT_EQ(drawCoin(cache).rgba, first.rgba);

    EXPECT_EQ(drawCoin({}).rgba, first.rgba) << "without a cache folder the coin is drawn as before";
}

}  // namespace
}  // namespace letrario
