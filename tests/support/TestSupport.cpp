/*
 * Implements the fixtures that suites share: objects that change process-wide state, such as the
 * log sink or TZ, and undo it when destroyed, and functions that build questions, archives and
 * test names. Fixture rows are turned into source text and go through the real parser, then the
 * archive writer. Linking this code also registers a test environment that quiets debug logs.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <cctype>
#include <cstdlib>

#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace letrario::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates folders
    // within one. A leftover from an earlier process with the same id is removed first.
    path_ = std::filesystem::temp_directory_path() /
            ("letrario-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code form reports failure without throwing, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

CapturedLogs::CapturedLogs() : lines_(std::make_shared<std::vector<std::string>>()) {
    // The sink holds its own share of the vector, not a pointer to this object, so the lines live
    // as long as either does.
    auto lines = lines_;
    Logs::setSink([lines](Logs::Level, std::string_view message) { lines->emplace_back(message); });
}

CapturedLogs::~CapturedLogs() { Logs::setSink({}); }

bool CapturedLogs::contains(const std::string& fragment) const {
    for (const auto& line : *lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

Voltamot makeQuestion(const std::string& answer, const std::string& clue, int lletra) {
    Voltamot v;
    v.tema = 1;
    v.lletra = lletra;
    v.nivell = 1;
    v.paraula = StringUtil::EncryptUsernamePassword(answer);
    v.desc = StringUtil::EncryptUsernamePassword(clue);
    return v;
}

}  // namespace letrario::test

namespace {
// Debug lines (every judgement writes two) are dropped unless LETRARIO_TEST_LOGS is set.
class QuietLogs : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("LETRARIO_TEST_LOGS")) letrario::Logs::isDebug = false;
    }
};
// Initialising this constant registers the environment before main runs the tests. The framework
// takes ownership, so nothing here deletes it.
const auto* const quietLogs = ::testing::AddGlobalTestEnvironment(new QuietLogs);
}  // namespace

#include "content/QuestionArchive.h"

namespace letrario::test {

std::vector<SourceRow> sourceRows(const std::string& content, const std::vector<FixtureRow>& rows) {
    std::string text = std::string(QuestionSources::kHeader) + "\n";
    for (const auto& r : rows) {
        // The columns must follow the order of the header. Fields are not escaped, so a tab or
        // line end in an answer or clue would break the row.
        text += std::to_string(r.tema) + "\t" + r.letter + "\t" + std::to_string(r.rosco) + "\t" +
                std::to_string(r.timed) + "\t" + r.answer + "\t" + r.clue + "\n";
    }
    QuestionSources::Loaded loaded;
    QuestionSources::parse(text, "fixture.tsv", content, loaded);
    return loaded.rows;
}

void writeFixtureArchive(const std::filesystem::path& assets, const std::string& content,
                         const std::vector<FixtureRow>& rows) {
    QuestionArchive::writeArchive(sourceRows(content, rows), content, assets / (content + ".zip"));
}

}  // namespace letrario::test

#include "support/TimeZone.h"
#include "settings/PrefKeys.h"

namespace letrario::test {

ScopedTimeZone::ScopedTimeZone(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    // The text is copied because setenv may invalidate the pointer from getenv. had_ tells an
    // unset TZ from an empty one, so each is restored as it was.
    old_ = old ? old : "";
    setenv("TZ", tz, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (had_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

std::time_t localMoment(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value lets mktime decide whether summer time applies at that moment. Years count
    // from 1900 and months from 0, so January 2024 is stored as 124 and 0.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace letrario::test

namespace letrario::test {

std::string caseName(const std::string& description) {
    std::string name;
    bool upper = true;
    // The unsigned type keeps bytes above 127 from reaching isalnum as negative values, which is
    // undefined. A digit also ends the pending capital: "last-letter 2nd" becomes "LastLetter2nd".
    for (unsigned char ch : description) {
        if (std::isalnum(ch)) {
            name += static_cast<char>(upper ? std::toupper(ch) : ch);
            upper = false;
        } else {
            upper = true;
        }
    }
    return name.empty() ? "Unnamed" : name;
}

void skipHowToPlay(SettingsStore& store) {
    for (const char* page : kHowToPlayPages) store.setInt(std::string(PrefKeys::howToPlaySeen) + page, 1);
}

}  // namespace letrario::test
