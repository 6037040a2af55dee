// The Rosco screen: building its wheel (25 draws, the tiles and their layout) against the 25 raw
// draws alone, loading the whole screen, and one frame of it in play with the count-down running.
#include <benchmark/benchmark.h>

#include "BenchBank.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/GameComponents.h"
#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "content/QuestionArchive.h"
#include "content/QuestionSources.h"
#include "engine/HeadlessDriver.h"
#include "engine/Logs.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "modes/rosco/CanvasGame.h"
#include "progress/GamePref.h"
#include "settings/PrefKeys.h"
#include "settings/TemesPref.h"

namespace {

namespace fs = std::filesystem;
using namespace letrario;

// The game's resources: LETRARIO_RESOURCES, else the build folder's link to them.
fs::path resources() {
    if (const char* r = std::getenv("LETRARIO_RESOURCES"); r && *r) return r;
    for (fs::path p : {fs::path("resources"), fs::path("../resources")}) {
        if (fs::is_directory(p / "scenes")) return fs::absolute(p);
    }
    return "resources";
}

// A bank the size of the Spanish one (15 themes × 25 letters × 5 roscos) and a headless game.
struct Fixture {
    fs::path dir = fs::temp_directory_path() / ("letrario-bench-rosco-" + std::to_string(getpid()));
    HeadlessDriver driver{resources()};

    Fixture() {
        Logs::isDebug = false;
        fs::create_directories(dir / "assets");
        const std::vector<SourceRow> rows = bench::spanishSizeBank();
        QuestionArchive::writeArchive(rows, "ES", dir / "assets" / "ES.zip");
        registerGameComponents(driver.registry());
        Idioma::setResourcesFolder(resources());
        Idioma::saveIdioma("es");
        driver.settings().setInt(PrefKeys::deleteDBB, 1);
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        GamePref::saveTimeRosco(true);  // a fresh wheel every time, and the clock running
        TemesPref::saveTema(7);
        TemesPref::saveRosco(3);
        benchmark::DoNotOptimize(DataBaseAccess::getConnection());  // installed once, as after the first game
    }
    ~Fixture() {
        DataBaseAccess::closeConnection();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Loads the screen and runs the frame in which it starts (the wheel is built then).
    void build() {
        driver.world().loadSceneNow("RoscoGameScene");
        driver.advanceFrames(1);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_RawRoscoDraws(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        for (int lletra = 1; lletra <= 25; ++lletra) {
            auto v = QuerysBDD::GetQuestionRosco(lletra);
            benchmark::DoNotOptimize(v->getDescripcio());
        }
    }
}
BENCHMARK(BM_RawRoscoDraws)->Unit(benchmark::kMicrosecond);

void BM_BuildRoscoWheel(benchmark::State& state) {
    auto& f = fixture();
    f.build();
    CanvasGame* game = f.driver.world().findComponent<CanvasGame>();
    for (auto _ : state) {
        state.PauseTiming();
        game->destroyLettersButtons();
        f.driver.world().applyPending();  // the old tiles go between frames
        state.ResumeTiming();
        game->createLettersButtons();
        f.driver.world().layout();
    }
}
BENCHMARK(BM_BuildRoscoWheel)->Unit(benchmark::kMicrosecond);

void BM_LoadRoscoScreen(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        f.build();
        if (f.driver.world().findComponent<CanvasGame>()->lettersRosco.size() != 25) state.SkipWithError("no wheel");
    }
}
BENCHMARK(BM_LoadRoscoScreen)->Unit(benchmark::kMicrosecond);

void BM_RoscoFrame(benchmark::State& state) {
    auto& f = fixture();
    f.build();
    f.driver.advanceSeconds(1.0);
    for (auto _ : state) f.driver.advanceFrames(1);
}
BENCHMARK(BM_RoscoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
