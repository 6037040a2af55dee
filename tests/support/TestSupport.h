// Small helpers shared by the test suites: temporary folders, a clean settings store, log capture.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/StringUtil.h"
#include "content/Voltamot.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/SettingsStore.h"

namespace letrario::test {

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Installs an empty in-memory settings store for the duration of a test.
class ScopedPrefs {
public:
    ScopedPrefs() : store_(SettingsStore::inMemory()) { Prefs::use(store_.get()); }
    ~ScopedPrefs() { Prefs::use(nullptr); }
    SettingsStore& store() { return *store_; }

private:
    std::unique_ptr<SettingsStore> store_;
};

// Collects log lines while alive.
class CapturedLogs {
public:
    CapturedLogs();
    ~CapturedLogs();
    const std::vector<std::string>& lines() const { return *lines_; }
    bool contains(const std::string& fragment) const;

private:
    std::shared_ptr<std::vector<std::string>> lines_;
};

// A parametrised case's name for the test's output: "last letter missing" -> "LastLetterMissing"
// (letters and digits only, as the test framework requires).
std::string caseName(const std::string& description);

// Marks every mode's how-to-play page as seen, so that a selection screen opens straight onto
// its list, as it does for a player who has been there before.
void skipHowToPlay(SettingsStore& store);
inline const char* const kHowToPlayPages[] = {"rosco", "rosco_time", "duelo", "letra", "escalera", "cocoloco"};

// A question record holding the stored form of a clear answer and clue.
Voltamot makeQuestion(const std::string& answer, const std::string& clue = "una pista", int lletra = 1);

}  // namespace letrario::test

#include "content/QuestionSources.h"

namespace letrario::test {

struct FixtureRow {
    int tema;
    const char* letter;
    int rosco;
    int timed;
    const char* answer;
    const char* clue;
};

// Source rows as the builder reads them from a file.
std::vector<SourceRow> sourceRows(const std::string& content, const std::vector<FixtureRow>& rows);
// Builds <assets>/<content>.zip from the rows.
void writeFixtureArchive(const std::filesystem::path& assets, const std::string& content,
                         const std::vector<FixtureRow>& rows);

}  // namespace letrario::test
