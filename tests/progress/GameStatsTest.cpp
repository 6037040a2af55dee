// Statistics per mode and language, and the profile file that moves them to another machine.
#include <gtest/gtest.h>

#include <fstream>

#include "coins/CoinsHelper.h"
#include "coins/DailyBonusDate.h"
#include "engine/Prefs.h"
#include "engine/SettingsStore.h"
#include "progress/GameStats.h"
#include "progress/ProfileFile.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// Noon of a day of March 2026, local time.
std::time_t noonOf(int day) {
    // The year counts from 1900 and the month from 0, so 126 and 2 mean March 2026. With tm_isdst
    // at -1 mktime works out summer time itself, and noon leaves hours of room before the date
    // could change.
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 2;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Puts a fixed day in place of the statistics' clock and gives the system clock back when it goes
// out of scope, so that later tests are not left in March 2026.
struct Clock {
    explicit Clock(int day) { set(day); }
    ~Clock() { GameStats::clock = [] { return std::time(nullptr); }; }
    void set(int day) {
        const std::time_t t = noonOf(day);
        GameStats::clock = [t] { return t; };
    }
};

// Only answers since the last newGame or record belong to the game being recorded. The first
// answer is therefore dropped, and the third Spanish game has none, so its score of 1 is counted
// as one right answer. The totals are 3 + 5 + 1 = 9 right, 2 + 2 = 4 wrong and an average of 9 / 3
// = 3.
TEST(GameStatsTest, AFewGamesAddUpPerModeAndLanguage) {
    test::ScopedPrefs prefs;
    Clock clock(1);
    GameStats::answer(true);  // a game left before its end
    GameStats::newGame();
    // A Duelo of 3 right and 2 wrong, then one of 5 and 2 on the next day.
    for (int i = 0; i < 3; ++i) GameStats::answer(true);
    GameStats::answer(false);
    GameStats::answer(false);
    GameStats::record("duelo", "es", 3);
    clock.set(2);
    for (int i = 0; i < 5; ++i) GameStats::answer(true);
    GameStats::answer(false);
    GameStats::answer(false);
    GameStats::record("duelo", "es", 5);
    GameStats::record("duelo", "es", 1);  // the same day: no longer streak; no answers counted: the score is right ones
    GameStats::record("duelo", "en", 9);

    const GameStats::Stats es = GameStats::of("duelo", "es");
    EXPECT_EQ(es.games, 3);
    EXPECT_EQ(es.best, 5);
    EXPECT_DOUBLE_EQ(es.average(), 3.0);
    EXPECT_EQ(es.right, 9);
    EXPECT_EQ(es.wrong, 4);
    EXPECT_NEAR(es.rightRate(), 9.0 / 13, 1e-9);
    // Days 1 and 2 make a streak of two; the second game on day 2 adds nothing to it.
    EXPECT_EQ(es.streak, 2);
    EXPECT_EQ(GameStats::currentStreak(es), 2);
    EXPECT_EQ(GameStats::of("duelo", "en").games, 1) << "each language apart";
    EXPECT_EQ(GameStats::of("letra", "es").games, 0) << "each mode apart";

    // A day without a game breaks the streak; the longest is remembered.
    clock.set(4);
    // The break is found when the streak is read, by comparing with the clock, before any new game
    // is recorded. Day 3 had no game, so day 4 reads 0, and the next record starts again at 1.
    EXPECT_EQ(GameStats::currentStreak(GameStats::of("duelo", "es")), 0);
    GameStats::record("duelo", "es", 2);
    const GameStats::Stats later = GameStats::of("duelo", "es");
    EXPECT_EQ(later.streak, 1);
    EXPECT_EQ(later.longest, 2);
}

// Setting the balance with saveCoins is not earning, and a negative upCoins counts on neither
// side. That leaves 20 earned and 10 + 30 = 40 spent, although the wallet never held 40.
TEST(GameStatsTest, CoinsEarnedAndSpentAreCountedWhateverTheBalance) {
    test::ScopedPrefs prefs;
    CoinsHelper::saveCoins(5);
    CoinsHelper::upCoins(20);
    CoinsHelper::downCoins(10);
    CoinsHelper::downCoins(30);  // into debt, as a help bought on credit would
    CoinsHelper::upCoins(-4);
    EXPECT_EQ(GameStats::coinsEarned(), 20);
    EXPECT_EQ(GameStats::coinsSpent(), 40);
}

class ProfileFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
};

