/*
 * Tests turning a period report into calendar text, from escaping and folding single values up to
 * whole calendars. Report builds a real general list and wraps it as a report, At fixes the time
 * stamp, and PeriodCalendar joins the two into text that Lines and Uids take apart again. The
 * calendar tests then look for exact lines, compare identifiers between runs, and check which
 * reports are refused.
 */
#include "reports/ical_report.h"
#include "support/shared_settings_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rtl/format_settings.h"

namespace kalvero::reports {
namespace {

using namespace std::chrono;

PeriodReport Report(const std::string& count, periods::BirthDate birth = {2016, 2, 24},
                    const std::string& name = "Your Name Here") {
    // Lives until the report is built and returned, so it spans both the listing and the
    // formatting.
    const kalvero::testing::SharedSettingsGuard settings;
    periods::GeneralListingInput input;
    input.birth = birth;
    input.timeText = "7:33:46 AM";
    input.numberText = count;
    periods::GeneralList list;
    periods::ListGeneralPeriods(input, list);
    return BuildPeriodReport(list, name, {}, {ReportLevels::UpToSub, 0, true});
}

// A fixed stamp makes DTSTAMP predictable, as the clock would differ on each run.
CalendarRequest At(sys_seconds stamp) {
    CalendarRequest request;
    request.stamp = stamp;
    return request;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Splits at CRLF pairs only, so a bare line feed would stay inside its line and spoil an exact
    // match. The step of 2 passes over the pair; when none is left, from must stand at the very
    // end of the text.
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
        lines.push_back(text.substr(from, end - from));
    }
    EXPECT_EQ(from, text.size()) << "text after the last CRLF";
    return lines;
}

// A set drops duplicates, so its size equals the number of events only when no two share an
// identifier.
std::set<std::string> Uids(const std::string& calendar) {
    std::set<std::string> uids;
    for (const std::string& line : Lines(calendar)) {
        if (line.rfind("UID:", 0) == 0) {
            uids.insert(line);
        }
    }
    return uids;
}

TEST(CalendarTextTest, EscapesTextValues) {
    // Comma, semicolon and backslash gain a backslash, and a line feed becomes a backslash and the
    // letter n. Tab, carriage return and DEL vanish, while characters outside ASCII pass
    // unchanged.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"plain", "plain"},
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"two\nlines", "two\\nlines"},
        {"tab\tand\rreturn\x7f", "tabandreturn"},
        {"Zoë ☉", "Zoë ☉"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeCalendarText(c.text), c.escaped) << c.text;
    }
}

TEST(CalendarTextTest, FoldsAt75OctetsNeverInsideACharacter) {
    // The limit of 75 counts octets without the CRLF, so exactly 75 still fit on one line.
    EXPECT_EQ(FoldCalendarLine(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(FoldCalendarLine(std::string(76, 'a')), std::string(75, 'a') + "\r\n " + "a\r\n");
    // The blank that opens a continuation line counts towards its 75 octets, leaving room for 74:
    // 150 octets split into 75, 74 and 1.
    EXPECT_EQ(FoldCalendarLine(std::string(75 + 74 + 1, 'a')),
              std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n a\r\n");
    // A two-octet character across the 75th octet moves whole to the next line.
    const std::string line = std::string(74, 'a') + "ë" + "b";
    // The letter ë takes octets 75 and 76, so the first line stops at 74.
    EXPECT_EQ(FoldCalendarLine(line), std::string(74, 'a') + "\r\n ëb\r\n");
    // Unfolding (removing CRLF and one blank) gives the line back.
    std::string text = "SUMMARY:";
    // Each round adds four octets, three for the symbol and one for the blank. With the eight of
    // the prefix that makes 248, enough for several folds at places where a character could be
    // split.
    for (int i = 0; i < 60; ++i) {
        text += "☉ ";
    }
    std::string unfolded;
    for (const std::string& piece : Lines(FoldCalendarLine(text))) {
        EXPECT_LE(piece.size(), 75u);
        // Only the first blank of a continuation line belongs to the fold; blanks of the text
        // itself must survive.
        unfolded += unfolded.empty() ? piece : piece.substr(1);
    }
    EXPECT_EQ(unfolded, text);
}

TEST(CalendarReportTest, OneAllDayEventPerPeriodStart) {
    const std::string calendar = PeriodCalendar(Report("1"), At(sys_days{2026y / 12 / 14} + 16h));
    const std::vector<std::string> lines = Lines(calendar);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    std::size_t events = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 75u) << lines[i];
        // The comparison gives 0 or 1, so the sum counts the lines that open an event.
        events += lines[i] == "BEGIN:VEVENT";
    }
    // The Aries general period, its first sub-period and the ten other sub-periods.
    EXPECT_EQ(events, 12u);
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("SUMMARY:Aries L1 begins"));
    EXPECT_TRUE(has("SUMMARY:Aries L2 begins (Aries L1)"));
    EXPECT_TRUE(has("SUMMARY:Aquarius L2 begins (Aries L1)"));
    // The Aquarius sub-period begins after the ten signs from Aries to Capricorn: 169 years times
    // 30 days is 5070 days after 24 February 2016. The end date of an all-day event is exclusive,
    // so it is the following day.
    EXPECT_TRUE(has("DTSTART;VALUE=DATE:20300111"));
    EXPECT_TRUE(has("DTEND;VALUE=DATE:20300112"));
    EXPECT_TRUE(has("DTSTAMP:20261214T160000Z"));
}

TEST(CalendarReportTest, UidsStayTheSameForTheSamePeriodAndDifferForAnotherPerson) {
    // The second calendar has another stamp and one more general period, yet must hold each
    // identifier of the first, so neither the stamp nor the length of the list may enter into
    // them.
    const std::set<std::string> once =
        Uids(PeriodCalendar(Report("1"), At(sys_days{2026y / 1 / 1})));
    const std::set<std::string> longer =
        Uids(PeriodCalendar(Report("2"), At(sys_days{2027y / 5 / 9})));
    EXPECT_EQ(once.size(), 12u);
    for (const std::string& uid : once) {
        EXPECT_EQ(longer.count(uid), 1u) << uid;
    }
    // The birth and stamp are those of the first calendar and only the name differs, so the name
    // alone must change the identifiers.
    const std::set<std::string> other = Uids(
        PeriodCalendar(Report("1", {2016, 2, 24}, "Someone Else"), At(sys_days{2026y / 1 / 1})));
    for (const std::string& uid : other) {
        EXPECT_EQ(once.count(uid), 0u) << uid;
    }
}

TEST(CalendarReportTest, DatesACalendarCannotHoldAndEmptyLevelsAreRefused) {
    try {
        PeriodCalendar(Report("1", {-99, 2, 24}), At({}));
        ADD_FAILURE() << "written";
    } catch (const ECalendarRange& error) {
        // Searching backwards from position 0 can match at the start only, so this tests the
        // beginning of the message and leaves the rest open.
        EXPECT_EQ(std::string(error.what())
                      .rfind("A calendar file holds the years 1 to 9999 only: the Aries L1 period "
                             "beginning -0099-02-24 07:33",
                             0),
                  0u)
            << error.what();
    }
    CalendarRequest levels34 = At({});
    // The report was built with general periods and sub-periods only, so asking for level 3
    // selects nothing, and that is refused rather than written as a calendar without events.
    levels34.levels = {periods::PeriodLevel::Level3};
    EXPECT_THROW(PeriodCalendar(Report("1"), levels34), EEmptyReport);
}

}  // namespace
}  // namespace kalvero::reports
