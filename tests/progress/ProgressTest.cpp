/*
 * Checks what the game remembers: saved wheels, best scores, the chosen theme, the first start and
 * the coins. The helper classes are static and work on whichever store Prefs points to, so tests
 * that save values put a store in place first. Language and theme become part of the keys, which
 * is why they are saved before the value under test and why a change of language shows other
 * results. The crash test alone uses a second process, with a settings file that both processes
 * open.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Logs.h"

#include <sys/wait.h>
#include <unistd.h>

#include "coins/CoinsHelper.h"
#include "content/GameControlPrefs.h"
#include "localisation/Idioma.h"
#include "progress/App.h"
#include "progress/GamePref.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

using Tiles = std::vector<GameControlPrefs::TileState>;

// A wheel of n tiles with the first `right` correct and tile `active` the current one.
Tiles wheel(int n, int right, int active) {
    // The two marks are independent, so a tile can be right and current at once, as tile 0 is in
    // wheel(25, 1, 0).
    Tiles tiles(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) tiles[static_cast<size_t>(i)] = {i < right, i == active};
    return tiles;
}

// The key is the prefix, the language, the theme and the rosco: es, 3 and 2 give ROSCO_SAVEDes32.
// Each tile is one letter and a closing semicolon, so two right tiles and current tile 4 read
// S;S;N;N;A; and then N to the end.
TEST(SavedRoscoTest, NormalModeAlwaysKeepsTheNewestWheel) {
    test::ScopedPrefs prefs;
    Idioma::saveIdioma("es");
    TemesPref::saveTema(3);
    TemesPref::saveRosco(2);
    GameControlPrefs::saveRosco(wheel(25, 2, 4));
    EXPECT_EQ(prefs.store().getString("ROSCO_SAVEDes32"), "S;S;N;N;A;N;N;N;N;N;N;N;N;N;N;N;N;N;N;N;N;N;N;N;N;");
    GameControlPrefs::saveRosco(wheel(25, 1, 0));  // fewer right letters still replace it
    // The count drops from 2 to 1, which shows that the second wheel took the place of the first.
    EXPECT_EQ(GameControlPrefs::getParaulesCorrectes(3, 2), 1);
    EXPECT_EQ(GameControlPrefs::getRoscoSaved().substr(0, 4), "S;N;");  // a right tile stays "S" when active
}

// A timed wheel is written only when it has more right letters than the saved one. The getters
// follow the mode too, so the same theme and rosco read another key once the mode is switched off.
TEST(SavedRoscoTest, TimeModeKeepsOnlyImprovementsUnderItsOwnKey) {
    test::ScopedPrefs prefs;
    Idioma::saveIdioma("es");
    TemesPref::saveTema(3);
    TemesPref::saveRosco(2);
    GamePref::saveTimeRosco(true);
    GameControlPrefs::saveRosco(wheel(25, 5, 6));
    EXPECT_EQ(GameControlPrefs::getRoscoKey(3, 2), "ROSCO_SAVEDTimees32");
    EXPECT_EQ(GameControlPrefs::getParaulesCorrectes(3, 2), 5);
    GameControlPrefs::saveRosco(wheel(25, 5, 9));  // as many: nothing written
    GameControlPrefs::saveRosco(wheel(25, 3, 9));
    // Fourteen characters are seven tiles. The current mark is still on tile 6, where the first
    // save put it, so neither the equal wheel nor the poorer one, both with tile 9 current, was
    // written.
    EXPECT_EQ(GameControlPrefs::getRoscoSaved(3, 2).substr(0, 14), "S;S;S;S;S;N;A;");
    GameControlPrefs::saveRosco(wheel(25, 6, 9));
    EXPECT_EQ(GameControlPrefs::getParaulesCorrectes(3, 2), 6);
    GamePref::saveTimeRosco(false);
    EXPECT_EQ(GameControlPrefs::getRoscoSaved(3, 2), "") << "the untimed wheel is separate";
}

// A damaged saved text (edited by hand, cut short, another version's) reads as open letters
// where it is not "S" or "A"; it never stops the wheel from loading.
TEST(SavedRoscoTest, DamagedSavedTextsReadAsOpenLetters) {
    struct Case {
        const char* saved;
        const char* tiles;  // per tile: S right, A current, N open
    };
    // Each semicolon closes an item, and a last item without one still counts: three semicolons
    // alone make three open tiles, and the empty text makes none. Unknown items keep their place,
    // so the tiles after them do not shift.
    const Case cases[] = {
        {"", ""},
        {"S;A;N;", "SAN"},
        {"S;;A;x;S", "SNANS"},  // empty and unknown items, no closing ';'
        {"s;a;SS;A ;", "NNNN"},  // only the exact items count
        {";;;", "NNN"},
    };
    for (const Case& c : cases) {
        std::string read;
        for (const auto& t : GameControlPrefs::savedStates(c.saved)) read += t.correct ? 'S' : t.active ? 'A' : 'N';
        EXPECT_EQ(read, c.tiles) << "saved \"" << c.saved << "\"";
        // The counter reads the text by itself, so it is held to the same answer as the tile list
        // for every damaged text.
        EXPECT_EQ(GameControlPrefs::getParaulesCorrectes(c.saved), static_cast<int>(std::count(read.begin(), read.end(), 'S')));
    }
}

// A star needs as many right items as the language has letters: 25 in Spanish, 26 in English and
// 24 in French. The same 25 right items therefore earn a star in Spanish and none in English.
TEST(SavedRoscoTest, StarsNeedEveryLetterOfTheLanguage) {
    test::ScopedPrefs prefs;
    TemesPref::saveTema(1);
    TemesPref::saveRosco(1);
    const struct {
        const char* language;
        std::string saved;
        bool star;
    } cases[] = {
        {"es", "", false},
        {"es", std::string(25, 'S'), false},  // no separators: one item
        {"es", [] { std::string s; for (int i = 0; i < 25; ++i) s += "S;"; return s; }(), true},
        {"es", [] { std::string s; for (int i = 0; i < 24; ++i) s += "S;"; return s + "A;"; }(), false},
        {"en", [] { std::string s; for (int i = 0; i < 25; ++i) s += "S;"; return s; }(), false},  // 26 letters
        {"en", [] { std::string s; for (int i = 0; i < 27; ++i) s += "S;"; return s; }(), true},   // extras ignored
        {"fr", [] { std::string s; for (int i = 0; i < 24; ++i) s += "S;"; return s; }(), true},
    };
    for (const auto& c : cases) {
        // The language has to be saved first, because getRoscoKey builds it into the key that the
        // next line writes to.
        Idioma::saveIdioma(c.language);
        prefs.store().setString(GameControlPrefs::getRoscoKey(1, 1), c.saved);
        EXPECT_EQ(GameControlPrefs::esRoscoEstrella(1, 1), c.star) << c.language << " '" << c.saved << "'";
    }
}

// Theme 2 keeps its 4 when a 3 follows, and theme 5 adds 2, so the Spanish total is 6. Without a
// theme argument the best score is that of the current theme, hence 2 at the end and not 4.
TEST(GamePrefsTest, BestScoresOnlyGrowAndBelongToTheirLanguage) {
    test::ScopedPrefs prefs;
    Idioma::saveIdioma("es");
    TemesPref::saveTema(2);
    GamePrefs::saveBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, 4);
    GamePrefs::saveBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, 3);
    EXPECT_EQ(prefs.store().getInt("BEST_SCORE_SAVED_DUELOes2"), 4);
    TemesPref::saveTema(5);
    GamePrefs::saveBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, 2);
    EXPECT_EQ(GamePrefs::getTotalPoints(GamePrefs::DUELO_BEST_SCORE_SAVED), 6);
    EXPECT_TRUE(GamePrefs::isTemaReached(GamePrefs::DUELO_BEST_SCORE_SAVED, 3, 3));
    EXPECT_FALSE(GamePrefs::isTemaReached(GamePrefs::DUELO_BEST_SCORE_SAVED, 6, 3));
    Idioma::saveIdioma("fr");
    EXPECT_EQ(GamePrefs::getTotalPoints(GamePrefs::DUELO_BEST_SCORE_SAVED), 0);
    EXPECT_EQ(GamePrefs::getBestScoreSaved(GamePrefs::DUELO_BEST_SCORE_SAVED), 0);
    Idioma::saveIdioma("es");
    EXPECT_EQ(GamePrefs::getBestScoreSaved(GamePrefs::DUELO_BEST_SCORE_SAVED), 2);
}

// The text has four sections in a fixed order, each closed by a # and holding one number and a
// semicolon per theme. A reader finds a score by its position alone, so themes that were never
// played must still be written as 0.
TEST(GamePrefsTest, CloudTextListsEveryThemeOfEveryMode) {
    test::ScopedPrefs prefs;
    Idioma::saveIdioma("en");
    auto text = [] {
        auto bytes = GamePref::getProgress();
        return std::string(bytes.begin(), bytes.end());
    };
    auto zeros = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "0;";
        return s + "#";
    };
    // English: 26 Duelo letters, 160 ladders, 76 pairs, 4 CocoLoco themes.
    EXPECT_EQ(text(), zeros(26) + zeros(160) + zeros(76) + zeros(4));
    TemesPref::saveTema(1);
    GamePrefs::saveBestScore(GamePrefs::COCO_BEST_SCORE_SAVED, 2);
    // Theme 1 is the first item of its section, so only the first of the four CocoLoco numbers
    // changes. The leading # is the end of the section before it.
    EXPECT_TRUE(text().ends_with("#2;0;0;0;#"));
    // The way back from text to scores: items belong to themes 1, 2 and 3 in turn, and the
    // unreadable x becomes 0 without moving the 5 to another theme.
    GamePrefs::saveTotalPoints(GamePrefs::DUELO_BEST_SCORE_SAVED, "en", "3;x;5;");
    EXPECT_EQ(GamePrefs::getBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, 1), 3);
    EXPECT_EQ(GamePrefs::getBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, 2), 0);
    EXPECT_EQ(GamePrefs::getBestScore(GamePrefs::DUELO_BEST_SCORE_SAVED, 3), 5);
}

TEST(TemesPrefTest, RandomRoscoThemeIsStoredAsZero) {
    test::ScopedPrefs prefs;
    TemesPref::saveTemaRosco(16);
    EXPECT_EQ(TemesPref::getTema(), 0);
    // The theme just below 16 is stored as it is, so the change to 0 does not reach down to it.
    TemesPref::saveTemaRosco(15);
    EXPECT_EQ(TemesPref::getTema(), 15);
    TemesPref::saveLletras("AC");
    EXPECT_EQ(TemesPref::getLletras(), "AC");
}

// A device language can fall back to Spanish even if the game knows it, as de does here. With
// nothing stored, getIdioma still answers en, but asking does not save it; onCreate does. The
// second onStart leaves the coins at 350 instead of 700.
TEST(AppTest, FirstStartStoresALanguageAndGrantsCoinsOnce) {
    const struct {
        const char* device;
        const char* stored;
    } cases[] = {{"de", "es"}, {"fr", "fr"}, {"en", "en"}, {"", "es"}};
    for (const auto& c : cases) EXPECT_EQ(Idioma::codeForDeviceLanguage(c.device), c.stored) << c.device;

    test::ScopedPrefs prefs;
    EXPECT_EQ(Idioma::getIdioma(), "en");
    EXPECT_FALSE(Idioma::isSavedIdioma());
    App::onCreate(false);
    EXPECT_TRUE(Idioma::isSavedIdioma());
    App::onStart();
    App::onStart();
    EXPECT_EQ(CoinsHelper::getCoins(), 350);
    EXPECT_FALSE(App::isFirstTime());
    EXPECT_FALSE(App::isFirstCoins());
}

// The screen's switch turns the game's log on; --debug keeps it on whatever the screen says.
TEST(AppTest, DebugLinesNeedTheScreenSwitchOrTheOption) {
    test::ScopedPrefs prefs;
    const bool wasDebug = Logs::isDebug, wasAsked = Logs::debugAsked;
    const struct {
        bool screen, asked, written;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) {
        // Starts from the opposite of the expected value, so that onCreate has to set the flag in
        // all four cases, off as well as on.
        Logs::isDebug = !c.written;
        Logs::debugAsked = c.asked;
        App::onCreate(c.screen);
        EXPECT_EQ(Logs::isDebug, c.written) << "screen " << c.screen << ", asked " << c.asked;
    }
    // Both flags are static and outlive the test, so they go back to what they were.
    Logs::isDebug = wasDebug;
    Logs::debugAsked = wasAsked;
}

// The flag and the coins are committed together: a crash right after the start-up work,
// before the frame's commit, leaves neither, and the next start grants the coins once.
TEST(AppTest, FirstRunCoinsSurviveACrashBetweenTheTwoWrites) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    // The child stands for the run that crashes. It needs a process of its own, because _exit ends
    // it without running destructors, and the store gets no chance to commit on its way out.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SettingsStore::open(file);
        Prefs::use(store.get());
        App::onStart();  // flag and coins written to memory...
        _exit(0);        // ...and the process dies before the frame ends
    }
    int status = 0;
    // The parent waits until the child is gone before it opens the same file.
    waitpid(child, &status, 0);
    // The first round must find no flag and grants the coins. Its store is destroyed at the end of
    // the round, which saves them, so the second round finds the flag and the balance stays at
    // 350.
    for (int start = 0; start < 2; ++start) {
        auto store = SettingsStore::open(file);
        EXPECT_EQ(store->hasKey("firts_time_coins_1"), start > 0);
        Prefs::use(store.get());
        App::onStart();
        // Prefs holds a bare pointer to a store that ends with this round, so it is detached
        // first.
        Prefs::use(nullptr);
        EXPECT_EQ(store->getInt("game_coins"), 350);
    }
}

// Zero and negative amounts to upCoins change nothing, while downCoins takes its price without
// asking: 3 - 5 = -2. The check for enough coins is in spend, which accepts an exact balance and,
// when it refuses, calls the callback once and leaves the wallet as it was.
TEST(CoinsHelperTest, WalletEdgesAndDisplay) {
    test::ScopedPrefs prefs;
    std::vector<std::string> shown;
    bool alive = true;
    // The callback's result tells the wallet whether its display still exists.
    CoinsHelper::setDisplay([&](const std::string& text) {
        if (alive) shown.push_back(text);
        return alive;
    });
    CoinsHelper::saveCoins(3);
    CoinsHelper::upCoins(0);
    CoinsHelper::upCoins(-5);
    EXPECT_EQ(CoinsHelper::getCoins(), 3);
    CoinsHelper::downCoins(5);
    EXPECT_EQ(CoinsHelper::getCoins(), -2);
    CoinsHelper::saveCoins(10);
    EXPECT_TRUE(CoinsHelper::haveCoins(10));
    int refused = 0;
    EXPECT_TRUE(CoinsHelper::spend(10, [&] { ++refused; }));
    EXPECT_FALSE(CoinsHelper::spend(10, [&] { ++refused; }));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
    EXPECT_EQ(shown.back(), "0");
    alive = false;  // the screen of the display is gone
    // The balance keeps counting with no display to show it: 0 + 5 + 5 = 10.
    CoinsHelper::upCoins(5);
    CoinsHelper::upCoins(5);
    EXPECT_EQ(CoinsHelper::getCoinsString(), "10");
    // The callback refers to local variables of this test, so it must be removed before they end.
    CoinsHelper::setDisplay(nullptr);
}

// A balance near the top of the range (or a store damaged into one) never wraps round.
TEST(CoinsHelperTest, SumsSaturateAndStoredBalancesAreClamped) {
    test::ScopedPrefs prefs;
    const struct {
        const char* name;
        long long stored;
        int up;
        int down;
        int expected;
    } cases[] = {
        {"the largest int plus the daily bonus", 2147483647LL, 10, 0, CoinsHelper::kMaxCoins},
        {"the top of the wallet plus a bonus", CoinsHelper::kMaxCoins, 20, 0, CoinsHelper::kMaxCoins},
        {"the bottom minus a price", -2147483647LL, 0, 10, -CoinsHelper::kMaxCoins},
        {"an ordinary balance", 350, 10, 5, 355},
    };
    for (const auto& c : cases) {
        // Written as a float, because the store may hold a number that no int can. Converting 1e30
        // to int directly would be undefined, so getCoins has to clamp it first.
        prefs.store().setFloat(CoinsHelper::gameCoins, static_cast<double>(c.stored));
        CoinsHelper::upCoins(c.up);
        if (c.down) CoinsHelper::downCoins(c.down);
        EXPECT_EQ(CoinsHelper::getCoins(), c.expected) << c.name;
    }
    prefs.store().setFloat(CoinsHelper::gameCoins, 1e30);
    EXPECT_EQ(CoinsHelper::getCoins(), CoinsHelper::kMaxCoins) << "a stored 1e30";
}

}  // namespace
}  // namespace letrario
