#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "reports/period_report.h"

namespace kalvero::reports {

// A period whose date a calendar file cannot hold (iCalendar dates are Gregorian years 1 to
// 9999). The message names the period's start.
class ECalendarRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CalendarRequest {
    std::set<periods::PeriodLevel> levels = {periods::PeriodLevel::General,
                                             periods::PeriodLevel::Sub};
    std::chrono::sys_seconds stamp{};  // when the file is made (DTSTAMP), in UTC
};

// The periods of the report at the requested levels as an iCalendar file (RFC 5545): one
// all-day event on the (Gregorian) date each period begins, summary like
// "Libra L2 begins (Gemini L1)", the exact start, end, angle from Fortune, peak, loosing and
// the rules line in its description, and a UID that stays the same for the same period of the
// same birth, name and settings in every export. Lines end in CRLF and are folded at 75 octets;
// texts are escaped. Build the report with withFirstSubPeriods so that every sub-period has its
// event, and with ReportLevels::All for levels 3 and 4. Throws EEmptyReport when no period is
// at the requested levels, ECalendarRange as above.
std::string PeriodCalendar(const PeriodReport& report, const CalendarRequest& request);

// One all-day event of a calendar file.
struct CalendarEvent {
    std::chrono::year_month_day date;
    std::string uid;  // unique within the program; "@kalvero" is added
    std::string summary;
    std::string description;
};

// A calendar file (RFC 5545) of all-day events: PRODID "-//Kalvero//PRODUCT//EN", the
// calendar's name, every event with the DTSTAMP of `stamp`. Lines end in CRLF and are folded
// at 75 octets; texts are escaped.
std::string CalendarFile(std::string_view product, std::string_view calendarName,
                         const std::vector<CalendarEvent>& events, std::chrono::sys_seconds stamp);

// The Gregorian date on which a local Julian day falls, as the rows round it; nothing outside
// the years 1 to 9999 that a calendar file holds.
std::optional<std::chrono::year_month_day> CalendarDateOf(double julianDay);

// 16 hexadecimal digits of a fixed 64-bit hash (FNV-1a) of the text, the same in every run
// and build: the stable part of event UIDs.
std::string StableKey(std::string_view text);

// RFC 5545 TEXT escaping: backslash, semicolon, comma and line breaks; other control
// characters are dropped.
std::string EscapeCalendarText(std::string_view text);

// Folds one content line (without its CRLF) at 75 octets, never inside a UTF-8 character, and
// ends every piece with CRLF; continuation pieces begin with one blank.
std::string FoldCalendarLine(std::string_view line);

}  // namespace kalvero::reports
