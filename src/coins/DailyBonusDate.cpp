/*
 * Turns calendar dates into tick counts and back, and decides from a stored count whether a new
 * day has begun. decide takes the local date of the given moment, converts it to ticks, parses the
 * stored text and compares whole days. Working from calendar dates rather than elapsed seconds
 * keeps each day the same length even when the clocks change.
 */
#include "coins/DailyBonusDate.h"

#include <charconv>

#include "engine/Logs.h"

namespace letrario {
namespace {
// Days from 1 January of year 1 (proleptic Gregorian) to the given date.
std::int64_t daysFromYearOne(int y, int m, int d) {
    // Years run from March here, so January and February belong to the year before and the leap
    // day falls last.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // 1 March gives 0; 1 January has month term 10 and gives 1532 / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom0000_03_01 = era * 146097 + doe;
    return daysFrom0000_03_01 - 306;  // 0001-01-01 is 306 days after 0000-03-01
}
}  // namespace

std::int64_t DailyBonusDate::ticksOfDate(int year, int month, int day) {
    return daysFromYearOne(year, month, day) * kTicksPerDay;
}

DailyBonusDate::CivilDate DailyBonusDate::dateOfTicks(std::int64_t ticks) {
    if (ticks < 0) return {};
    // Days counted from 1 March of year 0, so that the leap day ends each 400-year era.
    const std::int64_t z = ticks / kTicksPerDay + 306;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days: the era's last day, 146096, gives 145999 / 365 = 399,
    // not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2));
    return date;
}

std::int64_t DailyBonusDate::ticksOfLocalMidnight(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return ticksOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<std::int64_t> DailyBonusDate::parse(const std::string& stored) {
    std::int64_t ticks = 0;
    auto [p, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    if (ec != std::errc() || p != stored.data() + stored.size() || stored.empty() || ticks < 0) return std::nullopt;
    return ticks;
}

DailyBonusDate::Decision DailyBonusDate::decide(const std::string& stored, std::time_t now) {
    std::int64_t today = ticksOfLocalMidnight(now);
    auto last = parse(stored);
    if (!last) {
        Logs::device("daily bonus: the stored date '" + stored + "' is damaged; treating it as no date");
        // Zero is 1 January of year 1, so a present-day date counts as later and the bonus is
        // granted.
        last = 0;
    }
    std::int64_t days = (today - *last) / kTicksPerDay;
    if (days <= 0) return {};
    return {true, std::to_string(today)};
}

}  // namespace letrario
