// The Escalera screens drawn by the real window backend, offscreen, in every interface language.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Bitmap.h"
#include "engine/PngWriter.h"
#include "engine/Text.h"
#include "modes/escalera/EscaleraTestSupport.h"
#include "support/OffscreenGame.h"

namespace letrario {
namespace {

// Set LETRARIO_SHOTS to a folder to keep the pictures and look at them.
std::filesystem::path shotFolder(const test::TempDir& fallback) {
    const char* kept = std::getenv("LETRARIO_SHOTS");
    return kept && *kept ? std::filesystem::path(kept) : fallback.path();
}

// The texts on screen that do not fit their boxes, with what they say.
std::vector<std::string> overflowing(World& world) {
    std::vector<std::string> out;
    world.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (Text* t : o.getComponents<Text>()) {
            if (!t->enabled() || t->text().empty()) continue;
            const Vec2 box = o.rect().size();
            float height = 0, widest = 0;
            for (const auto& line : t->lines()) {
                height += line.height;
                widest = std::max(widest, line.width);
            }
            if (widest > box.x + 0.5f || height > box.y + 0.5f) out.push_back(o.path() + ": " + t->text());
        }
    });
    return out;
}

// Each screen at the smallest phone size, in every language: no text leaves its box. The game
// is shown on its second rung, with a help bought, and the results after a whole ladder.
TEST(EscaleraRenderTest, EveryTextFitsItsBoxInEveryLanguage) {
    const char* languages[] = {"es", "en", "fr", "pt", "it", "de", "ca", "hu", "ru"};
    test::TempDir dir;
    test::OffscreenGame g(test::escaleraResources(), dir.path(), 360, 640);
    // The same ladder behind every content, so that every language shows a dealt rung.
    for (const char* content : {"ES", "EN", "FR"}) test::writeFixtureArchive(dir / "assets", content, test::kLadderES);
    DataBaseAccess::setFolders(dir / "data", dir / "assets");
    CoinsHelper::saveCoins(100);
    World& world = g.engine->world();
    for (const char* language : languages) {
        Idioma::saveIdioma(language);
        Idioma::updateTranslations();
        DataBaseAccess::closeConnection();
        for (const char* scene : {"EscaleraSelectLevel", "EscaleraGameScene", "EscaleraFinishScene"}) {
            Prefs::setInt("temaRoscos", 1);
            CanvasGameEscalera::puntuation = 6;
            CanvasGameEscalera::paraulesResoltes = {"tapa", "palta", "paleta", "planeta", "plantear", "plantearé"};
            ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
            g.frames(0.1);
            if (auto* game = world.findComponent<CanvasGameEscalera>()) {
                game->typeLetter(U't');  // rung 1 solved: T A P A
                game->buttonClickHelp();
                g.frames(0.5);
                EXPECT_EQ(game->actualParaula, 1) << language;
            }
            g.frames(0.1);
            for (const auto& o : overflowing(world)) ADD_FAILURE() << language << " " << scene << ": " << o;
            Bitmap shot;
            ASSERT_TRUE(g.backend.capture(shot));
            const auto file = shotFolder(dir) / (std::string(scene) + "_" + language + ".png");
            EXPECT_TRUE(PngWriter::write(shot, file));
        }
    }
    DataBaseAccess::closeConnection();
}

}  // namespace
}  // namespace letrario
