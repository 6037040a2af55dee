#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/GameComponents.h"
#include "engine/AppInfo.h"
#include "engine/Bitmap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/PngWriter.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "localisation/Idioma.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// The main screen drawn by the real window backend, offscreen, is a picture and not a blank.
TEST(SdlRenderTest, TheMainScreenRendersOffscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path resources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";
    test::TempDir data;
    SdlBackend::Options options;
    options.width = 360;
    options.height = 640;
    options.hidden = true;
    options.resources = resources;
    options.generated = LETRARIO_BUILD_ASSETS;
    SdlBackend backend(options);
    auto settings = SettingsStore::inMemory();
    RecordingUrlOpener urls;
    ComponentRegistry registry;
    registerGameComponents(registry);
    AppInfo app = AppInfo::forThisBuild(resources, data.path());
    app.generatedAssetsPath = LETRARIO_BUILD_ASSETS;
    Engine engine(backend, *settings, urls, registry, app);
    Idioma::setResourcesFolder(resources);
    ASSERT_TRUE(engine.world().loadSceneNow("MainScene"));
    for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60);

    Bitmap shot;
    ASSERT_TRUE(backend.capture(shot));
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
