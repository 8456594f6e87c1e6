/*
 * Divides a day or a night into twelve equal hours, finds the one holding a moment and names its
 * ruling planet. DayHours or NightHours builds the scale that FindHour searches; the beginning it
 * finds, with the scale's length, suits ElapsedAndRemaining, and its hour number suits HourRuler
 * together with the planet from FirstHourRuler. Nothing is kept between calls. Night scales can
 * run past 1 while the clock time does not, which is why minute counts across midnight need the
 * two correction functions.
 */
#include "astro/planetary_hours.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "astro/sky_numeric.h"

namespace kalvero::astro {
namespace {

constexpr long double kMinutesPerDay = 1440.0L;
constexpr std::int32_t kMinutesPerDayInt = 1440;
constexpr std::int32_t kMidnightThreshold = 1000;

// The rulers of the hours: the Chaldean (descending) order of the planets, each day's first hour
// ruled by the planet of its weekday; William Lilly, Christian Astrology (1647), book I, ch. 29.
// The descending order of the planets; cyclic.
constexpr std::array<std::string_view, 7> kDescendingOrder{"Saturn", "Jupiter", "Mars", "Sun",
                                                           "Venus",  "Mercury", "Moon"};

struct WeekdayRulers {
    std::string_view weekday;
    std::string_view day;                    // ruler of the day
    std::string_view previousDay;            // ruler of the previous day
    std::string_view nightEndingMorning;     // first hour of the night that ends this morning
    std::string_view nightBeginningEvening;  // first hour of the night that begins this evening
};

// The rows depend on each other: nightBeginningEvening equals nightEndingMorning of the next row,
// since it is the same night, and previousDay equals day of the row before, with Saturday leading
// back to Sunday. Each evening ruler lies twelve steps after the day's ruler in kDescendingOrder:
// from the Sun, index 3, (3 + 12) % 7 = 1 is Jupiter.
constexpr std::array<WeekdayRulers, 7> kWeekdays{{
    {"Sunday", "Sun", "Saturn", "Mercury", "Jupiter"},
    {"Monday", "Moon", "Sun", "Jupiter", "Venus"},
    {"Tuesday", "Mars", "Moon", "Venus", "Saturn"},
    {"Wednesday", "Mercury", "Mars", "Saturn", "Sun"},
    {"Thursday", "Jupiter", "Mercury", "Sun", "Moon"},
    {"Friday", "Venus", "Jupiter", "Moon", "Mars"},
    {"Saturday", "Saturn", "Venus", "Mars", "Mercury"},
}};

// The match is exact, including case. The pointer leads into the constant table, so it stays valid
// and is not to be freed.
const WeekdayRulers* RulersOf(std::string_view weekday) {
    const auto* found =
        std::find_if(kWeekdays.begin(), kWeekdays.end(),
                     [weekday](const WeekdayRulers& row) { return row.weekday == weekday; });
    return found == kWeekdays.end() ? nullptr : found;
}

// Each end is computed from begin instead of from the end before it, so rounding errors do not add
// up over the twelve hours.
HourScale ScaleFrom(long double begin, long double length, double compared) {
    HourScale scale;
    for (int i = 1; i <= kHoursPerHalfDay; ++i) {
        scale.ends[static_cast<std::size_t>(i - 1)] = static_cast<double>(begin + i * length);
    }
    scale.begin = static_cast<double>(begin);
    scale.length = static_cast<double>(length);
    scale.compared = compared;
    return scale;
}

}  // namespace

bool IsDaytime(const SunTimes& sun, double localTime) {
    return sun.sunrise <= localTime && localTime < sun.sunset;
}

HourScale DayHours(const SunTimes& sun, double localTime) {
    const long double length =
        (static_cast<long double>(sun.sunset) - sun.sunrise) / kHoursPerHalfDay;
    return ScaleFrom(sun.sunrise, length, localTime);
}

HourScale NightHours(const SunTimes& sun, double localTime) {
    // With a previous sunset of 0.75 and a sunrise of 0.25 the night lasts 0.5 and an hour 1/24. A
    // local time of 0.14 is compared as 1.14, which falls in hour 10, from 1.125 to about 1.167.
    if (localTime < sun.sunrise) {
        const long double length = (1.0L - sun.previousSunset + sun.sunrise) / kHoursPerHalfDay;
        return ScaleFrom(sun.previousSunset, length, localTime + 1.0);
    }
    const long double length = (1.0L - sun.sunset + sun.nextSunrise) / kHoursPerHalfDay;
    return ScaleFrom(sun.sunset, length, localTime);
}

std::optional<FoundHour> FindHour(const HourScale& scale) {
    std::optional<FoundHour> found;
    for (std::size_t k = 0; k < scale.ends.size(); ++k) {
        // Taking the previous end as the beginning leaves no gap between neighbouring hours. A
        // moment exactly on a boundary belongs to the later hour, and one equal to the last end
        // belongs to none.
        const double begin = k == 0 ? scale.begin : scale.ends[k - 1];
        if (begin <= scale.compared && scale.compared < scale.ends[k]) {
            found = FoundHour{static_cast<std::int32_t>(k + 1), begin};
        }
    }
    return found;
}

HourSpan ElapsedAndRemaining(double begin, double length, double localTime) {
    long double b = begin;
    // Brings a beginning after midnight back to clock time, so 1.125 becomes 0.125 and can be
    // compared with localTime. Exactly 1 is left as it is.
    if (b > 1.0L) {
        b -= std::floor(b);
        if (b == 0.0L) {
            b = 1.0L;  // whole numbers stop at 1, as repeated subtraction would
        }
    }
    // The three times in minutes are held as doubles: an hour of 1/12 day then ends on the
    // whole minute (840, not 839.999...).
    const double start = static_cast<double>(b * kMinutesPerDay);
    const double now = static_cast<double>(localTime * kMinutesPerDay);
    const double end = static_cast<double>(start + length * kMinutesPerDay);
    return {TruncateToInt32(static_cast<long double>(now) - start),
            TruncateToInt32(static_cast<long double>(end) - now),
            static_cast<double>(start / kMinutesPerDay), static_cast<double>(end / kMinutesPerDay)};
}

// For an hour that began at minute 1404 and a moment at minute 18, the raw difference is -1386,
// which becomes 54. Differences down to -1000 pass unchanged.
std::int32_t CorrectedMinutesElapsed(std::int32_t elapsed) {
    return elapsed < -kMidnightThreshold ? elapsed + kMinutesPerDayInt : elapsed;
}

// The counterpart for the same hour: ending at minute 1464, it has a raw remainder of 1446 at
// minute 18, which becomes 6.
std::int32_t CorrectedMinutesRemaining(std::int32_t remaining) {
    return remaining > kMidnightThreshold ? remaining - kMinutesPerDayInt : remaining;
}

std::optional<std::string_view> PlanetOfTheDay(std::string_view weekday, bool daytime,
                                               double localTime, const SunTimes& sun,
                                               bool hourSect) {
    const WeekdayRulers* rulers = RulersOf(weekday);
    if (rulers == nullptr) {
        return std::nullopt;
    }
    if (daytime) {
        return rulers->day;
    }
    // Stays empty if neither test below holds. If both hold, the evening rule wins because it is
    // applied last. Before sunrise on a Monday the result is the Sun, or Jupiter with hourSect
    // set.
    std::optional<std::string_view> planet;
    if (localTime < sun.sunrise) {
        planet = hourSect ? rulers->nightEndingMorning : rulers->previousDay;
    }
    if (localTime >= sun.sunset) {
        planet = hourSect ? rulers->nightBeginningEvening : rulers->day;
    }
    return planet;
}

// Takes no sect switch: at night it uses the night's own first hour. Its empty text is not in
// kDescendingOrder, so HourRuler then returns nothing.
std::string_view FirstHourRuler(std::string_view weekday, bool daytime, double localTime,
                                const SunTimes& sun) {
    const WeekdayRulers* rulers = RulersOf(weekday);
    if (rulers == nullptr) {
        return {};
    }
    if (daytime) {
        return rulers->day;
    }
    std::string_view ruler;
    if (localTime < sun.sunrise) {
        ruler = rulers->nightEndingMorning;
    }
    if (localTime >= sun.sunset) {
        ruler = rulers->nightBeginningEvening;
    }
    return ruler;
}

std::optional<std::string_view> HourRuler(std::string_view firstHourRuler, std::int32_t hour) {
    const auto* first = std::find(kDescendingOrder.begin(), kDescendingOrder.end(), firstHourRuler);
    // The range check also protects the cast below, where hour - 1 must not be negative.
    if (first == kDescendingOrder.end() || hour < 1 || hour > kHoursPerHalfDay) {
        return std::nullopt;
    }
    const auto start = static_cast<std::size_t>(std::distance(kDescendingOrder.begin(), first));
    // The seven planets repeat within the twelve hours: starting from Jupiter, index 1, hour 10
    // gives (1 + 9) % 7 = 3, the Sun.
    return kDescendingOrder[(start + static_cast<std::size_t>(hour - 1)) % kDescendingOrder.size()];
}

}  // namespace kalvero::astro
