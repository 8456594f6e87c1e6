// Reading signed decimal degrees, and a time of day given as a fraction of the day.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_errors.h"
#include "chart/civil_time_of_day.h"
#include "chart/decimal_degrees_text.h"

namespace kalvero::chart {
namespace {

// Runs tables of inputs through the degree parser and the day-fraction conversions and compares
// the results with values written out by hand or built from whole seconds. Accepted and refused
// degree texts have separate tables, and a refusal is checked down to its message. The fraction is
// tested in both directions, to a clock time and back, each against its own expected values, so an
// error shared by both directions can't cancel out.
struct DegreesRow {
    const char* text;
    double degrees;
};

TEST(DecimalDegreesText, ReadsSignedDecimals) {
    for (const DegreesRow& row :
         {DegreesRow{"48.8566", 48.8566}, DegreesRow{"+2.35", 2.35}, DegreesRow{"-0.1278", -0.1278},
          DegreesRow{"0", 0.0}, DegreesRow{"-180", -180.0}, DegreesRow{"1e1", 10.0}}) {
        EXPECT_DOUBLE_EQ(ParseDecimalDegrees(row.text, "latitude"), row.degrees) << row.text;
    }
}

TEST(DecimalDegreesText, RefusesAnythingButOneNumber) {
    // These cover an empty text, a sign with no digits, doubled signs, spaces on either side, a
    // decimal comma and trailing characters. "12a" and "45N30" start with a readable number, so a
    // parser that stops at the first bad character would fail here.
    for (const char* text : {"", "+", "++1", "12a", " 12", "12 ", "45N30", "1,5", "-", "+-3"}) {
        try {
            ParseDecimalDegrees(text, "longitude");
            ADD_FAILURE() << "'" << text << "' was read";
        } catch (const ECoordinateOutOfRange& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(text) + "' is not a longitude in decimal degrees");
        }
    }
}

struct TimeOfDayRow {
    const char* name;
    double fraction;
    int hour, minute, second;
};

TEST(CivilDateTimeAt, RoundsToTheSecondAndStaysInTheDay) {
    // Fractions built from whole seconds, so the expected clock is known without the code.
    const double second = 1.0 / 86400.0;
    // One second before midnight is 86399. The row at 1.0 - 0.2 seconds is 86399.8, which rounds
    // to 86400 and would read 24:00:00, so the result is held at 23:59:59.
    for (const TimeOfDayRow& row : {
             TimeOfDayRow{"midnight", 0.0, 0, 0, 0},
             TimeOfDayRow{"noon", 0.5, 12, 0, 0},
             TimeOfDayRow{"14:54:00", (14 * 3600 + 54 * 60) * second, 14, 54, 0},
             TimeOfDayRow{"just under half a second rounds down", 0.49 * second, 0, 0, 0},
             TimeOfDayRow{"just over half a second rounds up", 0.51 * second, 0, 0, 1},
             TimeOfDayRow{"last second", 86399 * second, 23, 59, 59},
             TimeOfDayRow{"rounding to the next midnight stays", 1.0 - 0.2 * second, 23, 59, 59},
             TimeOfDayRow{"past the day stays", 1.5, 23, 59, 59},
         }) {
        const CivilDateTime local = CivilDateTimeAt(1946, 6, 14, row.fraction);
        EXPECT_EQ(local.year, 1946) << row.name;
        EXPECT_EQ(local.month, 6) << row.name;
        EXPECT_EQ(local.day, 14) << row.name;
        EXPECT_EQ(local.hour, row.hour) << row.name;
        EXPECT_EQ(local.minute, row.minute) << row.name;
        EXPECT_EQ(local.second, row.second) << row.name;
    }
}

TEST(DayFractionOf, GivesBackTheFractionOfWholeSeconds) {
    const double second = 1.0 / 86400.0;
    // Zero and one half are exact in binary, so these two compare exactly; the others allow for
    // rounding.
    EXPECT_EQ(DayFractionOf({1946, 6, 14, 0, 0, 0}), 0.0);
    EXPECT_EQ(DayFractionOf({1946, 6, 14, 12, 0, 0}), 0.5);
    EXPECT_DOUBLE_EQ(DayFractionOf({1946, 6, 14, 14, 54, 0}), (14 * 3600 + 54 * 60) * second);
    EXPECT_DOUBLE_EQ(DayFractionOf({1946, 6, 14, 23, 59, 59}), 86399 * second);
}

}  // namespace
}  // namespace kalvero::chart
