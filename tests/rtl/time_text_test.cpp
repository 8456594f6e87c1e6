/*
 * Checks the reading of typed times into fractions of a day and the writing of such fractions as
 * text. StrToTime throws with the refused text in its message, TryStrToTime reports failure
 * through its result, and TimeToStr follows the long time format. Both directions use the time
 * separator of the process-wide settings, which the fixture restores.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "format_settings_fixture.h"
#include "rtl/convert_error.h"
#include "rtl/time_text.h"

namespace kalvero::rtl {
namespace {

struct TimeRow {
    const char* text;
    int milliseconds;  // since midnight
};

class TimeText : public FormatSettingsTest {};

TEST_F(TimeText, ReadsTheFormsAWindowUserTypes) {
    // 12 AM is hour 0 and 12 PM hour 12, while other PM hours gain 12: 7:33:46.250 PM is
    // 19:33:46.250, or 70426250 milliseconds. Digits after the point are a decimal fraction, so .5
    // is 500 milliseconds, not 5.
    const TimeRow rows[] = {
        {"7:33:46 AM", ((7 * 60 + 33) * 60 + 46) * 1000},
        {"7:33 am", (7 * 60 + 33) * 60 * 1000},
        {"19:33:46", ((19 * 60 + 33) * 60 + 46) * 1000},
        {"19:33", (19 * 60 + 33) * 60 * 1000},
        {"7:33:46.250 PM", ((19 * 60 + 33) * 60 + 46) * 1000 + 250},
        {"7:33:46.5 pm", ((19 * 60 + 33) * 60 + 46) * 1000 + 500},
        {"  7:33:46 Pm  ", ((19 * 60 + 33) * 60 + 46) * 1000},
        {"7:33:46PM", ((19 * 60 + 33) * 60 + 46) * 1000},
        {"12:00:00 AM", 0},
        {"12:00:00 PM", 12 * 3600 * 1000},
        {"12:30 am", 30 * 60 * 1000},
        {"0:00", 0},
        {"23:59:59.999", 86'399'999},
        {"7 PM", 19 * 3600 * 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(StrToTime(row.text), row.milliseconds / 86'400'000.0);
    }
}

TEST_F(TimeText, RefusesTextThatIsNoTimeWithTheTextInTheMessage) {
    // An hour of 13 does not go with PM, 24:00 is not taken as midnight, and four digits are too
    // many for a fraction.
    const char* const rejected[] = {
        "",         "  ",         "abc",      "24:00",        "7:60",     "7:33:60",
        "13:00 PM", "7:33:46 XM", "7::33",    "7:33:",        "7:33:46.", "7:33:46.1234",
        "-7:33",    "7:33 AM PM", "12345:00", "7:33:46 AM x", "%s %d",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        try {
            StrToTime(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid time");
        }
    }
}

TEST_F(TimeText, FollowsTheTimeSeparatorOfTheSettings) {
    // With this separator 19.30 is half past seven in the evening, 19.5 / 24 of a day, and not a
    // decimal number.
    formatSettings().timeSeparator = '.';
    EXPECT_DOUBLE_EQ(StrToTime("19.30"), 19.5 / 24);
    EXPECT_FALSE(TryStrToTime("19:30"));
    EXPECT_EQ(TimeToStr(19.5 / 24), "7.30.00 PM");
}

TEST_F(TimeText, WritesTheLongTimeFormat) {
    EXPECT_EQ(TimeToStr(27226 / 86400.0), "7:33:46 AM");
    EXPECT_EQ(TimeToStr(0.0), "12:00:00 AM");
    EXPECT_EQ(TimeToStr(0.5), "12:00:00 PM");
    EXPECT_EQ(TimeToStr(0.75), "6:00:00 PM");
    formatSettings().longTimeFormat = "hh:mm:ss";
    EXPECT_EQ(TimeToStr(0.75), "18:00:00");
}

TEST_F(TimeText, WrittenTimesReadBackToTheSameSecond) {
    // 37 shares no factor with 60, so the steps reach every value of the seconds, and a time
    // written one second short would show.
    for (int second = 0; second < 86'400; second += 37) {
        const double time = second / 86'400.0;
        ASSERT_NEAR(StrToTime(TimeToStr(time)), time, 1e-12) << TimeToStr(time);
    }
}

}  // namespace
}  // namespace kalvero::rtl
