/*
 * Tests a settings store that answers reads from memory and writes changes to an SQLite file on
 * commit or on destruction. Most tests work on a file in a temporary folder, often prepared or
 * inspected through plain SQLite calls, so that what is on disk is checked apart from what the
 * store says. A store is usually closed, by a scope or reset, before the file is opened again,
 * because only then does the second reading prove what was saved. The cases cover foreign and
 * damaged files, value conversion, a killed process, read-only use and failed saves.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/SettingsStore.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// Runs any number of statements on the file, creating it if need be, and closes it again so that
// no connection is left when a store opens it. ASSERT macros need a function that returns void,
// and a failed one leaves only this helper, not the calling test.
void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must go back through its own free function, which
    // accepts null when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(SettingsStoreTest, ValuesSurviveReopening) {
    test::TempDir dir;
    {
        auto store = SettingsStore::open(dir / "settings.db");
        store->setInt("game_coins", 350);
        // The value needs a double: around 1.77e9 a 32-bit float moves in steps of 128, which
        // would lose both the last digits and the half.
        store->setFloat("FirtsLaunch", 1766469600.5);
        store->setString("IDIOMA", "ñ-es");
        store->setInt("gone", 1);
        EXPECT_TRUE(store->commit());
        // The key is already in the file from the commit above, so only the removal is pending. It
        // must reach the file when the scope ends, or the reopened store would find "gone" again.
        store->deleteKey("gone");
        // Destruction commits what is pending, as quitting does.
    }
    auto store = SettingsStore::open(dir / "settings.db");
    EXPECT_EQ(store->getInt("game_coins"), 350);
    EXPECT_DOUBLE_EQ(store->getFloat("FirtsLaunch"), 1766469600.5);
    EXPECT_EQ(store->getString("IDIOMA"), "ñ-es");
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->getInt("missing", 7), 7);
    EXPECT_TRUE(store->isPersistent());
}

TEST(SettingsStoreTest, ReadsConvertOnlyBetweenNumbers) {
    auto store = SettingsStore::inMemory();
    store->setInt("i", 3);
    store->setFloat("f", 2.75);
    store->setString("s", "12");
    EXPECT_DOUBLE_EQ(store->getFloat("i"), 3.0);
    // Reading a float as an int cuts the fraction off, 2.75 to 2. Text is not parsed even when it
    // looks like a number, so "12" gives the caller's default.
    EXPECT_EQ(store->getInt("f"), 2);
    EXPECT_EQ(store->getInt("s", -1), -1);
    EXPECT_EQ(store->getString("i", "none"), "none");
    // A key holds one value of one kind: writing text over the int 3 replaces it, and reading it
    // as an int then falls back to the default.
    store->setString("i", "now text");
    EXPECT_EQ(store->getString("i"), "now text");
    EXPECT_EQ(store->getInt("i", 5), 5);
}

// A child writes and commits values one by one and is killed without warning;
// everything it committed must be there afterwards.
TEST(SettingsStoreTest, AKilledProcessLosesNothingCommitted) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        // Opened after the fork because an SQLite connection must not be carried across one. The
        // child stays in the loop below until it is killed or its report fails, so the store's
        // destructor never gets to save anything for it.
        auto store = SettingsStore::open(file);
        for (int i = 0;; ++i) {
            store->setInt("count", i);
            store->setString("key" + std::to_string(i), std::to_string(i * 7));
            if (store->commit()) {
                // The number is reported only after its commit succeeded, so whatever the parent
                // reads is a promise about the file. _exit ends the child without running
                // destructors or the rest of the test program.
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
            store->setInt("uncommitted", i);  // written to memory only when the kill comes
        }
    }
    // The parent must give up its own writing end, or the draining loop below would wait for ever:
    // a pipe reports its end only when no writer is left.
    close(pipeFds[1]);
    int last = -1, got = 0;
    while (got < 40 && read(pipeFds[0], &last, sizeof last) == sizeof last) ++got;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // The child may have reported more between the fortieth read and the kill. Draining the pipe
    // leaves the newest report in last; a read at the end of the pipe does not change it.
    while (read(pipeFds[0], &last, sizeof last) == sizeof last) {}
    close(pipeFds[0]);
    ASSERT_GE(last, 39);

    auto store = SettingsStore::open(file);
    // The count may be higher than last, since the kill can fall between a commit and its report,
    // but it can't be lower.
    EXPECT_GE(store->getInt("count", -1), last);
    for (int i = 0; i <= last; ++i) EXPECT_EQ(store->getString("key" + std::to_string(i)), std::to_string(i * 7));
}

TEST(SettingsStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    std::string garbage = "this is not a database, but a player's file we must not lose\n";
    garbage.append(4096, 'x');
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the store opens the file.
    std::ofstream(file) << garbage;
    test::CapturedLogs logs;
    auto store = SettingsStore::open(file);
    EXPECT_TRUE(logs.contains("not a usable settings store"));
    store->setInt("game_coins", 10);
    EXPECT_TRUE(store->commit());
    EXPECT_TRUE(store->isPersistent());

    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().starts_with("settings.db.damaged-")) {
            ++aside;
            std::ifstream in(entry.path());
            std::string kept((std::istreambuf_iterator<char>(in)), {});
            // The file set aside must match byte for byte, since it may be all that is left of a
            // player's data.
            EXPECT_EQ(kept, garbage);
        }
    }
    EXPECT_EQ(aside, 1);
    // The damaged file has made room for a new database under the same name, and a second store
    // can read the committed value from it.
    EXPECT_EQ(SettingsStore::open(file)->getInt("game_coins"), 10);
}

int countRows(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            n = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// A store of another version or another program keeps the player's values: they are read into
// the game's own layout, saving works, and the old table stays in the file.
TEST(SettingsStoreTest, AStoreOfAnotherLayoutIsConvertedAndKept) {
    // In the second layout an insert that does not know the "changed" column would be refused, so
    // reading the values is not enough and the table has to be converted before saving can work.
    // In the third there are no key and value columns, so game_coins reads as the default 0.
    const struct {
        const char* name;
        const char* sql;
        int coins;  // what game_coins reads afterwards (0: not readable from that layout)
    } cases[] = {
        {"key and value only", "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                               "INSERT INTO settings VALUES('game_coins', 260); INSERT INTO settings VALUES('IDIOMA', 'fr');", 260},
        {"an extra NOT NULL column", "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL, "
                                     "changed INTEGER NOT NULL); INSERT INTO settings VALUES('game_coins', 'int', 75, 1);", 75},
        {"nothing the game can read", "CREATE TABLE settings(name TEXT, data TEXT); INSERT INTO settings VALUES('a', 'b');", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto file = dir / "settings.db";
        runSql(file, c.sql);
        test::CapturedLogs logs;
        {
            // The inner scope closes the store before the file is looked at again, so the checks
            // after it see only what was written.
            auto store = SettingsStore::open(file);
            EXPECT_EQ(store->getInt("game_coins"), c.coins);
            store->setInt("x", 1);
            EXPECT_TRUE(store->commit()) << "saving works on the converted layout";
            EXPECT_TRUE(store->isPersistent());
        }
        EXPECT_TRUE(logs.contains("kept in the file"));
        EXPECT_EQ(SettingsStore::open(file)->getInt("x"), 1);
        // The old table is renamed or copied under a name with this prefix, and there must be
        // exactly one: opening the file a second time just above may not convert it again.
        EXPECT_EQ(countRows(file, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'settings_kept_%'"), 1);
        EXPECT_EQ(countRows(file, "PRAGMA user_version"), SettingsStore::kLayoutVersion);
    }
}

TEST(SettingsStoreTest, TheGamesOwnLayoutIsLeftAsItIs) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    // The columns are the game's own but user_version is still SQLite's initial 0. The store has
    // to recognise the layout by its columns and only stamp the version, leaving a single table
    // and the value 42.
    runSql(file, "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                 "INSERT INTO settings VALUES('game_coins', 'int', 42);");
    test::CapturedLogs logs;
    EXPECT_EQ(SettingsStore::open(file)->getInt("game_coins"), 42);
    EXPECT_FALSE(logs.contains("another layout"));
    EXPECT_EQ(countRows(file, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 1);
    EXPECT_EQ(countRows(file, "PRAGMA user_version"), SettingsStore::kLayoutVersion);
}

// A second copy of the game on a profile in use reads it but never writes it.
TEST(SettingsStoreTest, AReadOnlyStoreReadsTheProfileAndNeverWritesIt) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    {
        auto first = SettingsStore::open(file);
        first->setInt("game_coins", 100);
        ASSERT_TRUE(first->commit());
    }
    {
        auto second = SettingsStore::openReadOnly(file);
        EXPECT_EQ(second->getInt("game_coins"), 100);
        second->setInt("game_coins", 360);
        // Commit reports success although nothing reaches the file, so a second copy does not
        // treat each save as a failure. isPersistent is what tells the two situations apart.
        EXPECT_TRUE(second->commit());
        EXPECT_EQ(second->getInt("game_coins"), 360) << "the copy plays on with its own values";
        EXPECT_FALSE(second->isPersistent());
    }
    // A normal store opened afterwards still reads 100, so the 360 lived only in the second copy's
    // memory.
    EXPECT_EQ(SettingsStore::open(file)->getInt("game_coins"), 100);
    test::TempDir empty;
    EXPECT_EQ(SettingsStore::openReadOnly(empty / "settings.db")->getInt("game_coins", 7), 7);
    // Opening read-only must not create a file where there was none; reads simply give the
    // caller's default.
    EXPECT_FALSE(std::filesystem::exists(empty / "settings.db"));
}

// Numbers another program or a damaged file left beyond what the game keeps.
TEST(SettingsStoreTest, NumbersOutOfRangeReadAsTheNearestEnd) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    // The value column has no declared type, so SQLite keeps each value in the class it was
    // written in and '1e30' stays text. The store thus meets reals, text and integers under the
    // kind "int".
    runSql(file, "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                 "INSERT INTO settings VALUES('huge_real', 'int', 1e30);"
                 "INSERT INTO settings VALUES('huge_text', 'int', '1e30');"
                 "INSERT INTO settings VALUES('low_real', 'int', -1e30);"
                 "INSERT INTO settings VALUES('big_int', 'int', 9000000000);"
                 "INSERT INTO settings VALUES('float_big', 'float', 1e300);");
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("huge_real"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getInt("huge_text"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getInt("low_real"), std::numeric_limits<int>::min());
    // 9000000000 fits SQLite's 64-bit integer but not an int, where it would wrap to an unrelated
    // number. For doubles such as 1e30 a plain cast is undefined in C++, so the range must be
    // checked before converting.
    EXPECT_EQ(store->getInt("big_int"), std::numeric_limits<int>::max());
    // This row is a valid float and is limited only because it is asked for as an int.
    EXPECT_EQ(store->getInt("float_big"), std::numeric_limits<int>::max());
}

// Values written by another program (a backup, a test preset) may carry any storage class.
TEST(SettingsStoreTest, PresetsFromAnotherProgramAreReadByConverting) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    runSql(file,
           "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
           "INSERT INTO settings VALUES('text_int', 'int', '1');"
           "INSERT INTO settings VALUES('real_int', 'int', 41.6);"
           "INSERT INTO settings VALUES('text_float', 'float', ' 2.5 ');"
           "INSERT INTO settings VALUES('int_float', 'float', 3);"
           "INSERT INTO settings VALUES('int_text', 'text', 638700000000000000);"
           "INSERT INTO settings VALUES('bad_int', 'int', 'many');"
           "INSERT INTO settings VALUES('odd_kind', 'bool', 1);");
    test::CapturedLogs logs;
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("text_int"), 1);
    // A real stored under the kind "int" is rounded to the nearest, 41.6 to 42, unlike getInt on a
    // float value, which cuts the fraction off.
    EXPECT_EQ(store->getInt("real_int"), 42);
    EXPECT_DOUBLE_EQ(store->getFloat("text_float"), 2.5);
    EXPECT_DOUBLE_EQ(store->getFloat("int_float"), 3.0);
    // All 18 digits come back as written; passing through a floating-point format could turn them
    // into exponent form.
    EXPECT_EQ(store->getString("int_text"), "638700000000000000");
    // Text that is no number and a kind the store does not know both count as absent: reads give
    // the default, and the log names the key.
    EXPECT_EQ(store->getInt("bad_int", -4), -4);
    EXPECT_FALSE(store->hasKey("odd_kind"));
    EXPECT_TRUE(logs.contains("bad_int"));
    EXPECT_TRUE(logs.contains("odd_kind"));
    // The unreadable rows stay in the file untouched.
    store->setInt("new", 1);
    ASSERT_TRUE(store->commit());
    store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM settings WHERE key IN ('bad_int', 'odd_kind')", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 2);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(SettingsStoreTest, AStoreThatCannotBeWrittenKeepsValuesInMemory) {
    test::TempDir dir;
    std::ofstream(dir / "not-a-folder") << "a file where the data folder should be";
    test::CapturedLogs logs;
    // The parent of this path is a regular file, so neither the folder nor the database can be
    // created. Opening still returns a usable store, which keeps values for the session and
    // answers false to commit.
    auto store = SettingsStore::open(dir / "not-a-folder" / "settings.db");
    store->setInt("game_coins", 5);
    EXPECT_FALSE(store->commit());
    EXPECT_EQ(store->getInt("game_coins"), 5);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(logs.contains("memory only"));
}

// Another program holding the file (a second copy of the game, a backup tool) makes a save
// fail; the values wait in memory and go out with the next save once the file is free.
TEST(SettingsStoreTest, ASaveThatFailsIsRetriedAndLosesNothing) {
    test::TempDir dir;
    auto store = SettingsStore::open(dir / "settings.db");
    store->setInt("game_coins", 100);
    store->setString("kept", "before");
    ASSERT_TRUE(store->commit());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &other), SQLITE_OK);
    // A second connection takes the exclusive lock, and the store's next commit can't get its own
    // until this one lets go.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    test::CapturedLogs logs;
    store->setInt("game_coins", 120);
    // A removal is pending just like a changed value. If a failed save forgot it, "kept" would
    // come back on the next start.
    store->deleteKey("kept");
    EXPECT_FALSE(store->commit());
    EXPECT_TRUE(store->hasPendingChanges());
    EXPECT_EQ(store->getInt("game_coins"), 120) << "the game goes on with the new value";
    // The newer value replaces the pending 120, so the retry writes 140 and the file goes straight
    // from 100 to 140.
    store->setInt("game_coins", 140);  // more play while the file is held
    EXPECT_TRUE(logs.contains("tries again"));

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // No value is set again before this call: it sends what the failed commit left pending,
    // together with the later change.
    EXPECT_TRUE(store->commit());
    EXPECT_FALSE(store->hasPendingChanges());
    EXPECT_TRUE(logs.contains("works again"));
    // Closing the store first means the values below come from the file and not from its memory.
    store.reset();

    auto reopened = SettingsStore::open(dir / "settings.db");
    EXPECT_EQ(reopened->getInt("game_coins"), 140);
    EXPECT_FALSE(reopened->hasKey("kept")) << "a removal waits for the retry too";
}

}  // namespace
}  // namespace letrario
