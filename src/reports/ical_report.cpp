/*
 * Writes a period report as iCalendar text with one all-day event for each listed period at the
 * requested levels. PeriodCalendar picks the periods and turns them into CalendarEvents;
 * CalendarFile, which knows nothing of periods, frames them and writes the lines. Text values are
 * escaped first and whole lines folded last, because folding adds line breaks that escaping would
 * alter. Dates and keys come from whole milliseconds, so that an event agrees with the rounded
 * rows.
 */
#include "reports/ical_report.h"

#include <cstdint>
#include <cstdio>

#include "periods/chronocrator.h"
#include "periods/moment_text.h"
#include "periods/row_format.h"

namespace kalvero::reports {

namespace {

// iCalendar, RFC 5545 (IETF, 2009), sections 3.1 (folding), 3.3.4 (dates), 3.3.11 (text).
constexpr std::size_t kLineOctets = 75;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
// Julian days begin at noon; adding half a day moves the change of day to midnight.
constexpr std::int64_t kHalfDay = kMillisecondsPerDay / 2;
constexpr std::int64_t kUnixEpochJulianDay = 2440588;  // 1970-01-01, counted from its noon

std::string LevelName(periods::PeriodLevel level) {
    return "L" + std::to_string(static_cast<int>(level));
}

std::string SignName(std::int32_t sign) {
    return periods::TChronocrator().ReturnSignText(sign);
}

std::string TwoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string CalendarDate(const std::chrono::year_month_day& date) {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(date.year()));
    return year + TwoDigits(static_cast<unsigned>(date.month())) +
           TwoDigits(static_cast<unsigned>(date.day()));
}

// The Gregorian date on which the instant falls, as the rows round it.
std::chrono::sys_days CivilDay(double julianDay) {
    // Julian day 2440587.5 is a midnight: with the half day added the count is exactly 2440588
    // days, and subtracting the epoch gives 0, 1970-01-01.
    const std::int64_t sinceMidnight = periods::MillisecondCount(julianDay) + kHalfDay;
    const std::int64_t dayNumber = sinceMidnight / kMillisecondsPerDay;
    return std::chrono::sys_days{std::chrono::days{dayNumber - kUnixEpochJulianDay}};
}

std::chrono::year_month_day CheckedDate(const ReportPeriod& period) {
    const std::optional<std::chrono::year_month_day> date = CalendarDateOf(period.row.julianDay);
    if (!date) {
        throw ECalendarRange("A calendar file holds the years 1 to 9999 only: the " +
                             SignName(period.row.sign) + " " + LevelName(period.row.level) +
                             " period beginning " + periods::MomentText(period.row.julianDay) +
                             " cannot be written; list fewer general periods");
    }
    return *date;
}

std::string StampText(std::chrono::sys_seconds stamp) {
    // floor rounds towards the past, so a stamp before 1970 still gets a time of day that is not
    // negative.
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(stamp);
    const std::chrono::hh_mm_ss<std::chrono::seconds> time{stamp - day};
    return CalendarDate(std::chrono::year_month_day{day}) + "T" +
           TwoDigits(static_cast<unsigned>(time.hours().count())) +
           TwoDigits(static_cast<unsigned>(time.minutes().count())) +
           TwoDigits(static_cast<unsigned>(time.seconds().count())) + "Z";
}

// 64-bit FNV-1a: a fixed hash, the same in every run and build.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits; the
        // product below wraps modulo 2^64, as the hash expects.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The same name, birth, start sign and switch give the same key, so a listing written again
// carries the same UIDs for the same periods and a calendar program can match them. The line
// breaks keep neighbouring fields apart: without them 1 and 23 would read like 12 and 3.
std::string ListingKey(const PeriodReport& report) {
    const periods::ListingFrame& frame = report.frame;
    return StableKey(report.name + '\n' +
                     std::to_string(periods::MillisecondCount(frame.birthJulianDay)) + '\n' +
                     std::to_string(frame.startSign) + '\n' + (frame.looseBondMajor ? "1" : "0"));
}

std::string Summary(const ReportPeriod& period) {
    std::string summary = SignName(period.row.sign) + " " + LevelName(period.row.level) + " begins";
    // A negative parent sign stands for no parent. Otherwise the parent is one level up, so a
    // level 3 row names an L2 sign.
    if (period.parentSign >= 0) {
        const auto parentLevel =
            static_cast<periods::PeriodLevel>(static_cast<int>(period.row.level) - 1);
        summary += " (" + SignName(period.parentSign) + " " + LevelName(parentLevel) + ")";
    }
    return summary;
}

// The line breaks put in here are real ones; EscapeCalendarText later turns them into the
// backslash and n that the format asks for.
std::string Description(const ReportPeriod& period, const std::string& rules, bool universal) {
    std::string text = "Begins " + periods::MomentText(period.row.julianDay) + ", ends " +
                       periods::MomentText(period.ends) +
                       (universal ? " (universal time).\n" : " (local time of the birth).\n") +
                       "Angle from Fortune: " + std::to_string(period.angle);
    if (period.peak != periods::Peak::None) {
        text += " (" + std::string(periods::PeakName(period.peak)) + " peak)";
    }
    text += ".\n";
    if (period.loosing) {
        text += "Loosing of the bond.\n";
    }
    return text + rules;
}

void AddLine(std::string& out, std::string_view line) {
    out += FoldCalendarLine(line);
}

void AddEvent(std::string& out, const CalendarEvent& event, const std::string& stamp) {
    // Held as a day count, so that adding one crosses month and year ends: an event on 2024-12-31
    // gets the end 20250101. DTEND names the first day after the event, which makes it one day
    // long.
    const std::chrono::sys_days day{event.date};
    AddLine(out, "BEGIN:VEVENT");
    AddLine(out, "UID:" + event.uid + "@kalvero");
    AddLine(out, "DTSTAMP:" + stamp);
    AddLine(out, "DTSTART;VALUE=DATE:" + CalendarDate(event.date));
    AddLine(out, "DTEND;VALUE=DATE:" + CalendarDate(day + std::chrono::days{1}));
    AddLine(out, "SUMMARY:" + EscapeCalendarText(event.summary));
    AddLine(out, "DESCRIPTION:" + EscapeCalendarText(event.description));
    // Keeps the event from marking the day as busy.
    AddLine(out, "TRANSP:TRANSPARENT");
    AddLine(out, "END:VEVENT");
}

// The UID joins the listing's key with level, start and sign. The level keeps a period apart from
// a parent that begins at the same moment, and the sign is reduced because sign numbers run on
// past 12, 14 becoming 2.
CalendarEvent PeriodEvent(const ReportPeriod& period, const std::string& key,
                          const std::string& rules, bool universal) {
    return {CheckedDate(period),
            key + "-" + LevelName(period.row.level) + "-" +
                std::to_string(periods::MillisecondCount(period.row.julianDay)) + "-" +
                std::to_string(period.row.sign % 12),
            Summary(period), Description(period, rules, universal)};
}

}  // namespace

