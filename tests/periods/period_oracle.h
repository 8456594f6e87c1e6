#pragma once

// An independent account of the periods for the listing tests: exact whole ticks (a fifth of a
// millisecond) counted from the birth with integers, and dates from the standard library's
// (proleptic Gregorian) calendar. It shares no code with the listing; it reads the rules'
// plain value only.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "periods/period_rules.h"

namespace kalvero::periods::oracle {

inline constexpr int kYears[12] = {15, 8, 20, 25, 19, 20, 8, 15, 12, 30, 30, 12};
inline const char* const kShort[12] = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi",
                                       "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};

// Every length of every year rule is a whole number of these.
inline constexpr std::int64_t kTicksPerDay = 432'000'000;
inline constexpr std::int64_t kTicksPerHour = kTicksPerDay / 24;
inline constexpr std::int64_t kTicksPerMillisecond = kTicksPerDay / 86'400'000;

struct Period {
    int level;           // 1 to 4
    std::int32_t sign;   // sign number, not reduced
    std::int64_t ticks;  // start, in ticks after the birth
    int place;           // in its own sequence, from 1 (a general period's sub-periods from 2)
};

inline double Days(const Period& period) {
    return static_cast<double>(period.ticks) / static_cast<double>(kTicksPerDay);
}

// Sign number of the m-th period (from 1) of a sequence starting at `first`.
inline std::int32_t SequenceSign(std::int32_t first, int m, bool loosesBond = true) {
    return first + m - 1 + (loosesBond && m > 12 ? 6 : 0);
}

inline bool LoosesAt(const PeriodRules& rules, int level) {
    switch (rules.loosing) {
        case LoosingRule::Never:
            return false;
        case LoosingRule::Level2Only:
            return level == 2;
        default:
            return true;
    }
}

inline bool Year365(const PeriodRules& rules) {
    return rules.year == YearRule::Days365Capricorn30;
}

inline std::int64_t Years(std::int32_t sign, const PeriodRules& rules = {}) {
    const int index = sign % 12;
    return index == 9 && rules.year == YearRule::Days360Capricorn27 ? 27 : kYears[index];
}

// Lengths in ticks: a year of 360 or 365.25 days, a sub-period a twelfth of the general
// period, level 3 2.5 days and level 4 5 hours per year, times 1.0145833 under 365.25 days.
inline std::int64_t GeneralTicks(std::int32_t sign, const PeriodRules& rules) {
    return Years(sign, rules) * (Year365(rules) ? 36525 * kTicksPerDay / 100 : 360 * kTicksPerDay);
}
inline std::int64_t SubTicks(std::int32_t sign, const PeriodRules& rules) {
    return GeneralTicks(sign, rules) / 12;
}
inline std::int64_t Level3Ticks(std::int32_t sign, const PeriodRules& rules) {
    const std::int64_t plain = Years(sign, rules) * 25 * kTicksPerDay / 10;
    return Year365(rules) ? plain / 10'000'000 * 10'145'833 : plain;
}
inline std::int64_t Level4Ticks(std::int32_t sign, const PeriodRules& rules) {
    const std::int64_t plain = Years(sign, rules) * 5 * kTicksPerHour;
    return Year365(rules) ? plain / 10'000'000 * 10'145'833 : plain;
}

// Level-3 periods of a sub-period (sign, start), each followed by its level-4 periods; with
// PastParentRule::Omit only those that begin before `subEnd`, the sub-period's listed end.
inline std::vector<Period> Level34(std::int32_t sign, std::int64_t start,
                                   const PeriodRules& rules = {}, std::int64_t subEnd = INT64_MAX) {
    std::vector<Period> rows;
    const std::int64_t subTicks = SubTicks(sign, rules);
    const std::int64_t last = rules.pastParent == PastParentRule::Omit ? subEnd : INT64_MAX;
    std::int64_t offset3 = 0;
    for (int m = 1; offset3 < subTicks; ++m) {
        const std::int32_t sign3 = SequenceSign(sign, m, LoosesAt(rules, 3));
        if (start + offset3 < last) {
            rows.push_back({3, sign3, start + offset3, m});
        }
        const std::int64_t ticks3 = Level3Ticks(sign3, rules);
        std::int64_t offset4 = 0;
        for (int n = 1; offset4 < ticks3; ++n) {
            const std::int32_t sign4 = SequenceSign(sign3, n, LoosesAt(rules, 4));
            if (start + offset3 + offset4 < last) {
                rows.push_back({4, sign4, start + offset3 + offset4, n});
            }
            offset4 += Level4Ticks(sign4, rules);
        }
        offset3 += ticks3;
    }
    return rows;
}

inline std::int32_t GeneralSign(std::int32_t startSign, int c, bool looseBondMajor) {
    return startSign + c - 1 + (looseBondMajor ? 6 * ((c - 1) / 12) : 0);
}

// General periods from the start sign, each followed by the sub-periods beginning within it.
inline std::vector<Period> General(std::int32_t startSign, int count, bool looseBondMajor,
                                   const PeriodRules& rules = {}) {
    std::vector<Period> rows;
    std::int64_t start = 0;
    for (int c = 1; c <= count; ++c) {
        const std::int32_t sign = GeneralSign(startSign, c, looseBondMajor);
        rows.push_back({1, sign, start, c});
        const std::int64_t generalTicks = GeneralTicks(sign, rules);
        std::int64_t offset = SubTicks(sign, rules);
        // A sub-period that begins exactly at the general period's end still has its row.
        for (int m = 2; offset <= generalTicks; ++m) {
            const std::int32_t subSign = SequenceSign(sign, m, LoosesAt(rules, 2));
            rows.push_back({2, subSign, start + offset, m});
            offset += SubTicks(subSign, rules);
        }
        start += generalTicks;
    }
    return rows;
}

// Whether a period follows the loosing of the bond: the 13th of its sequence at levels 2 to 4
// where the rules loose it there, and the 13th, 25th, ... general period where the bond is
// loosed among general periods.
inline bool FollowsLoosing(const Period& period, bool looseBondMajor, const PeriodRules& rules) {
    if (period.level == 1) {
        return looseBondMajor && period.place > 1 && (period.place - 1) % 12 == 0;
    }
    return period.place == 13 && LoosesAt(rules, period.level);
}

// Where the last of `count` general periods ends, in ticks after the birth.
inline std::int64_t GeneralEnd(std::int32_t startSign, int count, bool looseBondMajor,
                               const PeriodRules& rules = {}) {
    std::int64_t end = 0;
    for (int c = 1; c <= count; ++c) {
        end += GeneralTicks(GeneralSign(startSign, c, looseBondMajor), rules);
    }
    return end;
}

struct Moment {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::milliseconds> time;
};

// The instant `ticks` after the birth, rounded to the millisecond as the rows show it.
inline Moment MomentAfter(std::chrono::sys_seconds birth, std::int64_t ticks) {
    using namespace std::chrono;
    const milliseconds offset((ticks + kTicksPerMillisecond / 2) / kTicksPerMillisecond);
    const sys_time<milliseconds> at = birth + offset;
    const sys_days day = floor<days>(at);
    return {year_month_day(day), hh_mm_ss<milliseconds>(at - day)};
}

inline std::string AmericanDate(const std::chrono::year_month_day& date) {
    return std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day())) + "/" +
           std::to_string(static_cast<int>(date.year()));
}

inline std::string TwoDigits(long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

inline std::string ClockTime(const std::chrono::hh_mm_ss<std::chrono::milliseconds>& time) {
    const long hour = time.hours().count();
    const long hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return TwoDigits(hour12) + ":" + TwoDigits(time.minutes().count()) +
           (hour < 12 ? " am" : " pm");
}

// The row text the list shows for a period: short names, American dates.
inline std::string RowText(const Period& period, std::chrono::sys_seconds birth) {
    const Moment at = MomentAfter(birth, period.ticks);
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
