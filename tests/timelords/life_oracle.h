#pragma once

// An independent account of the years of life for the time-lord tests: birthdays from the
// standard library's (proleptic Gregorian) calendar, so only for births after 1582, made into
// Julian days by counting days from 1 January 1970. It shares no code with the core.

#include <chrono>
#include <cstdint>
#include <string>

namespace kalvero::timelords::oracle {

inline constexpr double kJulianDayOf1970 = 2440587.5;

struct Birth {
    int year, month, day;
    int hour, minute;
};

// The local Julian day of the birthday of the given age; 29 February as 1 March in a common
// year.
inline double Birthday(const Birth& birth, int age) {
    using namespace std::chrono;
    year_month_day date{year{birth.year + age}, month{static_cast<unsigned>(birth.month)},
                        day{static_cast<unsigned>(birth.day)}};
    if (!date.ok()) {
        date = year_month_day{date.year(), March, day{1}};
    }
    const auto days = sys_days{date}.time_since_epoch().count();
    return kJulianDayOf1970 + static_cast<double>(days) + (birth.hour * 60 + birth.minute) / 1440.0;
}

// A local Julian day of a date and time.
inline double Moment(int year, int month, int day, int hour = 0, int minute = 0) {
    return Birthday({year, month, day, hour, minute}, 0);
}

// Whole years of life completed at a moment.
inline int AgeAt(const Birth& birth, double moment) {
    int age = 0;
    while (Birthday(birth, age + 1) <= moment) {
        ++age;
    }
    return age;
}

}  // namespace kalvero::timelords::oracle
