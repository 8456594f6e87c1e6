#pragma once

// Small helpers shared by the sky computation tests.
namespace kalvero::astro::testing {

// Hours, minutes and seconds as decimal hours.
constexpr double Hms(double hours, double minutes, double seconds) {
    return hours + minutes / 60.0 + seconds / 3600.0;
}

// A tolerance of a number of seconds of time, in hours or in fractions of a day.
constexpr double SecondsInHours(double seconds) {
    return seconds / 3600.0;
}
constexpr double SecondsInDays(double seconds) {
    return seconds / 86400.0;
}

// The tolerance of times given to a hundredth of a second, in hours.
inline constexpr double kHundredthOfASecond = SecondsInHours(0.006);

}  // namespace kalvero::astro::testing
