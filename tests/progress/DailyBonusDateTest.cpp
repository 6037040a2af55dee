/*
 * Turns moments into calendar dates counted in ticks, and decides from the stored date whether
 * today's bonus is due. The stored date is the tick count written as decimal text, so the same
 * count serves as date and as saved value. The tests on local moments run once in each listed time
 * zone, because a date taken in UTC would be a day off near midnight in zones away from it.
 */
#include <gtest/gtest.h>

#include "coins/DailyBonusDate.h"
#include "support/TestSupport.h"
#include "support/TimeZone.h"

namespace letrario {
namespace {

using test::localMoment;

// The count starts at 0 on the first day of year 1. For 2000 that makes 1999 years of 365 days,
// 729635, plus 484 leap days: 730119.
TEST(DailyBonusDateTicksTest, TicksCountFromYearOne) {
    EXPECT_EQ(DailyBonusDate::ticksOfDate(1, 1, 1), 0);
    EXPECT_EQ(DailyBonusDate::ticksOfDate(1, 1, 2), DailyBonusDate::kTicksPerDay);
    // 1 January 2000 is 730119 days after 1 January of year 1.
    EXPECT_EQ(DailyBonusDate::ticksOfDate(2000, 1, 1), 730119LL * DailyBonusDate::kTicksPerDay);
}

// The calendar date is the player's own, wherever the machine's clock is set.
class DailyBonusDateTest : public test::InEveryZone {};

// The two moments are 31 minutes apart but lie on either side of local midnight, so they must give
// different dates.
TEST_P(DailyBonusDateTest, TheDateIsTheLocalOne) {
    EXPECT_EQ(DailyBonusDate::ticksOfLocalMidnight(localMoment(2026, 12, 23, 23, 59)),
              DailyBonusDate::ticksOfDate(2026, 12, 23));
    EXPECT_EQ(DailyBonusDate::ticksOfLocalMidnight(localMoment(2026, 12, 24, 0, 30)),
              DailyBonusDate::ticksOfDate(2026, 12, 24));
}

// A grant needs a date later than the stored one, not just a different one, so setting the clock
// back earns nothing. Text that is no valid date counts as no earlier bonus. A refusal comes with
// an empty newStored.
TEST_P(DailyBonusDateTest, GrantsOncePerNewDate) {
    const std::string dec23 = std::to_string(DailyBonusDate::ticksOfDate(2026, 12, 23));
    const std::string dec24 = std::to_string(DailyBonusDate::ticksOfDate(2026, 12, 24));
    const struct {
        const char* name;
        std::string stored;
        std::time_t now;
        bool grant;
        std::string newStored;
    } cases[] = {
        {"first showing ever", "0", localMoment(2026, 12, 23, 10, 0), true, dec23},
        {"missing key", "", localMoment(2026, 12, 23, 10, 0), true, dec23},
        {"same date later on", dec23, localMoment(2026, 12, 23, 23, 59), false, ""},
        {"early on the same date", dec23, localMoment(2026, 12, 23, 0, 30), false, ""},
        {"a minute after midnight", dec23, localMoment(2026, 12, 24, 0, 1), true, dec24},
        {"half past midnight", dec23, localMoment(2026, 12, 24, 0, 30), true, dec24},
        {"clock set back a day", dec24, localMoment(2026, 12, 23, 12, 0), false, ""},
        {"damaged date", "yesterday", localMoment(2026, 12, 23, 12, 0), true, dec23},
        {"negative date", "-5", localMoment(2026, 12, 23, 12, 0), true, dec23},
    };
    for (const auto& c : cases) {
        auto d = DailyBonusDate::decide(c.stored, c.now);
        EXPECT_EQ(d.grant, c.grant) << c.name;
        EXPECT_EQ(d.newStored, c.newStored) << c.name;
    }
}

// Without this line the TEST_P bodies above would have no zones to run in.
INSTANTIATE_TEST_SUITE_P(Zones, DailyBonusDateTest, ::testing::ValuesIn(test::zonesAroundTheWorld()), test::zoneName);

}  // namespace
}  // namespace letrario
