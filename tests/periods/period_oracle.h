#pragma once

// An independent account of the periods for the listing tests: whole hours counted from the
// birth with integers, and dates from the standard library's (proleptic Gregorian) calendar.
// It shares no code with the listing.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvero::periods::oracle {

inline constexpr int kYears[12] = {15, 8, 20, 25, 19, 20, 8, 15, 12, 27, 30, 12};
inline const char* const kShort[12] = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi",
                                       "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};

struct Period {
    int level;           // 1 to 4
    std::int32_t sign;   // sign number, not reduced
    std::int64_t hours;  // start, in whole hours after the birth
};

// Sign number of the m-th period (from 1) of a sequence starting at `first`.
inline std::int32_t SequenceSign(std::int32_t first, int m) {
    return first + m - 1 + (m > 12 ? 6 : 0);
}

inline std::int64_t Years(std::int32_t sign) {
    return kYears[sign % 12];
}

// Level-3 periods of a sub-period (sign, start), each followed by its level-4 periods.
inline std::vector<Period> Level34(std::int32_t sign, std::int64_t start) {
    std::vector<Period> rows;
    const std::int64_t subHours = Years(sign) * 30 * 24;
    std::int64_t offset3 = 0;
    for (int m = 1; offset3 < subHours; ++m) {
        const std::int32_t sign3 = SequenceSign(sign, m);
        rows.push_back({3, sign3, start + offset3});
        const std::int64_t hours3 = Years(sign3) * 60;
        std::int64_t offset4 = 0;
        for (int n = 1; offset4 < hours3; ++n) {
            const std::int32_t sign4 = SequenceSign(sign3, n);
            rows.push_back({4, sign4, start + offset3 + offset4});
            offset4 += Years(sign4) * 5;
        }
        offset3 += hours3;
    }
    return rows;
}

// General periods from the start sign, each followed by the sub-periods beginning within it.
inline std::vector<Period> General(std::int32_t startSign, int count, bool looseBondMajor) {
    std::vector<Period> rows;
    std::int64_t start = 0;
    for (int c = 1; c <= count; ++c) {
        const std::int32_t sign = startSign + c - 1 + (looseBondMajor ? 6 * ((c - 1) / 12) : 0);
        rows.push_back({1, sign, start});
        const std::int64_t generalHours = Years(sign) * 360 * 24;
        std::int64_t offset = Years(sign) * 30 * 24;
        for (int m = 2; offset < generalHours; ++m) {
            const std::int32_t subSign = SequenceSign(sign, m);
            rows.push_back({2, subSign, start + offset});
            offset += Years(subSign) * 30 * 24;
        }
        start += generalHours;
    }
    return rows;
}

struct Moment {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::seconds> time;
};

inline Moment MomentAfter(std::chrono::sys_seconds birth, std::int64_t hours) {
    using namespace std::chrono;
    const sys_seconds at = birth + std::chrono::hours(hours);
    const sys_days day = floor<days>(at);
    return {year_month_day(day), hh_mm_ss<seconds>(at - day)};
}

inline std::string AmericanDate(const std::chrono::year_month_day& date) {
    return std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day())) + "/" +
           std::to_string(static_cast<int>(date.year()));
}

inline std::string TwoDigits(long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

inline std::string ClockTime(const std::chrono::hh_mm_ss<std::chrono::seconds>& time) {
    const long hour = time.hours().count();
    const long hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return TwoDigits(hour12) + ":" + TwoDigits(time.minutes().count()) +
           (hour < 12 ? " am" : " pm");
}

// The row text the list shows for a period: short names, American dates.
inline std::string RowText(const Period& period, std::chrono::sys_seconds birth) {
    const Moment at = MomentAfter(birth, period.hours);
    const std::string name = kShort[period.sign % 12];
    const std::string date = AmericanDate(at.date);
    switch (period.level) {
        case 1:
            return name + " major and sub begin " + date;
        case 2:
            return "        " + name + " sub begins " + date;
        case 3:
            return name + " L3 begins " + date + ", " + ClockTime(at.time);
        default:
            return "     " + name + " L4 begins " + date + ", " + ClockTime(at.time);
    }
}

}  // namespace kalvero::periods::oracle
