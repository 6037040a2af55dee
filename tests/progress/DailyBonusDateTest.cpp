#include <gtest/gtest.h>

#include <cstdlib>

#include "coins/DailyBonusDate.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// A local moment (the process runs in UTC for these tests).
std::time_t at(int y, int mo, int d, int h, int mi) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

class DailyBonusDateTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        oldTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    std::string oldTz_;
    bool hadTz_ = false;
};

TEST_F(DailyBonusDateTest, TicksCountFromYearOne) {
    EXPECT_EQ(DailyBonusDate::ticksOfDate(1, 1, 1), 0);
    EXPECT_EQ(DailyBonusDate::ticksOfDate(1, 1, 2), DailyBonusDate::kTicksPerDay);
    // 1 January 2000 is 730119 days after 1 January of year 1.
    EXPECT_EQ(DailyBonusDate::ticksOfDate(2000, 1, 1), 730119LL * DailyBonusDate::kTicksPerDay);
    EXPECT_EQ(DailyBonusDate::ticksOfLocalMidnight(at(2026, 12, 23, 23, 59)), DailyBonusDate::ticksOfDate(2026, 12, 23));
}

TEST_F(DailyBonusDateTest, GrantsOncePerNewDate) {
    const std::string dec23 = std::to_string(DailyBonusDate::ticksOfDate(2026, 12, 23));
    const std::string dec24 = std::to_string(DailyBonusDate::ticksOfDate(2026, 12, 24));
    const struct {
        const char* name;
        std::string stored;
        std::time_t now;
        bool grant;
        std::string newStored;
    } cases[] = {
        {"first showing ever", "0", at(2026, 12, 23, 10, 0), true, dec23},
        {"missing key", "", at(2026, 12, 23, 10, 0), true, dec23},
        {"same date later on", dec23, at(2026, 12, 23, 23, 59), false, ""},
        {"a minute after midnight", dec23, at(2026, 12, 24, 0, 1), true, dec24},
        {"clock set back a day", dec24, at(2026, 12, 23, 12, 0), false, ""},
        {"damaged date", "yesterday", at(2026, 12, 23, 12, 0), true, dec23},
        {"negative date", "-5", at(2026, 12, 23, 12, 0), true, dec23},
    };
    for (const auto& c : cases) {
        auto d = DailyBonusDate::decide(c.stored, c.now);
        EXPECT_EQ(d.grant, c.grant) << c.name;
        EXPECT_EQ(d.newStored, c.newStored) << c.name;
    }
}

}  // namespace
}  // namespace letrario
