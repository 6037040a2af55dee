// One frame of the Rosco screen really drawn: the SDL window backend offscreen, with its text,
// pictures and wheel, read back as pixels; beside it the same frame built but not drawn.
#include <benchmark/benchmark.h>

#include "BenchBank.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "app/GameComponents.h"
#include "content/DataBaseAccess.h"
#include "content/QuestionArchive.h"
#include "engine/AppInfo.h"
#include "engine/Bitmap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Logs.h"
#include "engine/SettingsStore.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "localisation/Idioma.h"
#include "progress/GamePref.h"
#include "settings/PrefKeys.h"
#include "settings/TemesPref.h"

namespace {

namespace fs = std::filesystem;
using namespace letrario;

SdlBackend::Options window() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlBackend::Options o;
    o.width = 360;
    o.height = 640;
    o.hidden = true;
    o.resources = fs::path(LETRARIO_SOURCE_DIR) / "resources";
    o.generated = LETRARIO_BUILD_ASSETS;
    return o;
}

// The timed Rosco of a Spanish-size bank on the real window backend.
struct Fixture {
    fs::path dir = fs::temp_directory_path() / ("letrario-bench-render-" + std::to_string(getpid()));
    SdlBackend backend{window()};
    std::unique_ptr<SettingsStore> settings = SettingsStore::inMemory();
    RecordingUrlOpener urls;
    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;

    Fixture() {
        Logs::isDebug = false;
        registerGameComponents(registry);
        AppInfo app = AppInfo::forThisBuild(fs::path(LETRARIO_SOURCE_DIR) / "resources", dir / "data");
        app.generatedAssetsPath = LETRARIO_BUILD_ASSETS;
        engine = std::make_unique<Engine>(backend, *settings, urls, registry, app);
        QuestionArchive::writeArchive(bench::spanishSizeBank(), "ES", dir / "assets" / "ES.zip");
        Idioma::setResourcesFolder(fs::path(LETRARIO_SOURCE_DIR) / "resources");
        Idioma::saveIdioma("es");
        settings->setInt(PrefKeys::deleteDBB, 1);
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        GamePref::saveTimeRosco(true);
        TemesPref::saveTema(7);
        TemesPref::saveRosco(3);
        engine->world().loadSceneNow("RoscoGameScene");
        for (int i = 0; i < 90; ++i) engine->frame(1.0 / 60);  // the wheel built, the clock running
    }
    ~Fixture() {
        engine.reset();
        DataBaseAccess::closeConnection();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_RoscoFrameDrawn(benchmark::State& state) {
    auto& f = fixture();
    Bitmap pixels;
    for (auto _ : state) {
        f.engine->frame(1.0 / 60);
        benchmark::DoNotOptimize(f.backend.capture(pixels));  // draws the whole frame and reads it back
    }
}
BENCHMARK(BM_RoscoFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_RoscoFrameBuiltOnly(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) f.engine->frame(1.0 / 60);
}
BENCHMARK(BM_RoscoFrameBuiltOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
