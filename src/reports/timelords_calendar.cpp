/*
 * Turns the next changes of a time-lord stack into a calendar file. Each change becomes one
 * CalendarEvent whose date, UID, summary and description come from the change itself, and the
 * events go to CalendarFile in the stack's order. An empty list or a change without a calendar
 * date ends in an exception, so the caller never gets a partial calendar.
 */
#include "reports/timelords_calendar.h"

#include <vector>

#include "periods/moment_text.h"
#include "periods/row_format.h"
#include "reports/ical_report.h"
#include "reports/period_report.h"
#include "timelords/change_text.h"

namespace kalvero::reports {

namespace {

CalendarEvent ChangeEvent(const timelords::TimeLordChange& change, const std::string& key) {
    const std::optional<std::chrono::year_month_day> date = CalendarDateOf(change.when);
    if (!date) {
        throw ECalendarRange("A calendar file holds the years 1 to 9999 only: the change at " +
                             periods::MomentText(change.when) + " cannot be written");
    }
    const std::string subject = timelords::ChangeSubject(change);
    // In the UID the subject separates changes at the same moment, and the milliseconds separate
    // changes of the same subject. The export's stamp plays no part in it.
    return {*date,
            key + "-" + StableKey(subject) + "-" +
                std::to_string(periods::MillisecondCount(change.when)),
            timelords::ChangeText(change),
            "At " + periods::MomentText(change.when) + " (local time of the birth).\n" + subject +
                " passes from " + timelords::ChangeRuler(change, true) + " to " +
                timelords::ChangeRuler(change, false) + "."};
}

}  // namespace

std::string TimeLordsCalendar(const timelords::TimeLordStack& stack, const std::string& birthKey,
                              std::chrono::sys_seconds stamp) {
    if (stack.next.empty()) {
        throw EEmptyReport("There are no changes of the time lords in the span");
    }
    const std::string key = StableKey(birthKey);
    std::vector<CalendarEvent> events;
    for (const timelords::TimeLordChange& change : stack.next) {
        events.push_back(ChangeEvent(change, key));
    }
    return CalendarFile("Kalvero time lords", "Time lords", events, stamp);
}

}  // namespace kalvero::reports
