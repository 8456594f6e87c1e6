/*
 * Gives the present as a serial, read from the system clock or worked out from a fixed one. Both
 * system readings share SystemSerial and differ only in the breakdown function they pass.
 */
#include "rtl/clock.h"

#include <chrono>
#include <ctime>

#include "rtl/date_time_format.h"

namespace kalvero::rtl {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The system clock's present, broken down by `breakDown` (localtime_r or gmtime_r), as a serial.
template <typename BreakDown>
double SystemSerial(BreakDown breakDown) {
    // Read once, so the seconds and the milliseconds belong to the same instant.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    breakDown(&seconds, &parts);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
    // A to_time_t that rounds up would make the remainder negative; it then counts as 0.
    return EncodeDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday) +
           EncodeTime(parts.tm_hour, parts.tm_min, parts.tm_sec,
                      static_cast<std::int32_t>(ms < 0 ? 0 : ms % 1000));
}

}  // namespace

double SystemClock::Now() const {
    return SystemSerial(localtime_r);
}

double SystemClock::UniversalNow() const {
    return SystemSerial(gmtime_r);
}

double FixedClock::UniversalNow() const {
    // A local clock 21600 seconds ahead turns 10.5 into 10.25.
    return serial_ - localOffsetSeconds_ / kSecondsPerDay;
}

}  // namespace kalvero::rtl
