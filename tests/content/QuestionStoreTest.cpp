/*
 * Checks which rows each kind of draw may take and how the question database is installed,
 * replaced and protected. The fixture writes small archives, points DataBaseAccess at temporary
 * folders and chooses Spanish; the first QuerysBDD draw then installs the archive of the language
 * in use. Draws take part of their condition from saved settings, so those are saved before
 * drawing. The install tests spoil the archive or the installed file and look at the next draw,
 * the disk and the log. Folders and connection are static state, which makes the order of
 * setFolders, closeConnection and draws matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sqlite3.h>

#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "engine/EngineTestSupport.h"
#include "engine/HeadlessDriver.h"
#include "localisation/Idioma.h"
#include "progress/GamePref.h"
#include "settings/PrefKeys.h"
#include "settings/TemesPref.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// A small Spanish bank whose clues name the rows, so a draw shows which row it took.
const std::vector<test::FixtureRow> kSpanish = {
    {1, "A", 1, 2, "ala", "r1"},
    {1, "A", 2, 1, "ave", "r2"},
    {2, "A", 1, -1, "asa", "r3"},  // withdrawn from the filtered draws
    {2, "A", 2, 3, "aro", "r4"},
    {1, "B", 1, 1, "bote", "r5"},
    {3, "C", 1, 1, "cinco", "r6"},
    {3, "C", 2, 2, "cenit", "r7"},
    {3, "C", 3, 3, "cocina", "r8"},
    {3, "C", 4, -1, "conic", "r9"},
    {4, "D", 1, 1, "diccionarios", "r10"},  // too long for the hangman
    {4, "D", 2, 2, "dado", "r11"},
    {6, "E", 3, 0, "eco", "r12"},  // untimed series only
    {6, "E", 0, 3, "era", "r13"},  // timed series only
};

// Rows of kSpanish read theme, letter, untimed level, timed level, word and clue: in theme 1,
// letter A, level 1 is r1 in the untimed series and r2 in the timed one. Draws name the letter by
// number, so A is 1, B is 2 and E is 5.
class QuestionStoreTest : public ::testing::Test {
protected:
    // Nothing is installed here: that waits for the first draw, so a test can still change
    // archives, folders or settings. The fixed seed keeps the random choices repeatable from run
    // to run.
    void SetUp() override {
        test::writeFixtureArchive(dir / "assets", "ES", kSpanish);
        test::writeFixtureArchive(dir / "assets", "EN", {{1, "A", 1, 1, "apple", "en1"}});
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        Idioma::saveIdioma("es");
        QuerysBDD::seed(7);
    }
    // Google Test runs this before the members are destroyed, so the connection closes while the
    // temporary folder is still held.
    void TearDown() override { DataBaseAccess::closeConnection(); }

    // The clues a draw gives over many tries: the set of rows its condition matches.
    template <typename Draw>
    std::set<std::string> drawn(Draw drawOnce) {
        std::set<std::string> clues;
        // Sixty tries are plenty for so few rows: with four equally likely rows, a given one stays
        // unseen with a chance of 0.75 to the 60th, about 3 in 100 million. An extra clue in the
        // set means a condition too wide, a missing one a condition too narrow.
        for (int i = 0; i < 60; ++i) {
            auto v = drawOnce();
            // An empty draw is kept as "none", so a draw that fails only now and then shows up
            // beside the real clues. Clues come back with a capital: row r1 appears as R1.
            clues.insert(v ? v->getDescripcio() : "none");
        }
        return clues;
    }

    test::ScopedPrefs prefs;
    test::TempDir dir;
    test::CapturedLogs logs;
};

// Theme 0 means a random theme and rosco 0 a random rosco; rows is the exact set expected, not a
// minimum.
struct RoscoCase {
    const char* name;
    const char* language;
    int tema;
    int rosco;
    bool time;
    int lletra;
    std::set<std::string> rows;
};

TEST_F(QuestionStoreTest, RoscoDrawsFollowThemeRoscoAndTime) {
    // With theme 0 the rosco number is ignored: r1, r2 and r4 come up, and r3 drops out for its
    // -1. A numbered rosco compares one level only, so theme 2 with rosco 1 does give r3, whose
    // untimed level is 1. In theme 6, r12 has levels 3 and 0 and r13 has 0 and 3: rosco 3 picks
    // r12 untimed and r13 timed, while Catalan stays with r12 even when timed. A level of 0 does
    // not keep a row out of the random rosco.
    const RoscoCase cases[] = {
        {"random theme", "es", 0, 3, false, 1, {"R1", "R2", "R4"}},
        {"random rosco of a theme", "es", 1, 0, false, 1, {"R1", "R2"}},
        {"timed numbered rosco in Spanish uses the timed series", "es", 1, 1, true, 1, {"R2"}},
        {"timed numbered rosco in Catalan uses the untimed one", "ca", 1, 1, true, 1, {"R1"}},
        {"untimed numbered rosco", "es", 1, 1, false, 1, {"R1"}},
        {"numbered roscos filter only on their level", "es", 2, 1, false, 1, {"R3"}},
        {"nothing matches", "es", 1, 5, false, 1, {"none"}},
        {"an untimed rosco leaves out the rows of the timed series only", "es", 6, 3, false, 5, {"R12"}},
        {"a timed rosco leaves out the rows of the untimed series only", "es", 6, 3, true, 5, {"R13"}},
        {"a theme's random rosco draws from both series", "es", 6, 0, false, 5, {"R12", "R13"}},
        {"a timed rosco in Catalan takes the untimed series", "ca", 6, 3, true, 5, {"R12"}},
    };
    // GetQuestionRosco receives only the letter. The other four values reach it through the
    // settings, so each case saves them all and inherits nothing from the case before.
    for (const auto& c : cases) {
        Idioma::saveIdioma(c.language);
        TemesPref::saveTema(c.tema);
        TemesPref::saveRosco(c.rosco);
        GamePref::saveTimeRosco(c.time);
        EXPECT_EQ(drawn([&] { return QuerysBDD::GetQuestionRosco(c.lletra); }), c.rows) << c.name;
    }
}

// The draw is held as a function because the modes take different arguments, and because it must
// run only after the language of its case has been saved.
struct ModeCase {
    const char* name;
    const char* language;
    std::function<std::optional<Voltamot>()> draw;
    std::set<std::string> rows;
};

TEST_F(QuestionStoreTest, EveryModeDrawsTheRowsOfItsCondition) {
    // Builds a draw to run later. The capture copies two pointers, which stay valid because they
    // point to string literals. Slot 0 starts a new group on each call, so one matching word can
    // come up in all 60 tries.
    auto letra = [](const char* a, const char* b, int length) {
        return [=] { return QuerysBDD::GetQuestionLetra(a, b, length, 0); };
    };
    // cinco and conic both have five letters with a C and an O, but conic is left out for its -1,
    // and cenit has no O. The Escalera key is the word's letters in alphabetical order: cocina
    // gives accino, while cinco and conic both give ccino, of which Spanish may draw only cinco.
    const ModeCase cases[] = {
        {"Duelo in Spanish skips withdrawn rows", "es", [] { return QuerysBDD::GetQuestionDuelo(1); }, {"R1", "R2", "R4"}},
        {"Duelo in another language takes them", "ca", [] { return QuerysBDD::GetQuestionDuelo(1); }, {"R1", "R2", "R3", "R4"}},
        {"Letra: both letters, the length, not withdrawn", "es", letra("C", "O", 5), {"R6"}},
        {"Letra: another length", "es", letra("C", "O", 6), {"R8"}},
        {"Letra: the letters in either order", "es", letra("O", "C", 6), {"R8"}},
        {"Letra: no word", "es", letra("Z", "O", 5), {"none"}},
        {"Escalera: the key", "es", [] { return QuerysBDD::GetQuestionEscalera("accino"); }, {"R8"}},
        {"Escalera: a withdrawn twin is skipped", "es", [] { return QuerysBDD::GetQuestionEscalera("ccino"); }, {"R6"}},
        {"Escalera: no key", "es", [] { return QuerysBDD::GetQuestionEscalera("zzzz"); }, {"none"}},
    };
    for (const auto& c : cases) {
        Idioma::saveIdioma(c.language);
        EXPECT_EQ(drawn(c.draw), c.rows) << c.name;
    }
}

// diccionarios has 12 letters, one too many, which leaves dado alone in theme 4. conic joins theme
// 3 only after the switch to Catalan, where a -1 does not exclude a row.
TEST_F(QuestionStoreTest, CocoLocoTakesThemeWordsOfAtMostElevenLetters) {
    // This draw returns the bare word instead of a Voltamot, so drawn() cannot collect it.
    auto words = [](int tema) {
        std::set<std::string> out;
        for (int i = 0; i < 60; ++i) out.insert(QuerysBDD::GetQuestionCocoLoco(tema).value_or("none"));
        return out;
    };
    EXPECT_EQ(words(3), (std::set<std::string>{"cinco", "cenit", "cocina"}));
    EXPECT_EQ(words(4), (std::set<std::string>{"dado"}));
    Idioma::saveIdioma("ca");
    EXPECT_EQ(words(3), (std::set<std::string>{"cinco", "cenit", "cocina", "conic"}));
    EXPECT_EQ(words(9), (std::set<std::string>{"none"}));
}

// The theme's only word has 18 letters, so drawing again can never help: the search has to end
// with an empty result.
TEST_F(QuestionStoreTest, CocoLocoStopsWhenOnlyLongWordsAreLeft) {
    test::writeFixtureArchive(dir / "assets", "ES", {{5, "E", 1, 1, "electrocardiograma", "long"}});
    // The new data folder holds no database yet, so the next draw installs the archive just
    // written.
    DataBaseAccess::setFolders(dir / "fresh", dir / "assets");
    EXPECT_FALSE(QuerysBDD::GetQuestionCocoLoco(5).has_value());
    EXPECT_EQ(DataBaseAccess::getPreguntaActual(), "Long");  // every drawn clue is recorded
}

// The three words each have four letters with an A and a C, so slots 0 to 2 use them up and slot 3
// finds nothing. Slot 0 of the next game must forget the used words, or that game would start
// empty. Of cabo#capa, only the first alternative is returned.
TEST_F(QuestionStoreTest, LetraNeverRepeatsAWordInALengthGroup) {
    test::writeFixtureArchive(dir / "assets", "ES",
                              {{1, "A", 1, 1, "casa", "w1"}, {1, "A", 2, 2, "saca", "w2"}, {1, "A", 3, 3, "cabo#capa", "w3"}});
    DataBaseAccess::setFolders(dir / "letra", dir / "assets");
    for (int game = 0; game < 10; ++game) {
        std::set<std::string> words;
        for (int slot = 0; slot < 3; ++slot) {
            auto v = QuerysBDD::GetQuestionLetra("A", "C", 4, slot);
            ASSERT_TRUE(v.has_value());
            words.insert(v->getParaulaUnica());
        }
        EXPECT_EQ(words, (std::set<std::string>{"casa", "saca", "cabo"}));
        EXPECT_FALSE(QuerysBDD::GetQuestionLetra("A", "C", 4, 3).has_value()) << "the candidates ran out";
    }
}

// A duel gives each question of its letter once, a word standing under two themes once, and
// only then starts again, not with the clue just given.
TEST_F(QuestionStoreTest, ADuelGivesEveryQuestionOnceBeforeAnyAgain) {
    test::writeFixtureArchive(dir / "assets", "ES",
                              {{1, "A", 1, 1, "ala", "d1"}, {2, "A", 1, 1, "ave", "d2"}, {3, "A", 1, 1, "arco", "d3"},
                               {4, "A", 1, 1, "Ala", "d4"}, {5, "A", 1, 1, "asa", "d5"}, {1, "B", 1, 1, "bote", "b1"}});
    DataBaseAccess::setFolders(dir / "duel", dir / "assets");
    // The order is random, so one duel could pass by luck: if the four words were equally likely,
    // a new round that ignored the last clue would repeat it one time in four.
    for (int duel = 0; duel < 8; ++duel) {
        QuerysBDD::newDuel();
        std::set<std::string> words;
        std::string last;
        // Four draws make a round although letter A has five questions, because ala and Ala fold
        // to the same word. The folded form is also what the set stores, so drawing both would
        // count as a repeat.
        for (int i = 0; i < 4; ++i) {
            auto v = QuerysBDD::GetQuestionDuelo(1);
            ASSERT_TRUE(v.has_value());
            last = Voltamot::clearTextStatic(v->getParaulaUnica());
            EXPECT_TRUE(words.insert(last).second) << "duel " << duel << " gave '" << last << "' twice";
        }
        EXPECT_EQ(words, (std::set<std::string>{"ala", "ave", "arco", "asa"}));
        auto again = QuerysBDD::GetQuestionDuelo(1);
        ASSERT_TRUE(again.has_value());
        EXPECT_NE(Voltamot::clearTextStatic(again->getParaulaUnica()), last) << "a new round opens with another clue";
    }
    QuerysBDD::newDuel();
    // With a single question, avoiding the last clue is impossible, so that rule has to give way
    // or the second draw would be empty.
    for (int i = 0; i < 3; ++i) {
        auto only = QuerysBDD::GetQuestionDuelo(2);
        ASSERT_TRUE(only.has_value()) << "a letter of one question gives it again";
        EXPECT_EQ(only->getParaulaUnica(), "bote");
    }
}

// Theme 1 with rosco 1 leaves one untimed row for each letter used here, r1 for A and r5 for B, so
// both clues are known in advance.
TEST_F(QuestionStoreTest, InstallsOnFirstUseAndRemembersTheLastTwoClues) {
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "ES.rar"));
    TemesPref::saveTema(1);
    TemesPref::saveRosco(1);
    ASSERT_TRUE(QuerysBDD::GetQuestionRosco(1).has_value());
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "ES.rar"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "ES.rar.part"));
    // This mark ties the installed files to the present release. Other tests delete it to force a
    // replacement, or set it beforehand so that a file they plant is not replaced merely because
    // the mark is absent.
    EXPECT_EQ(prefs.store().getInt(PrefKeys::deleteDBB), 1);
    EXPECT_TRUE(logs.contains("Database written"));
    ASSERT_TRUE(QuerysBDD::GetQuestionRosco(2).has_value());
    EXPECT_EQ(DataBaseAccess::getPreguntaActual2(), "R1");
    EXPECT_EQ(DataBaseAccess::getPreguntaActual(), "R5");
}

TEST_F(QuestionStoreTest, ANewReleaseReplacesEveryInstalledDatabase) {
    // Both languages are installed first, since losing the key has to count against each of them.
    ASSERT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value());
    Idioma::saveIdioma("en");
    ASSERT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value());
    // The next release ships other rows and a new release key (here: the key reset).
    test::writeFixtureArchive(dir / "assets", "ES", {{1, "A", 1, 1, "avión", "new"}});
    test::writeFixtureArchive(dir / "assets", "EN", {{1, "A", 1, 1, "anchor", "new en"}});
    // The English database was in use just before, so the next draw has to notice the lost key
    // without any change of language or folder.
    prefs.store().deleteKey(PrefKeys::deleteDBB);
    EXPECT_EQ(drawn([] { return QuerysBDD::GetQuestionDuelo(1); }), (std::set<std::string>{"New en"}));
    // The English draws have already dealt with the lost key by now. Spanish gives its new row
    // only if that replacement also covered the language not in use at the time.
    Idioma::saveIdioma("es");
    EXPECT_EQ(drawn([] { return QuerysBDD::GetQuestionDuelo(1); }), (std::set<std::string>{"New"}));
}

TEST_F(QuestionStoreTest, ADamagedArchiveLeavesNothingHalfInstalled) {
    // The text opens with the zip signature, so the file is found but cannot be read as an
    // archive. The temporary stream closes at the end of the statement, before the draw looks at
    // the file.
    std::ofstream(dir / "assets" / "ES.zip", std::ios::trunc) << "PK\x03\x04 broken";
    EXPECT_FALSE(QuerysBDD::GetQuestionDuelo(1).has_value());
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "ES.rar"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "ES.rar.part"));
    EXPECT_TRUE(logs.contains("question database not installed"));
    // A missing archive is another way to fail than a damaged one, and it too has to end in an
    // empty draw.
    std::filesystem::remove(dir / "assets" / "ES.zip");
    EXPECT_FALSE(QuerysBDD::GetQuestionDuelo(1).has_value());
    // Once the archive is good again, the next draw installs it.
    test::writeFixtureArchive(dir / "assets", "ES", kSpanish);
    EXPECT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value());
}

TEST_F(QuestionStoreTest, ADamagedInstalledDatabaseIsInstalledAgain) {
    prefs.store().setInt(PrefKeys::deleteDBB, 1);
    std::filesystem::create_directories(dir / "data");
    for (const char* damage : {"not a database at all", ""}) {
        // Without closing, the draw could go on with the connection opened in the previous pass
        // and not look at the new contents.
        DataBaseAccess::closeConnection();
        {
            // The inner block ends the stream's life, so the text is on disk before the draw opens
            // the file.
            std::ofstream out(dir / "data" / "ES.rar", std::ios::trunc);
            out << damage;
        }
        EXPECT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value()) << "'" << damage << "'";
        EXPECT_TRUE(logs.contains("is damaged"));
    }
}

// Uses SQLite itself, so the file is a real database with unsuitable contents. The folder must
// already exist. A failed ASSERT_EQ leaves only this helper, not the test that called it.
void writeDatabase(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// What an older release, a cut-short copy or another program may have left under the name of
// the installed database: the game puts its own copy back.
TEST_F(QuestionStoreTest, AnInstalledDatabaseTheDrawsCannotUseIsReplaced) {
    prefs.store().setInt(PrefKeys::deleteDBB, 1);
    const auto installed = dir / "data" / "ES.rar";
    // The cases go wrong at different points: columns are missing, the columns are there but no
    // row is, the Voltamot table is absent, or the path is not a file at all. Each leave runs
    // inside the loop, after the previous copy has been cleared.
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"an older layout", [&] { writeDatabase(installed, "CREATE TABLE Voltamot(tema, lletra, paraula); "
                                                         "INSERT INTO Voltamot VALUES(1, 1, 'x');"); }},
        {"the table without a row", [&] { writeDatabase(installed, "CREATE TABLE Voltamot(tema INTEGER, lletra INTEGER, "
                                                                   "nivell INTEGER, nivellt INTEGER, nivellkids INTEGER, "
                                                                   "paraula TEXT, \"desc\" TEXT, pordre TEXT, mida INTEGER);"); }},
        {"another program's database", [&] { writeDatabase(installed, "CREATE TABLE notes(text);"); }},
        {"a folder", [&] { std::filesystem::create_directories(installed / "inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataBaseAccess::closeConnection();
        std::error_code ec;
        // Takes away the copy the previous case got back. In the first pass there is nothing to
        // remove, which is no error.
        std::filesystem::remove(installed, ec);
        std::filesystem::create_directories(dir / "data");
        c.leave();
        // The complete Spanish set shows that the game's own rows are back. The check for a
        // regular file matters most in the last case, where a folder held the name.
        EXPECT_EQ(drawn([] { return QuerysBDD::GetQuestionDuelo(1); }), (std::set<std::string>{"R1", "R2", "R4"}));
        EXPECT_TRUE(std::filesystem::is_regular_file(installed));
    }
    // The folder was not ours to delete: it is kept aside with what it held.
    bool keptAside = false;
    for (const auto& e : std::filesystem::directory_iterator(dir / "data")) {
        // Searching backwards from position 0 can match only at the start of the name, so what
        // follows the dash is left open. Asking for the inner folder as well shows that the
        // contents were kept.
        keptAside |= e.path().filename().string().rfind("ES.rar.damaged-", 0) == 0 &&
                     std::filesystem::exists(e.path() / "inside");
    }
    EXPECT_TRUE(keptAside);
}

TEST_F(QuestionStoreTest, TheQuestionsAreOpenedReadOnly) {
    // This draw opens the connection that the DELETE then uses; the draw after it shows that the
    // rows are still there.
    ASSERT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value());
    EXPECT_EQ(sqlite3_exec(DataBaseAccess::getConnection(), "DELETE FROM Voltamot", nullptr, nullptr, nullptr),
              SQLITE_READONLY);
    EXPECT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value());
}

// A wheel draws 25 times: when the questions cannot be installed (a damaged archive, a full
// disk) that is one attempt, one log line and one notice for the screen, and a new attempt on
// the next screen.
TEST_F(QuestionStoreTest, AFailedInstallIsTriedOncePerScreen) {
    HeadlessDriver driver(test::engineData());
    Idioma::saveIdioma("es");  // in the driver's own settings store
    int notices = 0;
    // The callback refers to a local counter but is stored in static state, so it has to be taken
    // off before the counter goes out of scope.
    DataBaseAccess::onInstallFailed = [&] { ++notices; };
    std::ofstream(dir / "assets" / "ES.zip", std::ios::trunc) << "PK\x03\x04 broken";
    // Counts over the whole captured log, which is why the second screen expects 2 and not 1.
    auto failures = [&] {
        return std::count_if(logs.lines().begin(), logs.lines().end(),
                             [](const std::string& l) { return l.find("question database not installed") != std::string::npos; });
    };
    ASSERT_TRUE(driver.loadScene("ClickCounter"));
    for (int letter = 1; letter <= 25; ++letter) EXPECT_FALSE(QuerysBDD::GetQuestionRosco(letter).has_value());
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(notices, 1);

    ASSERT_TRUE(driver.loadScene("Lists"));
    EXPECT_FALSE(QuerysBDD::GetQuestionDuelo(1).has_value());
    EXPECT_EQ(failures(), 2) << "the next screen tries again";

    // The archive is good again, yet the failed attempt still counts for this screen. Only the
    // next scene load allows another try, and as that one succeeds, notices stays at 2.
    test::writeFixtureArchive(dir / "assets", "ES", kSpanish);
    EXPECT_FALSE(QuerysBDD::GetQuestionDuelo(1).has_value()) << "still the same screen";
    ASSERT_TRUE(driver.loadScene("ClickCounter"));
    EXPECT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value());
    EXPECT_EQ(notices, 2);
    DataBaseAccess::onInstallFailed = nullptr;
}

TEST_F(QuestionStoreTest, SwitchingLanguageSwitchesDatabase) {
    // Catalan shares the Spanish database and Italian the English one, and the unknown code xx
    // falls back to EN. French has a name of its own, so its missing archive gives an empty draw
    // at the end, not questions in another language.
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"es", "ES"}, {"ca", "ES"}, {"it", "EN"}, {"fr", "FR"}, {"xx", "EN"}};
    for (const auto& c : cases) EXPECT_EQ(QuerysBDD::getName(c.language), c.name) << c.language;

    ASSERT_TRUE(QuerysBDD::GetQuestionDuelo(1).has_value());
    Idioma::saveIdioma("ca");
    // The file is the same as for Spanish but the condition differs: r3 joins in despite its -1.
    EXPECT_EQ(drawn([] { return QuerysBDD::GetQuestionDuelo(1); }), (std::set<std::string>{"R1", "R2", "R3", "R4"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "EN.rar"));
    Idioma::saveIdioma("it");
    EXPECT_EQ(drawn([] { return QuerysBDD::GetQuestionDuelo(1); }), (std::set<std::string>{"En1"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "EN.rar"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "ES.rar"));
    Idioma::saveIdioma("fr");  // no French archive in this fixture
    EXPECT_FALSE(QuerysBDD::GetQuestionDuelo(1).has_value());
}

}  // namespace
}  // namespace letrario
