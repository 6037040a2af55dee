// Runs a test in a given time zone: the daily bonus is a matter of the player's local calendar.
#pragma once
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace letrario::test {

// One zone a suite runs in, named for the test's output.
struct Zone {
    const char* name;
    const char* tz;  // a POSIX TZ rule, so no time-zone database is needed
};

// UTC, a zone east of it and zones west of it; the far ones put local midnight a whole day
// apart from UTC's for part of every day.
inline std::vector<Zone> zonesAroundTheWorld() {
    return {{"UTC", "UTC0"},
            {"UtcPlus1", "<+01>-1"},
            {"UtcMinus5", "<-05>5"},
            {"UtcPlus14", "<+14>-14"},
            {"UtcMinus11", "<-11>11"}};
}

inline std::string zoneName(const ::testing::TestParamInfo<Zone>& info) { return info.param.name; }
inline void PrintTo(const Zone& zone, std::ostream* os) { *os << zone.name << " (" << zone.tz << ")"; }

// Sets TZ for its lifetime and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string old_;
    bool had_ = false;
};

// A suite whose every case runs once per zone of zonesAroundTheWorld().
class InEveryZone : public ::testing::TestWithParam<Zone> {
protected:
    ScopedTimeZone zone_{GetParam().tz};
};

// A moment given on the local wall clock of the zone in force.
std::time_t localMoment(int year, int month, int day, int hour, int minute);

}  // namespace letrario::test
