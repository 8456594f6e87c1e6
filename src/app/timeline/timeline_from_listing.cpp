/*
 * Turns the flat rows of a general list into nested general periods with their sub-periods. A
 * general row opens a new general period and is also its first sub-period; the rows after it join
 * the latest general period. A second pass needs all the sub-periods in place: it stretches each
 * general period to its last sub-period's end and settles the active marks. The years and the
 * birth text come after that, since the years depend on the corrected ends.
 */
#include "app/timeline/timeline_from_listing.h"

#include <algorithm>

#include "calendar/date.h"
#include "periods/active_periods.h"
#include "periods/listing_marks.h"
#include "periods/moment_text.h"

namespace kalvero::app {

namespace {

TimelinePeriod MakePeriod(const periods::PeriodRow& row, double ends, const PeriodMarks& marks,
                          std::size_t index, calendar::DateStyle style) {
    TimelinePeriod period;
    period.begins = row.julianDay;
    period.ends = ends;
    period.signIndex = static_cast<int>(row.sign % 12);
    period.signName = QString::fromStdString(row.signName);
    period.beginsText = QString::fromStdString(periods::StyledMomentText(row.julianDay, style));
    period.endsText = QString::fromStdString(periods::StyledMomentText(ends, style));
    period.marks = marks;
    // The index counts period rows only, so the third row (index 2) gets kFirstPeriodPosition + 2.
    period.listPosition = periods::kFirstPeriodPosition + static_cast<int>(index);
    return period;
}

// The first of January of every year from the first period's year to the last one's.
std::vector<TimelineYear> YearsBetween(double first, double last) {
    calendar::TDate date;
    date.JulianToDate(first);
    std::vector<TimelineYear> years;
    // Begins with the year after the first period's, whose own January lies at or before the
    // start: a span from mid 1980 to mid 1983 gives 1981, 1982 and 1983.
    for (std::int32_t year = date.ReturnYear() + 1;; ++year) {
        date.DateToJulian(year, 1, 1.0);
        const double start = date.ReturnJulianDate();
        if (start > last) {
            break;
        }
        years.push_back({start, year});
    }
    return years;
}

}  // namespace

TimelineModel TimelineFromListing(const periods::GeneralList& list,
                                  const std::vector<PeriodMarks>& marks,
                                  std::optional<double> today, calendar::DateStyle style) {
    TimelineModel model;
    const std::vector<periods::PeriodRow>& rows = list.periods;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // A list of marks shorter than the rows leaves the remaining periods unmarked.
        const PeriodMarks shown = index < marks.size() ? marks[index] : PeriodMarks{};
        const double ends = periods::SubPeriodEnd(list, index);
        if (rows[index].level == periods::PeriodLevel::General) {
            TimelineGeneral general;
            general.period = MakePeriod(rows[index], ends, shown, index, style);
            general.subs.push_back(
                MakePeriod(rows[index], ends, periods::FirstSubPeriodMarks(shown), index, style));
            model.generals.push_back(std::move(general));
        } else if (!model.generals.empty()) {
            // A row ahead of the first general one has no parent and is left out.
            model.generals.back().subs.push_back(
                MakePeriod(rows[index], ends, shown, index, style));
        }
    }
    for (TimelineGeneral& general : model.generals) {
        // Until here the general period carried the end of its first sub-period only.
        general.period.ends = general.subs.back().ends;
        general.period.endsText = general.subs.back().endsText;
        // The general row is in force with its general period; its first sub-period is when
        // no later one is.
        const bool laterActive =
            std::any_of(general.subs.begin() + 1, general.subs.end(),
                        [](const TimelinePeriod& sub) { return sub.marks.active; });
        general.subs.front().marks.active = general.period.marks.active && !laterActive;
    }
    if (!model.empty()) {
        model.years = YearsBetween(model.first(), model.last());
        model.birthText = QString::fromStdString(periods::StyledMomentText(model.first(), style));
    }
    if (today) {
        model.hasToday = true;
        model.today = *today;
    }
    return model;
}

}  // namespace kalvero::app