std::string EscapeCalendarText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case ';':
                escaped += "\\;";
                break;
            case ',':
                escaped += "\\,";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                // Other control characters, a carriage return among them, are dropped. Bytes from
                // 0x80 up pass, which keeps UTF-8 text whole.
                if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
                    escaped += c;
                }
        }
    }
    return escaped;
}

// 200 ASCII octets become pieces of 75, 74 and 51, the later two behind a leading blank. The line
// break itself does not count towards the limit.
std::string FoldCalendarLine(std::string_view line) {
    std::string folded;
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // line[cut] would open the next piece; while it is a continuation byte (10xxxxxx), the cut
        // moves back towards the character's first byte.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;  // never inside a UTF-8 character
        }
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = kLineOctets - 1;  // the leading blank counts
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

std::optional<std::chrono::year_month_day> CalendarDateOf(double julianDay) {
    const std::chrono::year_month_day date{CivilDay(julianDay)};
    const int year = static_cast<int>(date.year());
    // CalendarDate writes the year in four digits without a sign, which fits just this range.
    if (year < 1 || year > 9999) {
        return std::nullopt;
    }
    return date;
}

std::string StableKey(std::string_view text) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
    return hex;
}

std::string CalendarFile(std::string_view product, std::string_view calendarName,
                         const std::vector<CalendarEvent>& events, std::chrono::sys_seconds stamp) {
    // Made once for the whole file; as the caller passes the stamp in, equal input gives equal
    // text.
    const std::string stampText = StampText(stamp);
    std::string out;
    AddLine(out, "BEGIN:VCALENDAR");
    AddLine(out, "VERSION:2.0");
    AddLine(out, "PRODID:-//Kalvero//" + std::string(product) + "//EN");
    AddLine(out, "CALSCALE:GREGORIAN");
    AddLine(out, "X-WR-CALNAME:" + EscapeCalendarText(calendarName));
    for (const CalendarEvent& event : events) {
        AddEvent(out, event, stampText);
    }
    AddLine(out, "END:VCALENDAR");
    return out;
}

std::string PeriodCalendar(const PeriodReport& report, const CalendarRequest& request) {
    const std::string key = ListingKey(report);
    const std::string rules =
        NamesItsRules(report) ? report.rules + "\n" + report.ruleSetLine : report.rules;
    const bool universal = report.frame.rules.reckoning == periods::ReckoningRule::UniversalTime;
    std::vector<CalendarEvent> events;
    for (const ReportPeriod& period : report.periods) {
        // Filtered before the event is made, so a period beyond the year 9999 stops the report
        // only when its level is chosen.
        if (request.levels.count(period.row.level) != 0) {
            events.push_back(PeriodEvent(period, key, rules, universal));
        }
    }
    // Checked here, since CalendarFile itself would write a calendar without events.
    if (events.empty()) {
        throw EEmptyReport("There are no periods to report at the chosen levels");
    }
    return CalendarFile("Kalvero periods", "Periods of " + report.name, events, request.stamp);
}

}  // namespace kalvero::reports
