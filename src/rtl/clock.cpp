#include "rtl/clock.h"

#include <chrono>
#include <ctime>

#include "rtl/date_time_format.h"

namespace kalvero::rtl {

double SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec,
                      static_cast<std::int32_t>(ms < 0 ? 0 : ms % 1000));
}

}  // namespace kalvero::rtl
