// A local clock time read against the periods of a zone's clock: the moment in each period
// whose offset makes the clock show that time, kept where it lies inside its own period.
#include "chart/local_time_readings.h"

#include <utility>
#include <vector>

namespace kalvero::chart {

namespace {

// Clock offsets lie within a day of universal time: every period that may show the time starts
// or ends inside this reach of it.
constexpr std::int64_t kReachSeconds = 27 * 3600;

// The universal moment a period's clock shows the local time at.
long double MomentOn(const ClockPeriod& period, std::int64_t localSeconds) {
    return static_cast<long double>(localSeconds) - static_cast<long double>(period.offsetSeconds);
}

bool Shows(const ClockPeriod& period, std::int64_t localSeconds) {
    const long double moment = MomentOn(period, localSeconds);
    return moment >= static_cast<long double>(period.begin) &&
           moment < static_cast<long double>(period.end);
}

// The periods that meet the reach of the local time, in order.
std::vector<ClockPeriod> PeriodsNear(std::int64_t localSeconds, const ClockPeriodAt& periodAt) {
    std::vector<ClockPeriod> periods{periodAt(localSeconds - kReachSeconds)};
    while (periods.back().end <= localSeconds + kReachSeconds) {
        ClockPeriod next = periodAt(periods.back().end);
        if (next.end <= periods.back().end) {
            break;  // no later period: the clock keeps its last offset
        }
        periods.push_back(std::move(next));
    }
    return periods;
}

}  // namespace

LocalTimeReadings ReadLocalTime(std::int64_t localSeconds, const ClockPeriodAt& periodAt) {
    const std::vector<ClockPeriod> periods = PeriodsNear(localSeconds, periodAt);
    std::vector<const ClockPeriod*> showing;
    for (const ClockPeriod& period : periods) {
        if (Shows(period, localSeconds)) {
            showing.push_back(&period);
        }
    }
    if (showing.size() == 1) {
        return {LocalTimeReadings::Kind::Unique, *showing.front(), *showing.front()};
    }
    if (showing.size() > 1) {
        return {LocalTimeReadings::Kind::Doubled, *showing.front(), *showing.back()};
    }
    // No period shows it: the time lies in the gap after a period whose clock has passed it and
    // before the next one whose clock starts beyond it.
    for (std::size_t i = 0; i + 1 < periods.size(); ++i) {
        if (MomentOn(periods[i], localSeconds) >= static_cast<long double>(periods[i].end) &&
            MomentOn(periods[i + 1], localSeconds) <
                static_cast<long double>(periods[i + 1].begin)) {
            return {LocalTimeReadings::Kind::Skipped, periods[i], periods[i + 1]};
        }
    }
    return {LocalTimeReadings::Kind::Skipped, periods.front(), periods.back()};
}

}  // namespace kalvero::chart
