// Calendar dates as the daily bonus stores them: ticks (100 ns since 1 January of year 1) of local midnight.
#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace letrario {

class DailyBonusDate {
public:
    static constexpr std::int64_t kTicksPerDay = 864000000000LL;

    // Ticks of midnight of a calendar date.
    static std::int64_t ticksOfDate(int year, int month, int day);
    // Ticks of the local midnight of the day a moment falls on.
    static std::int64_t ticksOfLocalMidnight(std::time_t moment);
    struct CivilDate {
        int year = 1, month = 1, day = 1;
    };
    // The calendar date a tick count falls on (negative counts give 1 January of year 1).
    static CivilDate dateOfTicks(std::int64_t ticks);
    // The stored text as ticks; nothing when it is not a whole non-negative number.
    static std::optional<std::int64_t> parse(const std::string& stored);

    struct Decision {
        bool grant = false;
        std::string newStored;  // empty: leave the stored date as it is
    };
    // The bonus is due when today's date is later than the stored one. A stored date in the
    // future (a clock set back) grants nothing and is kept; a damaged one counts as no date.
    static Decision decide(const std::string& stored, std::time_t now);
};

}  // namespace letrario
