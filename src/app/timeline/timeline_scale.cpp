/*
 * Converts between days and pixels along a straight line, finds the period that holds a day by
 * binary search, and picks how many years lie between labels.
 */
#include "app/timeline/timeline_scale.h"

#include <algorithm>

namespace kalvero::app {

// An empty or reversed span gives a slope of zero: XOf then returns leftX for any day, and DayAt
// returns the first day instead of dividing by zero.
TimelineScale::TimelineScale(double firstDay, double lastDay, double leftX, double rightX)
    : firstDay_(firstDay),
      leftX_(leftX),
      pixelsPerDay_(lastDay > firstDay ? (rightX - leftX) / (lastDay - firstDay) : 0.0) {}

double TimelineScale::XOf(double julianDay) const {
    return leftX_ + (julianDay - firstDay_) * pixelsPerDay_;
}

double TimelineScale::DayAt(double x) const {
    if (pixelsPerDay_ <= 0.0) {
        return firstDay_;
    }
    return firstDay_ + (x - leftX_) / pixelsPerDay_;
}

namespace {

template <typename Item, typename Span>
int IndexAt(const std::vector<Item>& items, double julianDay, Span span) {
    // Finds the first period starting after the day, so the one before it is the only candidate.
    // With starts 0, 10 and 20, day 10 stops at 20 and yields index 1.
    const auto after =
        std::upper_bound(items.begin(), items.end(), julianDay,
                         [&span](double day, const Item& item) { return day < span(item).begins; });
    if (after == items.begin()) {
        return -1;
    }
    const auto found = std::prev(after);
    // The day lies in a gap or past the last end.
    if (julianDay >= span(*found).ends) {
        return -1;
    }
    return static_cast<int>(found - items.begin());
}

}  // namespace

int PeriodIndexAt(const std::vector<TimelinePeriod>& periods, double julianDay) {
    return IndexAt(periods, julianDay,
                   [](const TimelinePeriod& p) -> const TimelinePeriod& { return p; });
}

int GeneralIndexAt(const std::vector<TimelineGeneral>& generals, double julianDay) {
    return IndexAt(generals, julianDay,
                   [](const TimelineGeneral& g) -> const TimelinePeriod& { return g.period; });
}

int YearStep(double pixelsPerYear, double minPixels) {
    constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    for (const int step : kSteps) {
        if (pixelsPerYear * step >= minPixels) {
            return step;
        }
    }
    // Reached also when pixelsPerYear is zero; the result stays positive, so callers can use it as
    // a divisor.
    return 10000;
}

}  // namespace kalvero::app
