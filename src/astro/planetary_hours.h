#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Planetary hours: the day (sunrise to sunset) and the night (sunset to the next sunrise) each
// divided into twelve equal hours, ruled by the planets in descending order.
namespace kalvero::astro {

inline constexpr int kHoursPerHalfDay = 12;

// The Sun's times handed over by the host, fractions of a day, local time.
struct SunTimes {
    double sunrise = 0.0;
    double sunset = 0.0;
    double previousSunset = 0.0;
    double nextSunrise = 0.0;
};

// Twelve hours of a day or a night on that half's own scale (night values may exceed 1).
struct HourScale {
    std::array<double, kHoursPerHalfDay> ends{};  // end of hour 1 .. 12
    double begin = 0.0;                           // beginning of hour 1
    double length = 0.0;                          // length of one hour, fraction of a day
    double compared = 0.0;                        // the moment on this scale
};

// Day: sunrise <= local time < sunset.
bool IsDaytime(const SunTimes& sun, double localTime);

HourScale DayHours(const SunTimes& sun, double localTime);
// Before sunrise the hours run from the previous sunset and the moment is measured a day later;
// otherwise from this sunset to the next sunrise.
HourScale NightHours(const SunTimes& sun, double localTime);

// The hour (1 to 12) whose span holds the moment, with the beginning of that hour; empty when
// no span holds it.
struct FoundHour {
    std::int32_t hour = 0;
    double begin = 0.0;
};
std::optional<FoundHour> FindHour(const HourScale& scale);

// Whole minutes since the hour began and until it ends, before the midnight correction, and
// the hour's beginning and end as fractions of a day (the end may exceed 1).
struct HourSpan {
    std::int32_t elapsed = 0;
    std::int32_t remaining = 0;
    double begins = 0.0;
    double ends = 0.0;
};
HourSpan ElapsedAndRemaining(double begin, double length, double localTime);

// The midnight correction of an hour that began before midnight for a moment after it.
std::int32_t CorrectedMinutesElapsed(std::int32_t elapsed);
std::int32_t CorrectedMinutesRemaining(std::int32_t remaining);

// Planet of the day for a weekday name; empty when no rule names one (an unknown weekday, or
// a night moment neither before sunrise nor after sunset). At night the sect switch chooses the
// first hours of the nights instead of the rulers of the days.
std::optional<std::string_view> PlanetOfTheDay(std::string_view weekday, bool daytime,
                                               double localTime, const SunTimes& sun,
                                               bool hourSect);

// Ruler of the first hour of the current day or night; empty text when none applies.
std::string_view FirstHourRuler(std::string_view weekday, bool daytime, double localTime,
                                const SunTimes& sun);

// Ruler of an hour (1 to 12) counted from the ruler of the first hour; empty when the first
// ruler is no planet or the hour is out of range.
std::optional<std::string_view> HourRuler(std::string_view firstHourRuler, std::int32_t hour);

}  // namespace kalvero::astro
