// The player's statistics per mode and language: games, best and average score, the share of
// right answers and the daily streaks; and the coins earned and spent over all modes.
#pragma once
#include <ctime>
#include <functional>
#include <string>

namespace letrario {

class GameStats {
public:
    struct Stats {
        int games = 0;
        int best = 0;
        long long total = 0;  // of all scores, for the average
        int right = 0;
        int wrong = 0;
        int streak = 0;   // days in a row with a game, up to the last one played
        int longest = 0;
        long long lastDay = -1;  // the local day of the last game, -1 for none

        double average() const { return games > 0 ? static_cast<double>(total) / games : 0; }
        // Right answers among all answers, from 0 to 1 (0 with no answer yet).
        double rightRate() const { return right + wrong > 0 ? static_cast<double>(right) / (right + wrong) : 0; }
    };

    // The modes the statistics know, in the order the screen lists them.
    static const char* const kModes[6];

    // The answers of the game being played; record() takes them. A new game forgets those of a
    // game left before its end.
    static void newGame();
    static void answer(bool right);
    // Adds a finished game; without counted answers the score counts as that many right ones.
    static void record(const std::string& mode, const std::string& language, int score);
    static Stats of(const std::string& mode, const std::string& language);
    // The streak as it stands today: 0 once a whole day has gone by without a game.
    static int currentStreak(const Stats& stats);

    static int coinsEarned();
    static int coinsSpent();

    // The wall clock (tests set their own).
    static std::function<std::time_t()> clock;
    static long long today();
};

}  // namespace letrario
