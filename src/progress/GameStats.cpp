/*
 * Keeps running figures per mode and language in Prefs, one key for each figure. While a game
 * runs, answer() counts into two variables shared by the whole process; record() folds them and
 * the score into the stored figures, then empties them. Stored figures come back through of(),
 * which raises negative counts to 0, and streaks are worked out on whole local day numbers from
 * today(). newGame() has to run before the first answer, or the answers of an abandoned game would
 * be credited to the next one.
 */
#include "progress/GameStats.h"

#include <algorithm>

#include "coins/CoinsHelper.h"
#include "coins/DailyBonusDate.h"
#include "engine/Prefs.h"

namespace letrario {
namespace {
int answersRight = 0;
int answersWrong = 0;

// For example, mode "letra", language "es" and field "best" give "STATS_letra_es_best"; a changed
// pattern would no longer find the figures already stored.
std::string key(const std::string& mode, const std::string& language, const char* field) {
    return "STATS_" + mode + "_" + language + "_" + field;
}
}  // namespace

const char* const GameStats::kModes[6] = {"rosco", "rosco_time", "duelo", "letra", "escalera", "cocoloco"};

std::function<std::time_t()> GameStats::clock = [] { return std::time(nullptr); };

long long GameStats::today() { return DailyBonusDate::ticksOfLocalMidnight(clock()) / DailyBonusDate::kTicksPerDay; }

void GameStats::newGame() { answersRight = answersWrong = 0; }

void GameStats::answer(bool right) { ++(right ? answersRight : answersWrong); }

GameStats::Stats GameStats::of(const std::string& mode, const std::string& language) {
    Stats s;
    s.games = std::max(0, Prefs::getInt(key(mode, language, "games")));
    s.best = std::max(0, Prefs::getInt(key(mode, language, "best")));
    s.total = std::max(0.0, Prefs::getFloat(key(mode, language, "total")));
    s.right = std::max(0, Prefs::getInt(key(mode, language, "right")));
    s.wrong = std::max(0, Prefs::getInt(key(mode, language, "wrong")));
    s.streak = std::max(0, Prefs::getInt(key(mode, language, "streak")));
    s.longest = std::max(s.streak, Prefs::getInt(key(mode, language, "longest")));
    s.lastDay = static_cast<long long>(Prefs::getFloat(key(mode, language, "day"), -1));
    return s;
}

void GameStats::record(const std::string& mode, const std::string& language, int score) {
    Stats s = of(mode, language);
    score = std::max(0, score);
    const long long day = today();
    ++s.games;
    s.best = std::max(s.best, score);
    s.total += score;
    if (answersRight + answersWrong > 0) {
        s.right += answersRight;
        s.wrong += answersWrong;
    } else {
        s.right += score;
    }
    answersRight = answersWrong = 0;
    // With lastDay 100 and a streak of 4, a game on day 100 leaves 4, one on day 101 makes 5 and
    // one on day 103 restarts at 1.
    if (s.lastDay != day) s.streak = s.lastDay == day - 1 ? s.streak + 1 : 1;
    s.longest = std::max(s.longest, s.streak);
    s.lastDay = day;
    Prefs::setInt(key(mode, language, "games"), s.games);
    Prefs::setInt(key(mode, language, "best"), s.best);
    Prefs::setFloat(key(mode, language, "total"), static_cast<double>(s.total));
    Prefs::setInt(key(mode, language, "right"), s.right);
    Prefs::setInt(key(mode, language, "wrong"), s.wrong);
    Prefs::setInt(key(mode, language, "streak"), s.streak);
    Prefs::setInt(key(mode, language, "longest"), s.longest);
    Prefs::setFloat(key(mode, language, "day"), static_cast<double>(day));
}

// Yesterday still counts, since today's game may yet be played: with lastDay 100 the streak holds
// on day 101 and reads 0 from day 102.
int GameStats::currentStreak(const Stats& s) { return s.lastDay >= today() - 1 ? s.streak : 0; }

int GameStats::coinsEarned() { return std::max(0, Prefs::getInt(CoinsHelper::coinsEarned)); }
int GameStats::coinsSpent() { return std::max(0, Prefs::getInt(CoinsHelper::coinsSpent)); }

}  // namespace letrario
