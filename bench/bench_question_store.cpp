// The question store beside raw code doing the same work: a 25-letter wheel (count the
// candidates, pick one, read its row, decrypt its answer and clue) against the same steps on raw
// SQLite, and a first-run install against the same extraction with libzip alone.
#include <benchmark/benchmark.h>

#include "BenchBank.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <sqlite3.h>
#include <zip.h>
#include <unistd.h>

#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "content/QuestionArchive.h"
#include "content/QuestionSources.h"
#include "content/StringUtil.h"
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
        QuerysBDD::Batch oneRead;
        for (int lletra = 1; lletra <= 25; ++lletra) {
            auto v = QuerysBDD::GetQuestionRosco(lletra);
            benchmark::DoNotOptimize(v->getParaula());
            benchmark::DoNotOptimize(v->getDescripcio());
        }
    }
}
BENCHMARK(BM_BuildWheel)->Unit(benchmark::kMicrosecond);

// The same draws without the game's wrapper: the candidates' rowids, one picked at random, its
// row read and both texts decrypted, in one read transaction.
void BM_RawSameDraws(benchmark::State& state) {
    fixture();
    sqlite3* db = DataBaseAccess::getConnection();
    sqlite3_stmt* ids = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM Voltamot WHERE lletra = ? AND tema = ? AND nivell = ?", -1, &ids, nullptr);
    sqlite3_prepare_v2(db, "SELECT tema, lletra, nivell, nivellt, nivellkids, paraula, \"desc\", pordre, mida FROM Voltamot WHERE rowid = ?",
                       -1, &row, nullptr);
    std::mt19937 rng(5);
    std::vector<sqlite3_int64> found;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int lletra = 1; lletra <= 25; ++lletra) {
            found.clear();
            sqlite3_reset(ids);
            sqlite3_bind_int(ids, 1, lletra);
            sqlite3_bind_int(ids, 2, 7);
            sqlite3_bind_int(ids, 3, 3);
            while (sqlite3_step(ids) == SQLITE_ROW) found.push_back(sqlite3_column_int64(ids, 0));
            sqlite3_reset(row);
            sqlite3_bind_int64(row, 1, found[std::uniform_int_distribution<size_t>(0, found.size() - 1)(rng)]);
            sqlite3_step(row);
            benchmark::DoNotOptimize(StringUtil::DecryptUsernamePassword(reinterpret_cast<const char*>(sqlite3_column_text(row, 5))));
            benchmark::DoNotOptimize(StringUtil::DecryptUsernamePassword(reinterpret_cast<const char*>(sqlite3_column_text(row, 6))));
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(ids);
    sqlite3_finalize(row);
}
BENCHMARK(BM_RawSameDraws)->Unit(benchmark::kMicrosecond);

void BM_FirstRunInstall(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        DataBaseAccess::closeConnection();
        fs::remove(f.dir / "data" / "ES.rar");
        benchmark::DoNotOptimize(DataBaseAccess::getConnection());
    }
}
BENCHMARK(BM_FirstRunInstall)->Unit(benchmark::kMillisecond);

// The same extraction with libzip alone, in the same process: open the archive, read the member,
// write it to a file.
void BM_RawLibzipExtract(benchmark::State& state) {
    auto& f = fixture();
    const std::string archive = (f.dir / "assets" / "ES.zip").string();
    const fs::path out = f.dir / "raw" / "ES.rar";
    fs::create_directories(out.parent_path());
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        int error = 0;
        zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &error);
        zip_file_t* member = z ? zip_fopen(z, "ES.rar", 0) : nullptr;
        std::FILE* file = std::fopen(out.c_str(), "wb");
        zip_int64_t n = 0;
        while (member && file && (n = zip_fread(member, buffer.data(), buffer.size())) > 0) {
            std::fwrite(buffer.data(), 1, static_cast<size_t>(n), file);
        }
        if (file) std::fclose(file);
        if (member) zip_fclose(member);
        if (z) zip_close(z);
    }
}
BENCHMARK(BM_RawLibzipExtract)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
