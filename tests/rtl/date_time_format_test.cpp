/*
 * Checks the conversion between calendar dates and serials, doubles that count days and carry the
 * time of day as a fraction, and the text written from serials under patterns. EncodeDate and
 * DecodeDateTime are tested against each other over the whole calendar; FormatDateTime and
 * DateToStr follow, whose separators and short date pattern come from the process-wide settings.
 * The fixture restores those settings, so a test may change them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "format_settings_fixture.h"
#include "rtl/convert_error.h"
#include "rtl/date_time_format.h"

namespace kalvero::rtl {
namespace {

class DateTimeFormat : public FormatSettingsTest {};

TEST_F(DateTimeFormat, SerialsCountDaysFromTheLastDayOf1899) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(2016, 2, 24), 42424.0);
    // Serial 0 is 30 December 1899. From there it is 2 days to 1 January, then 31 and 28 more,
    // which makes 61: 1900 had no leap day.
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61.0);
    EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
    const DecodedDateTime decoded = DecodeDateTime(42424.0 + 27226 / 86400.0);
    EXPECT_EQ(decoded.date.year, 2016);
    EXPECT_EQ(decoded.date.month, 2);
    EXPECT_EQ(decoded.date.day, 24);
    EXPECT_EQ(decoded.time.hour, 7);
    EXPECT_EQ(decoded.time.minute, 33);
    EXPECT_EQ(decoded.time.second, 46);
}

TEST_F(DateTimeFormat, EveryDayRoundTripsThroughItsSerial) {
    for (double serial = -693593; serial < 2958466; serial += 1) {
        const CivilDate date = DecodeDateTime(serial).date;
        ASSERT_EQ(EncodeDate(date.year, date.month, date.day), serial);
    }
}

TEST_F(DateTimeFormat, FormatsWithPatterns) {
    const double evening = EncodeDate(2016, 2, 24) + 0.75;
    // An am/pm mark switches the hours to the 12-hour clock even though it comes after them, so
    // 0.75 gives 06:00 with it and 18:00 without. mm means minutes after an hour and the month
    // within a date.
    const struct {
        const char* pattern;
        double serial;
        const char* text;
    } rows[] = {
        {"hh:mm am/pm", 0.3151157, "07:33 am"},
        {"hh:mm am/pm", 0.75, "06:00 pm"},
        {"hh:mm am/pm", 0.0, "12:00 am"},
        {"hh:mm am/pm", 0.5, "12:00 pm"},
        {"hh:mm AM/PM", 0.5, "12:00 PM"},
        {"hh:mm am/pm", 0.999999, "11:59 pm"},
        {"h:mm:ss AMPM", 27226 / 86400.0, "7:33:46 AM"},
        {"hh:nn:ss.zzz", 0.5 + 0.25 / 86400, "12:00:00.250"},
        {"h:mm a/p", 0.75, "6:00 p"},
        {"m/d/yyyy", evening, "2/24/2016"},
        {"d/m/yyyy", evening, "24/2/2016"},
        {"yyyy/m/d", evening, "2016/2/24"},
        {"dd/mm/yy", evening, "24/02/16"},
        {"dddd d mmmm yyyy", evening, "Wednesday 24 February 2016"},
        {"'at' hh:mm", 0.75, "at 18:00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        EXPECT_EQ(FormatDateTime(row.pattern, row.serial), row.text);
    }
}

TEST_F(DateTimeFormat, RoundsToTheMillisecondBeforeSplittingDateAndTime) {
    // This is 0.4 milliseconds before midnight, which rounds up to midnight, and the date must
    // move to the 25th with it. Rounding the time alone would leave the 24th.
    const double justBeforeMidnight = EncodeDate(2016, 2, 24) + 1.0 - 0.4 / 86'400'000;
    EXPECT_EQ(FormatDateTime("m/d/yyyy hh:mm am/pm", justBeforeMidnight), "2/25/2016 12:00 am");
    EXPECT_EQ(FormatDateTime("hh:mm am/pm", 59.9999 / 1440), "12:59 am") << "seconds are dropped";
}

TEST_F(DateTimeFormat, SeparatorsFollowTheSettings) {
    formatSettings().dateSeparator = '-';
    formatSettings().timeSeparator = '.';
    EXPECT_EQ(FormatDateTime("m/d/yyyy hh:mm", EncodeDate(2016, 2, 24) + 0.75), "2-24-2016 18.00");
    formatSettings().shortDateFormat = "yyyy/m/d";
    EXPECT_EQ(DateToStr(EncodeDate(2016, 2, 24)), "2016-2-24");
}

TEST_F(DateTimeFormat, RefusesSerialsOutsideTheCalendar) {
    // Valid serials run from -693593 up to but not including 2958466, and a pattern that shows
    // only the time does not lift that limit.
    for (const double serial :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
          -1e300, 2958466.0, -693594.0}) {
        EXPECT_THROW(FormatDateTime("hh:mm", serial), EConvertError) << serial;
    }
}

}  // namespace
}  // namespace kalvero::rtl
