// The Rosco screen drawn by the real window backend, offscreen: a picture a player would see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "RoscoTestSupport.h"
#include "support/OffscreenGame.h"
#include "engine/Bitmap.h"
#include "engine/PngWriter.h"

namespace letrario {
namespace {

// Set LETRARIO_SHOTS to a folder to keep the pictures and look at them.
std::filesystem::path shotFolder(const test::TempDir& fallback) {
    const char* kept = std::getenv("LETRARIO_SHOTS");
    return kept && *kept ? std::filesystem::path(kept) : fallback.path();
}

// How many pixels of the picture have (about) this colour.
int pixelsNear(const Bitmap& shot, int r, int g, int b) {
    int n = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const auto* p = shot.pixel(x, y);
            if (std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12) ++n;
        }
    }
    return n;
}

TEST(RoscoRenderTest, TheWheelShowsRightWrongAndAskedLettersApart) {
    test::TempDir dir;
    test::OffscreenGame g(test::roscoResources(), dir.path(), 360, 640);  // the smallest phone the wheel is laid out for
    test::writeFixtureArchive(dir / "assets", "ES", test::fixtureRows("ES"));
    DataBaseAccess::setFolders(dir / "data", dir / "assets");
    Idioma::saveIdioma("es");
    Idioma::updateTranslations();
    GamePref::saveTimeRosco(true);
    TemesPref::saveTema(1);
    TemesPref::saveRosco(1);
    ASSERT_TRUE(g.engine->world().loadSceneNow("RoscoGameScene"));
    auto frames = [&](double seconds) { g.frames(seconds); };
    frames(1.1);
    CanvasGame* game = g.engine->world().findComponent<CanvasGame>();
    ASSERT_NE(game, nullptr);
    game->textUser->setText("aola");
    game->buttonClickAnswer();  // A right
    frames(1.1);
    game->textUser->setText("no");
    game->buttonClickAnswer();  // B wrong, closed in time mode
    frames(1.1);
    game->textUser->setText("caldo");
    frames(0.1);

    Bitmap shot;
    ASSERT_TRUE(g.backend.capture(shot));
    ASSERT_EQ(shot.width, 360);
    const auto file = shotFolder(dir) / "rosco_game.png";
    ASSERT_TRUE(PngWriter::write(shot, file));
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
    EXPECT_GT(pixelsNear(shot, 0xCD, 0xDC, 0x39), 80) << "a lime tile";
    EXPECT_GT(pixelsNear(shot, 0xE5, 0x73, 0x73), 80) << "a red tile";
    EXPECT_GT(pixelsNear(shot, 0xFF, 0xC2, 0x33), 60) << "the amber ring of the letter asked, the clock";
    DataBaseAccess::closeConnection();
}

}  // namespace
}  // namespace letrario
