// kill-trials: a headless game on a real settings file is killed (SIGKILL) at random moments,
// again and again on the same file; after each kill the file must pass SQLite's integrity check
// and hold every value the game had committed before it died.
//
// The child opens the profile as the game does (lock, store), starts on the main screen and then
// plays frame after frame: each frame it earns a coin and raises a counter and its twin (written
// in the same frame, so in the same commit), and after the frame's commit it reports the counter
// through a pipe. Every few frames it goes back to the main screen. The parent kills it after a
// random delay and checks that the stored counter is the last reported one or the one after it
// (the frame in flight), that its twin agrees and that the file is intact.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "app/GameComponents.h"
#include "coins/CoinsHelper.h"
#include "engine/HeadlessDriver.h"
#include "engine/Logs.h"
#include "engine/ProfileLock.h"
#include "engine/SettingsStore.h"
#include "localisation/Idioma.h"

using namespace letrario;

namespace {

constexpr const char* kCounter = "kill_trials_counter";
constexpr const char* kTwin = "kill_trials_twin";
constexpr int kFramesPerScreen = 40;

struct Options {
    int trials = 100;
    unsigned seed = std::random_device{}();
    int maxDelayMs = 400;
    std::filesystem::path data;
    std::filesystem::path resources;
    bool keep = false;
};

void usage(std::ostream& out) {
    out << "usage: kill-trials [--trials N] [--seed S] [--max-delay-ms M] [--data DIR] [--resources DIR] [--keep]\n"
           "Kills a headless game N times at random moments (0 to M ms after it starts) on one settings\n"
           "file and checks the file's integrity and that no committed value was lost. The data folder\n"
           "is a new temporary one unless given; --keep leaves it in place.\n";
}

bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The child: plays until it is killed. Never returns.
[[noreturn]] void play(const Options& o, int report) {
    Logs::setSink([](Logs::Level, std::string_view) {});
    ProfileLock lock(o.data);
    if (!lock.held()) _exit(3);
    HeadlessDriver driver(o.resources, {720, 1280}, o.data / "settings.db");
    registerGameComponents(driver.registry());
    Idioma::setResourcesFolder(o.resources);
    if (!driver.loadScene("MainScene")) _exit(4);
    SettingsStore& store = driver.settings();
    std::int64_t counter = store.getInt(kCounter, 0);
    for (int frame = 1;; ++frame) {
        ++counter;
        store.setInt(kCounter, static_cast<int>(counter));
        CoinsHelper::upCoins(1);
        store.setInt(kTwin, static_cast<int>(counter));
        driver.advanceFrames(1);  // the engine commits at the end of the frame
        if (store.hasPendingChanges()) _exit(5);
        if (!writeAll(report, &counter, sizeof counter)) _exit(6);
        if (frame % kFramesPerScreen == 0 && !driver.loadScene("MainScene")) _exit(4);
    }
}

struct Verdict {
    bool intact = false;
    bool lost = false;
    std::string why;
};

std::string integrity(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        answer = "cannot check";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
            answer.clear();
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (!answer.empty()) answer += "; ";
                answer += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return answer;
}

// `reported` is the last value the game reported committed (at least what it is now);
// the frame in flight when it died may have committed one more. `stored` is what was found.
Verdict check(const Options& o, std::int64_t reported, std::int64_t& stored) {
    Verdict v;
    const std::filesystem::path file = o.data / "settings.db";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // Killed before the store was made: only right when nothing was reported yet.
        v.intact = true;
        v.lost = reported > 0;
        v.why = "no store file";
        return v;
    }
    const std::string answer = integrity(file);
    v.intact = answer == "ok";
    if (!v.intact) v.why = "integrity check: " + answer;
    auto store = SettingsStore::open(file);
    stored = store->getInt(kCounter, 0);
    const std::int64_t twin = store->getInt(kTwin, 0);
    if (stored < reported || stored > reported + 1 || twin != stored) {
        v.lost = true;
        v.why += (v.why.empty() ? "" : "; ") + std::string("reported ") + std::to_string(reported) + ", stored " +
                 std::to_string(stored) + ", twin " + std::to_string(twin);
    }
    return v;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (a == "--help") {
            usage(std::cout);
            std::exit(0);
        } else if (a == "--keep") {
            o.keep = true;
        } else if ((a == "--trials" || a == "--seed" || a == "--max-delay-ms" || a == "--data" || a == "--resources") &&
                   (value = next())) {
            if (a == "--trials") o.trials = std::atoi(value);
            if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
            if (a == "--max-delay-ms") o.maxDelayMs = std::atoi(value);
            if (a == "--data") o.data = value;
            if (a == "--resources") o.resources = value;
        } else {
            return false;
        }
    }
    return o.trials > 0 && o.maxDelayMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage(std::cerr);
        return 2;
    }
    std::error_code ec;
    if (o.resources.empty()) o.resources = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "resources";
    if (!std::filesystem::exists(o.resources / "scenes" / "MainScene.json", ec)) {
        std::cerr << "kill-trials: no game resources in " << o.resources << " (give --resources DIR)\n";
        return 2;
    }
    const bool madeData = o.data.empty();
    if (madeData) {
        std::string pattern = (std::filesystem::temp_directory_path() / "letrario-kill-trials-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("kill-trials: mkdtemp");
            return 2;
        }
        o.data = pattern;
    }
    std::filesystem::create_directories(o.data, ec);

    std::mt19937 random(o.seed);
    std::uniform_int_distribution<int> delay(0, o.maxDelayMs);
    int damaged = 0, lostTrials = 0, killedPlaying = 0;
    std::int64_t commits = 0, lastStored = 0;
    for (int trial = 1; trial <= o.trials; ++trial) {
        int fds[2];
        if (pipe(fds) != 0) {
            std::perror("kill-trials: pipe");
            return 2;
        }
        const pid_t child = fork();
        if (child < 0) {
            std::perror("kill-trials: fork");
            return 2;
        }
        if (child == 0) {
            close(fds[0]);
            play(o, fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Everything the child wrote before it died is in the pipe; the last whole value counts.
        std::int64_t reported = 0, value = 0, before = -1;
        ssize_t n;
        while ((n = read(fds[0], &value, sizeof value)) == static_cast<ssize_t>(sizeof value)) {
            if (before < 0) before = value - 1;
            reported = value;
        }
        close(fds[0]);
        if (before >= 0) {
            commits += reported - before;
            ++killedPlaying;
        }
        if (!WIFSIGNALED(status)) {
            std::cerr << "kill-trials: trial " << trial << ": the game stopped by itself (status " << WEXITSTATUS(status)
                      << ") before it was killed\n";
            return 1;
        }
        // With nothing reported this run, what the previous runs left must still be there.
        if (before < 0) reported = lastStored;
        const Verdict v = check(o, reported, lastStored);
        damaged += v.intact ? 0 : 1;
        lostTrials += v.lost ? 1 : 0;
        if (!v.intact || v.lost) std::cerr << "kill-trials: trial " << trial << ": " << v.why << "\n";
    }
    std::cout << "kill-trials: " << o.trials << " trials (seed " << o.seed << "), " << killedPlaying
              << " killed while playing, " << commits << " commits reported; " << damaged << " damaged stores, "
              << lostTrials << " trials lost a commit\n";
    if (madeData && !o.keep) std::filesystem::remove_all(o.data, ec);
    return damaged == 0 && lostTrials == 0 ? 0 : 1;
}
