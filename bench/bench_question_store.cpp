// The question store: building a 25-letter wheel against raw prepared lookups, and a first-run
// install against the unzip command on the same archive.
#include <benchmark/benchmark.h>

#include "BenchBank.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include <sqlite3.h>
#include <unistd.h>

#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "content/QuestionArchive.h"
#include "content/QuestionSources.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/SettingsStore.h"
#include "localisation/Idioma.h"
#include "settings/PrefKeys.h"
#include "settings/TemesPref.h"

namespace {

namespace fs = std::filesystem;
using namespace letrario;

// A bank the size of the Spanish one: 15 themes × 25 letters × 5 roscos.
struct Fixture {
    fs::path dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::inMemory();

    Fixture() {
        Logs::isDebug = false;
        dir = fs::temp_directory_path() / ("letrario-bench-" + std::to_string(getpid()));
        fs::create_directories(dir / "assets");
        const std::vector<SourceRow> rows = bench::spanishSizeBank();
        QuestionArchive::writeArchive(rows, "ES", dir / "assets" / "ES.zip");
        Prefs::use(store.get());
        Idioma::saveIdioma("es");
        store->setInt(PrefKeys::deleteDBB, 1);
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
    }
    ~Fixture() {
        DataBaseAccess::closeConnection();
        Prefs::use(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_BuildWheel(benchmark::State& state) {
    fixture();
    TemesPref::saveTema(7);
    TemesPref::saveRosco(3);
    for (auto _ : state) {
        for (int lletra = 1; lletra <= 25; ++lletra) {
            auto v = QuerysBDD::GetQuestionRosco(lletra);
            benchmark::DoNotOptimize(v->getParaula());
        }
    }
}
BENCHMARK(BM_BuildWheel)->Unit(benchmark::kMicrosecond);

void BM_RawPreparedLookups(benchmark::State& state) {
    fixture();
    sqlite3* db = DataBaseAccess::getConnection();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Voltamot WHERE lletra = ? AND tema = ? AND nivell = ?", -1, &st, nullptr);
    for (auto _ : state) {
        for (int lletra = 1; lletra <= 25; ++lletra) {
            sqlite3_reset(st);
            sqlite3_bind_int(st, 1, lletra);
            sqlite3_bind_int(st, 2, 7);
            sqlite3_bind_int(st, 3, 3);
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_text(st, 5));
        }
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_RawPreparedLookups)->Unit(benchmark::kMicrosecond);

void BM_FirstRunInstall(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        DataBaseAccess::closeConnection();
        fs::remove(f.dir / "data" / "ES.rar");
        benchmark::DoNotOptimize(DataBaseAccess::getConnection());
    }
}
BENCHMARK(BM_FirstRunInstall)->Unit(benchmark::kMillisecond);

void BM_UnzipCommand(benchmark::State& state) {
    auto& f = fixture();
    std::string command = "unzip -o -q " + (f.dir / "assets" / "ES.zip").string() + " -d " + (f.dir / "unzip").string();
    for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
}
BENCHMARK(BM_UnzipCommand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
