// What one draw of each mode costs as the question bank grows: banks of 1, 10 and 100 times the
// Spanish bank's size (the copies stand as further themes), each draw with the indexes the
// archive carries. A flat row of figures is the aim; the random rosco and the duel draw from
// every theme, so their candidates do grow with the bank.
#include <benchmark/benchmark.h>

#include "BenchBank.h"

#include <filesystem>
#include <map>
#include <memory>

#include <unistd.h>

#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "content/QuestionArchive.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/SettingsStore.h"
#include "localisation/Idioma.h"
#include "settings/PrefKeys.h"
#include "settings/TemesPref.h"

namespace {

namespace fs = std::filesystem;
using namespace letrario;

// One installed bank per size, built once and kept for the run.
class Banks {
public:
    Banks() : dir_(fs::temp_directory_path() / ("letrario-bank-growth-" + std::to_string(getpid()))) {
        Logs::isDebug = false;
        Prefs::use(store_.get());
        Idioma::saveIdioma("es");
        store_->setInt(PrefKeys::deleteDBB, 1);
    }
    ~Banks() {
        DataBaseAccess::closeConnection();
        Prefs::use(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void use(int times) {
        const fs::path folder = dir_ / std::to_string(times);
        if (!fs::exists(folder / "assets" / "ES.zip")) {
            QuestionArchive::writeArchive(bench::spanishSizeBank(times), "ES", folder / "assets" / "ES.zip");
        }
        DataBaseAccess::setFolders(folder / "data", folder / "assets");
        DataBaseAccess::getConnection();
    }

private:
    fs::path dir_;
    std::unique_ptr<SettingsStore> store_ = SettingsStore::inMemory();
};

Banks& banks() {
    static Banks b;
    return b;
}

void BM_RoscoNumberedWheel(benchmark::State& state) {
    banks().use(static_cast<int>(state.range(0)));
    TemesPref::saveTema(7);
    TemesPref::saveRosco(3);
    for (auto _ : state) {
        QuerysBDD::Batch oneRead;
        for (int lletra = 1; lletra <= 25; ++lletra) benchmark::DoNotOptimize(QuerysBDD::GetQuestionRosco(lletra));
    }
    state.SetLabel("25 draws");
}

void BM_RoscoRandomThemeLetter(benchmark::State& state) {
    banks().use(static_cast<int>(state.range(0)));
    TemesPref::saveTema(0);
    for (auto _ : state) benchmark::DoNotOptimize(QuerysBDD::GetQuestionRosco(5));
}

void BM_DueloLetter(benchmark::State& state) {
    banks().use(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(QuerysBDD::GetQuestionDuelo(5));
}

void BM_LetraWord(benchmark::State& state) {
    banks().use(static_cast<int>(state.range(0)));
    // Words of seven letters holding a and p: every theme has some.
    for (auto _ : state) benchmark::DoNotOptimize(QuerysBDD::GetQuestionLetra("A", "P", 7, 0));
}

void BM_EscaleraKey(benchmark::State& state) {
    banks().use(static_cast<int>(state.range(0)));
    const std::string key = QuestionSources::pordreOf("epal" + bench::lettersOf(73));
    for (auto _ : state) benchmark::DoNotOptimize(QuerysBDD::GetQuestionEscalera(key));
}

void BM_CocoLocoWord(benchmark::State& state) {
    banks().use(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(QuerysBDD::GetQuestionCocoLoco(7));
}

#define AT_EVERY_SIZE(bm) BENCHMARK(bm)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)
AT_EVERY_SIZE(BM_RoscoNumberedWheel);
AT_EVERY_SIZE(BM_RoscoRandomThemeLetter);
AT_EVERY_SIZE(BM_DueloLetter);
AT_EVERY_SIZE(BM_LetraWord);
AT_EVERY_SIZE(BM_EscaleraKey);
AT_EVERY_SIZE(BM_CocoLocoWord);

}  // namespace

BENCHMARK_MAIN();