// The source store holds a value of each kind, plus a key outside ASCII and a text with a line
// break and quotes, which JSON has to escape and give back unchanged.
TEST_F(ProfileFileTest, AnExportImportedIntoAnEmptyDataFolderGivesTheSameProfile) {
    auto from = SettingsStore::open(dir.path() / "a" / "settings.db");
    from->setInt("game_coins", 120);
    from->setFloat("STATS_duelo_es_total", 17.5);
    from->setString("IDIOMA", "fr");
    from->setString("odd key ü", "line\nbreak \"quoted\"");
    std::string error;
    // Nothing here creates the export folder first, so exportTo has to make it.
    ASSERT_TRUE(ProfileFile::exportTo(*from, dir.path() / "export" / ProfileFile::kFileName, error)) << error;

    auto to = SettingsStore::open(dir.path() / "b" / "settings.db");
    ASSERT_TRUE(ProfileFile::importFrom(*to, dir.path() / "export" / ProfileFile::kFileName, error)) << error;
    EXPECT_EQ(to->keys(), from->keys());
    EXPECT_EQ(ProfileFile::toJson(*to), ProfileFile::toJson(*from));
    // The file names the kind beside each value, so a float comes back as a float and not merely
    // as an equal number.
    EXPECT_EQ(to->kindOf("STATS_duelo_es_total"), SettingsStore::Kind::Float);
    // It survives a restart of the game.
    to.reset();
    auto reopened = SettingsStore::open(dir.path() / "b" / "settings.db");
    EXPECT_EQ(reopened->getString("odd key ü"), "line\nbreak \"quoted\"");
    EXPECT_EQ(reopened->getInt("game_coins"), 120);
}

// Each text breaks one condition of a good profile. In the case of the wrong kind a valid IDIOMA
// stands beside the bad game_coins, so an import that wrote entries as it read them would already
// have turned de into es. Everything must be checked before the first write.
TEST_F(ProfileFileTest, ADamagedImportChangesNothing) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"format\": \"letrario-profile\", \"version\": 1, \"settings\": {"},
        {"another program's file", R"({"version": 1, "settings": {}})"},
        {"a later version", R"({"format": "letrario-profile", "version": 2, "settings": {}})"},
        {"no settings", R"({"format": "letrario-profile", "version": 1})"},
        {"a value of the wrong kind",
         R"({"format": "letrario-profile", "version": 1, "settings": {"IDIOMA": {"kind": "text", "value": "es"}, "game_coins": {"kind": "int", "value": "lots"}}})"},
        {"an unknown kind", R"({"format": "letrario-profile", "version": 1, "settings": {"a": {"kind": "blob", "value": 1}}})"},
        {"an empty file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = SettingsStore::inMemory();
        store->setInt("game_coins", 7);
        store->setString("IDIOMA", "de");
        // The whole store is compared as text before and after, which also shows keys that were
        // added or lost.
        const std::string before = ProfileFile::toJson(*store);
        const auto file = dir.path() / ProfileFile::kFileName;
        // The stream is a temporary, closed at the end of this statement, so the text is complete
        // on disk when the import reads it.
        std::ofstream(file, std::ios::trunc) << c.text;
        test::CapturedLogs logs;
        std::string error;
        EXPECT_FALSE(ProfileFile::importFrom(*store, file, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ProfileFile::toJson(*store), before);
        // A refused import leaves no copy aside either, as no profile was replaced.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / ProfileFile::kBeforeImportName));
    }
    auto store = SettingsStore::inMemory();
    std::string error;
    EXPECT_FALSE(ProfileFile::importFrom(*store, dir.path() / "missing.json", error)) << "no file at all";
}

// The incoming profile has one key and the old one two, so only_here can be gone afterwards only
// if the old settings were cleared and not merged.
TEST_F(ProfileFileTest, AnImportKeepsTheReplacedProfileAside) {
    auto incoming = SettingsStore::inMemory();
    incoming->setInt("game_coins", 500);
    std::string error;
    ASSERT_TRUE(ProfileFile::exportTo(*incoming, dir.path() / ProfileFile::kFileName, error));
    auto store = SettingsStore::inMemory();
    store->setInt("game_coins", 3);
    store->setString("only_here", "x");
    // Taken before the import, since the store no longer holds these values after it.
    const std::string old = ProfileFile::toJson(*store);
    ASSERT_TRUE(ProfileFile::importFrom(*store, dir.path() / ProfileFile::kFileName, error));
    EXPECT_EQ(store->getInt("game_coins"), 500);
    EXPECT_FALSE(store->hasKey("only_here")) << "an import replaces, it does not merge";
    std::ifstream aside(dir.path() / ProfileFile::kBeforeImportName);
    // Reads the file to its end, the empty braces standing for the end iterator. The copy must
    // match the earlier text byte for byte.
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, old);
}

}  // namespace
}  // namespace letrario
