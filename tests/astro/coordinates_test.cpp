// The place: decimal forms, the text form and its readers, degrees-minutes-seconds.
#include <gtest/gtest.h>

#include <limits>

#include "astro/coordinates.h"
#include "component_fixture.h"
#include "rtl/text_conversion.h"

namespace kalvero::astro {
namespace {

using testing::ComponentTest;

// The expected parts of a place as the component holds them: whole numbers without a sign, with
// the hemisphere in the letter alone.
struct Place {
    std::int32_t degrees, minutes, seconds;
    const char* direction;
};

class LatitudeTextTest : public ComponentTest {
  protected:
    // The four parts of the held latitude.
    void ExpectLatitudeParts(const Place& place) const {
        EXPECT_EQ(component_.GetLatDeg(), place.degrees);
        EXPECT_EQ(component_.GetLatMin(), place.minutes);
        EXPECT_EQ(component_.GetLatSec(), place.seconds);
        EXPECT_EQ(component_.GetLatDir(), place.direction);
    }
};

// The reader accepts several spellings but gives back one form: a capital letter, no padding zeros
// and the seconds always present. The text with blanks around it is ten characters long and still
// passes, so the blanks are dropped before the limit of eight is applied. In "43N2719" the minutes
// take two digits and the rest is ignored, leaving 0 seconds.
TEST_F(LatitudeTextTest, ReadsTheTextForms) {
    const struct {
        const char* source;
        const char* text;
        Place place;
        const char* readBack;
    } rows[] = {
        {"worked example", "43N27 19", {43, 27, 19, "N"}, "43N27 19"},
        {"south", "43S27 19", {43, 27, 19, "S"}, "43S27 19"},
        {"lower case", "43n27 19", {43, 27, 19, "N"}, "43N27 19"},
        {"blanks around it", " 43N27 19 ", {43, 27, 19, "N"}, "43N27 19"},
        {"no seconds", "43N27", {43, 27, 0, "N"}, "43N27 0"},
        {"one-digit minutes and seconds", "43N5 9", {43, 5, 9, "N"}, "43N5 9"},
        {"no blank: characters after two minute digits ignored",
         "43N2719",
         {43, 27, 0, "N"},
         "43N27 0"},
        {"longest text", "89S59 59", {89, 59, 59, "S"}, "89S59 59"},
        {"a pole", "90N0 0", {90, 0, 0, "N"}, "90N0 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        // Writes a different place first. Without it a part the reader failed to store could pass
        // by still holding the value of the row before.
        component_.SetLatitude("1S1 1");
        component_.SetLatitude(row.text);
        EXPECT_FALSE(component_.GetLatException());
        ExpectLatitudeParts(row.place);
        EXPECT_EQ(component_.GetLatitude(), row.readBack);
    }
}

// The value is 43 + 27/60 + 19/3600, negative in the south. It is compared as a text of 15 digits,
// so the last bits of the double do not matter.
TEST_F(LatitudeTextTest, DecimalLatitudeIsNorthPositive) {
    component_.SetLatitude("43N27 19");
    EXPECT_EQ(rtl::FloatToStr(component_.GetDecimalLatitude()), "43.4552777777778");
    component_.SetLatitude("43S27 19");
    EXPECT_EQ(rtl::FloatToStr(component_.GetDecimalLatitude()), "-43.4552777777778");
}

// A failed read is not undone. Degrees and minutes are stored as they are read, so "43N" leaves 43
// beside the old 3 minutes and 7 seconds. The letter is not taken over from an incomplete text:
// south stays although N was read. Callers must look at the flag before using the parts.
TEST_F(LatitudeTextTest, UnreadableTextSetsTheFlagAndKeepsWhatWasNotRead) {
    const struct {
        const char* source;
        const char* text;
        Place after;
    } rows[] = {
        {"no direction letter changes nothing", "43X27 19", {5, 3, 7, "S"}},
        {"degrees are stored before the minutes fail", "43N", {43, 3, 7, "S"}},
        {"minutes stored before the seconds fail", "43N27 x", {43, 27, 7, "S"}},
        {"no degrees", "N27 19", {5, 3, 7, "S"}},
        {"longer than eight characters changes nothing", "43N27 199", {5, 3, 7, "S"}},
        {"empty text", "", {5, 3, 7, "S"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        // Restores the starting place for each row, since a failed read may have left a mixture
        // behind.
        component_.SetLatitude("5S3 7");
        component_.SetLatitude(row.text);
        EXPECT_TRUE(component_.GetLatException());
        ExpectLatitudeParts(row.after);
    }
}

// A latitude beyond 90 degrees, a longitude beyond 180, or minutes or seconds of 60 or more is
// a failed read that changes nothing, also where the same text once stored its first values.
TEST_F(LatitudeTextTest, ValuesBeyondTheSphereAreAFailedReadThatChangesNothing) {
    // Range errors are found before anything is stored, in contrast to missing parts. "91N" is
    // incomplete too, yet its degrees are not kept as those of "43N" are. The sum counts as well:
    // in "90S0 1" each part is within its own range, but the place lies one second beyond the
    // pole.
    for (const char* text : {"91N0 0", "45N60 0", "45N0 60", "90S0 1", "90N1 0", "95N75 80", "91N",
                             "45N60", "-1N0 0", "45N-1 0"}) {
        SCOPED_TRACE(text);
        component_.SetLatitude("5S3 7");
        component_.SetLatitude(text);
        EXPECT_TRUE(component_.GetLatException());
        ExpectLatitudeParts({5, 3, 7, "S"});
    }
}

// SetLatitude and StringToLatitude share the flag, which describes the latest read and does not
// pile up over several.
TEST_F(LatitudeTextTest, FlagIsClearedByTheNextRead) {
    component_.SetLatitude("43X27 19");
    EXPECT_TRUE(component_.GetLatException());
    component_.StringToLatitude("43N27 19");
    EXPECT_FALSE(component_.GetLatException());
}

// No text is stored: it is put together from the parts whenever it is asked for. The decimal value
// follows them too, as -(5 + 3/60 + 7/3600).
TEST_F(LatitudeTextTest, SinglePartsMakeTheText) {
    component_.SetLatDeg(5);
    component_.SetLatMin(3);
    component_.SetLatSec(7);
    component_.SetLatDir("S");
    EXPECT_EQ(component_.GetLatitude(), "5S3 7");
    EXPECT_EQ(component_.LatitudeToString(), "5S3 7");
    EXPECT_NEAR(component_.GetDecimalLatitude(), -5.0519444, 1e-7);
}

class LongitudeTextTest : public ComponentTest {};

// Two opposite sign rules stand side by side. Seconds of arc count west as positive, so 76W30 39
// is 275439 and the same place east is -275439. The directional degrees count east as positive,
// and the decimal longitude has no sign at all. Mixing them up would mirror a place across the
// zero meridian.
TEST_F(LongitudeTextTest, SecondsAndSignedForms) {
    const struct {
        const char* text;
        std::int32_t seconds;
        const char* decimal;
        const char* directional;
    } rows[] = {
        {"76W30 39", 275439, "76.5108333333333", "-76.5108333333333"},
        {"76E30 39", -275439, "76.5108333333333", "76.5108333333333"},
        {"179w59 59", 647999, "179.999722222222", "-179.999722222222"},
        {"180E0 0", -648000, "180", "180"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        component_.SetLongitude(row.text);
        EXPECT_FALSE(component_.GetLongException());
        EXPECT_EQ(component_.GetSecondsLongitude(), row.seconds);
        EXPECT_EQ(rtl::FloatToStr(component_.GetDecimalLongitude()), row.decimal);
        EXPECT_EQ(rtl::FloatToStr(component_.GetDirectionalLong()), row.directional);
    }
}

// The seconds of arc change only with a complete read. After "12E" the degrees are 12 while the
// seconds still belong to 76W30 39, so the two disagree until the next good text. "10E75 x" keeps
// 76 degrees because its minutes are found to be out of range before the missing seconds matter.
// The limit is nine characters, one more than for a latitude.
TEST_F(LongitudeTextTest, FailedReadKeepsTheSecondsOfArc) {
    const struct {
        const char* source;
        const char* text;
        std::int32_t degrees;
        const char* direction;
    } rows[] = {
        {"no direction letter", "76N30 39", 76, "W"},
        {"degrees stored, minutes missing", "12E", 12, "W"},
        {"longer than nine characters", "176W30 39x", 76, "W"},
        {"ten digits and letters", "1176W30 39", 76, "W"},
        {"degrees beyond 180 store nothing", "9999999E1", 76, "W"},
        {"beyond 180 degrees", "181E0 0", 76, "W"},
        {"180 degrees and a minute", "180E1 0", 76, "W"},
        {"60 minutes", "10E60 0", 76, "W"},
        {"60 seconds", "10E0 60", 76, "W"},
        {"minutes beyond 59 before the seconds fail", "10E75 x", 76, "W"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        component_.SetLongitude("76W30 39");
        component_.SetLongitude(row.text);
        EXPECT_TRUE(component_.GetLongException());
        EXPECT_EQ(component_.GetSecondsLongitude(), 275439);
        EXPECT_EQ(component_.GetLongDeg(), row.degrees);
        EXPECT_EQ(component_.GetLongDir(), row.direction);
    }
}

// The seconds of arc are a separate stored value that the part setters do not touch. The text and
// the directional degrees do follow the parts: 10 + 30/60 + 39/3600 = 10.5108333, positive for
// east.
TEST_F(LongitudeTextTest, SinglePartSettersLeaveTheSecondsOfArc) {
    component_.SetSecondsLongitude(275439);
    component_.SetLongDeg(10);
    component_.SetLongDir("E");
    EXPECT_EQ(component_.GetSecondsLongitude(), 275439);
    EXPECT_EQ(component_.GetLongitude(), "10E30 39");
    EXPECT_DOUBLE_EQ(component_.GetDirectionalLong(), 10.51083333333333);
}

// The two directional properties differ despite their names. The longitude is worked out again
// from the parts when read, so the written 10 is lost. The latitude is a plain stored value that
// neither affects the decimal latitude nor is refreshed by it.
TEST_F(LongitudeTextTest, WrittenDecimalValuesDoNotLast) {
    component_.SetDirectionalLong(10);
    EXPECT_EQ(rtl::FloatToStr(component_.GetDirectionalLong()), "-76.5108333333333");
    component_.SetDirectionalLat(12.5);
    EXPECT_EQ(component_.GetDirectionalLat(), 12.5) << "reads back what was written";
    EXPECT_EQ(rtl::FloatToStr(component_.GetDecimalLatitude()), "43.4552777777778");
    EXPECT_EQ(component_.GetDirectionalLat(), 12.5) << "never derived from the latitude";
}

class DegreesMinutesSecondsTest : public ComponentTest {};

// The results go to XDegree, XMinute and XSecond. For 10.999999 the minutes are 59.99994, cut to
// 59, and the remaining 59.9964 seconds round to 60 without a carry, so callers must expect a 60.
// A negative value puts the sign on every part; for -0.25 the degrees are 0 and only the minutes,
// -15, show it.
TEST_F(DegreesMinutesSecondsTest, WorkedExamples) {
    EXPECT_EQ(rtl::FloatToStr(component_.DMStoDecimalDeg(43, 27, 19)), "43.4552777777778");
    const struct {
        double degrees;
        std::int32_t d, m, s;
        const char* source;
    } rows[] = {
        {43.4552777777778, 43, 27, 19, "worked example"},
        {-76.5108333333333, -76, -30, -39, "negative: every part negative"},
        {10.999999, 10, 59, 60, "seconds are not carried"},
        {0.0, 0, 0, 0, "zero"},
        {-0.25, 0, -15, 0, "less than a degree west"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        component_.DecimalDegToDMS(row.degrees);
        EXPECT_EQ(component_.GetXDegree(), row.d);
        EXPECT_EQ(component_.GetXMinute(), row.m);
        EXPECT_EQ(component_.GetXSecond(), row.s);
    }
}

// Three billion degrees is finite but does not fit a 32-bit integer, so it is refused like
// infinity. The three results of the earlier call must survive each refusal.
TEST_F(DegreesMinutesSecondsTest, ValuesWithoutWholeDegreesAreRefused) {
    component_.DecimalDegToDMS(43.4552777777778);
    for (const double value : {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 3e9, -3e9}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(component_.DecimalDegToDMS(value), ELocationOutOfRange);
        EXPECT_EQ(component_.GetXDegree(), 43);
        EXPECT_EQ(component_.GetXMinute(), 27);
        EXPECT_EQ(component_.GetXSecond(), 19);
    }
}

// Tests the reader without the component: "NS" lists the accepted letters and 8 is the longest
// text. The count follows the order degrees, minutes, seconds, so "N27 19" gives 0 even though its
// later numbers are readable. A caller can use the count to tell which leading values are valid;
// three means complete.
TEST(CoordinateReading, CountsTheValuesReadInOrder) {
    const struct {
        const char* text;
        int valuesRead;
        bool complete;
    } rows[] = {{"43N27 19", 3, true}, {"43N", 1, false},      {"43X27 19", 0, false},
                {"N27 19", 0, false},  {"43N27 1x", 2, false}, {"43N27 9", 3, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto reading = coordinates::ReadCoordinateText(row.text, "NS", 8);
        EXPECT_EQ(reading.valuesRead, row.valuesRead);
        EXPECT_EQ(reading.Complete(), row.complete);
    }
}

}  // namespace
}  // namespace kalvero::astro
