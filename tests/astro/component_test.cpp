// Construction, events, validated properties and their messages.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "component_fixture.h"
#include "rtl/convert_error.h"

namespace kalvero::astro {
namespace {

using testing::ComponentTest;
using testing::February24Serial;

// GoogleTest builds a new fixture object for each test, so the component and its clock start
// afresh at 2016-02-24 07:33:46 and no test may rely on what another one wrote.
class ConstructionTest : public ComponentTest {};

// With a clock the constructor derives the calendar fields at once. The Julian day is the serial
// plus 2415018.5: 42424 for the date and 27226 of 86400 seconds give about 2457442.8151157. Local
// and universal time agree because the zone starts at 0.
TEST_F(ConstructionTest, OwnedFormTakesTheClockAndTheDefaults) {
    EXPECT_DOUBLE_EQ(component_.GetJulianDate(), February24Serial() + 2415018.5);
    EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
    EXPECT_EQ(component_.GetTimeLMT(), "7:33:46 AM");
    EXPECT_EQ(component_.GetTimeGMT(), "7:33:46 AM") << "the clock reading is taken as universal";
    EXPECT_EQ(component_.GetTimeZone(), 0.0);
    EXPECT_FALSE(component_.GetDSTime());
    EXPECT_EQ(component_.GetStdEpoch(), 2000);
    EXPECT_EQ(component_.GetLatitude(), "43N27 19");
    EXPECT_EQ(component_.GetLongitude(), "76W30 39");
    EXPECT_FALSE(component_.GetAllEntered());
    EXPECT_EQ(component_.GetDayOfWeek(), "Wednesday");
    // The default longitude text is 76W30 39, yet the seconds of arc are still 0. The constructor
    // fills the degree parts without deriving this value; reading a longitude text does.
    EXPECT_EQ(component_.GetSecondsLongitude(), 0);
    EXPECT_EQ(component_.GetTimeGST(), 0.0);
    EXPECT_EQ(component_.GetEquRAsc(), 0.0);
    EXPECT_FALSE(component_.GetDateException());
    EXPECT_FALSE(component_.GetTimeException());
    EXPECT_FALSE(component_.GetLatException());
    EXPECT_FALSE(component_.GetLongException());
}

// The separators live in settings shared by the process, so constructing a component changes how
// other code formats dates and times. Odd values are written first to show that the constructor
// itself puts ':' and '/' there.
TEST_F(ConstructionTest, OwnedFormSetsTheSeparators) {
    rtl::formatSettings().timeSeparator = '.';
    rtl::formatSettings().dateSeparator = '-';
    const TKestDateTime another(clock_);
    EXPECT_EQ(rtl::formatSettings().timeSeparator, ':');
    EXPECT_EQ(rtl::formatSettings().dateSeparator, '/');
}

// The clock stands at another date, so the February 24 results can come only from the stored
// Julian day. Its fraction .81512369 lies 27226.687 seconds after midnight, and the text still
// shows second 46 and not 47. Reading the longitude text last gives the same seconds of arc as the
// stored value: 76 * 3600 + 30 * 60 + 39 = 275439.
TEST_F(ConstructionTest, StoredWindowValuesLeaveTheMomentOnFebruary24) {
    const rtl::FixedClock today(rtl::EncodeDate(2026, 12, 14));
    TKestDateTime stored(today);
    stored.SetJulianDate(2457442.81512369);
    stored.SetSecondsLongitude(275439);
    stored.SetDirectionalLong(-76.5108333333333);
    stored.SetLatitude("43N27 19");
    stored.SetLongitude("76W30 39");
    EXPECT_EQ(stored.GetLocalDate(), "2/24/2016");
    EXPECT_EQ(stored.GetTimeLMT(), "7:33:46 AM");
    EXPECT_EQ(stored.GetSecondsLongitude(), 275439);
}

// This form takes no clock and sets little more than the Julian day. Calendar fields, epoch and
// place stay zero or empty, so code given such an object must not read them as a date or a place.
TEST_F(ConstructionTest, MomentOnlyForm) {
    TKestDateTime moment(2016, 2, 24, "7:33:46 AM");
    EXPECT_NEAR(moment.GetJulianDate(), 2457442.8151157, 5e-8);
    EXPECT_EQ(moment.GetLocalYear(), 0) << "no calendar fields are derived";
    EXPECT_EQ(moment.GetLocalDate(), "");
    EXPECT_EQ(moment.GetStdEpoch(), 0);
    EXPECT_EQ(moment.GetLatDeg(), 0);
    EXPECT_EQ(moment.GetLongDir(), "");
    // An unreadable time text makes the constructor throw, so no half-built object remains.
    EXPECT_THROW(TKestDateTime(2016, 2, 24, "7:99"), rtl::EConvertError);
    // The day check depends on the month held. With month 0 there is no month length to compare
    // with, and even 40 passes.
    EXPECT_NO_THROW(moment.SetLocalDay(40)) << "month 0: no day is refused";
}

// The handlers compare addresses, which shows that the sender is the component itself and not a
// copy. An event without a handler must be a quiet no-op, because calling an empty std::function
// would throw.
TEST_F(ConstructionTest, EventsCallTheirHandlersWithTheComponent) {
    std::vector<std::string> calls;
    component_.SetOnChange([&](TKestDateTime& sender) {
        calls.push_back(&sender == &component_ ? "change" : "change from another");
    });
    component_.SetOnHandOver([&](TKestDateTime& sender) {
        calls.push_back(&sender == &component_ ? "hand over" : "hand over from another");
    });
    component_.DoChange();
    component_.DoHandOver();
    EXPECT_EQ(calls, (std::vector<std::string>{"change", "hand over"}));
    TKestDateTime unassigned(clock_);
    EXPECT_NO_THROW(unassigned.DoChange());
    EXPECT_NO_THROW(unassigned.DoHandOver());
}

// Writing a property does not announce a change; a caller that wants the event calls DoChange
// itself. The days written are small, so each step through day, month and year is a date that
// exists and no setter has a reason to refuse it.
TEST_F(ConstructionTest, NoOperationFiresOnChange) {
    int changes = 0;
    component_.SetOnChange([&](TKestDateTime&) { ++changes; });
    component_.SetLocalDate("3/1/2016");
    component_.SetTimeLMT("12:00:00 PM");
    component_.SetTimeGMT("1:00:00 PM");
    component_.SetLocalDay(2);
    component_.SetLocalMonth(4);
    component_.SetLocalYear(2017);
    component_.SetUTDay(3);
    component_.SetUTMonth(5);
    component_.SetUTYear(2018);
    component_.SetJulianDate(2457442.81512369);
    component_.IncJulianDate(1);
    component_.DecJulianDate(1);
    component_.SetTimeZone(5);
    component_.SetLatitude("5S3 7");
    component_.SetLongitude("5E3 7");
    component_.SetEquRAsc(3);
    component_.SetEclLong(30);
    component_.SetTimeGST(3);
    EXPECT_EQ(changes, 0);
}

// A setter call and the message it must raise.
struct Refusal {
    // Names the row in the trace, since the rows share one checking function and a bare failure
    // would not tell them apart.
    const char* source;
    // A std::function rather than a plain function pointer, because some rows capture the value
    // they write.
    std::function<void(TKestDateTime&)> write;
    // Compared character for character, including capitals as in "Seconds", so rewording a message
    // in the component breaks its row.
    const char* message;
};

// Runs one forbidden write and expects the given exception type with the exact message. An
// exception of another type is not caught here and fails the whole test. The Julian day is
// compared exactly before and after, because a refused write must not shift the moment by even one
// bit.
template <typename Exception>
void ExpectRefused(TKestDateTime& component, const Refusal& row) {
    SCOPED_TRACE(row.source);
    const double moment = component.GetJulianDate();
    try {
        row.write(component);
        // ADD_FAILURE records the failure and carries on, so the moment is still compared after a
        // write that was wrongly accepted.
        ADD_FAILURE() << "accepted";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), row.message);
    }
    EXPECT_EQ(component.GetJulianDate(), moment);
}

class ValidationTest : public ComponentTest {};

// Every row expects ELocationOutOfRange, and the text tells which bound was broken. The first
// group has fixed limits. EclLong refuses infinity although finite values beyond 360 are brought
// into range, and the last rows are properties whose message asks just for a finite number.
TEST_F(ValidationTest, PlaceAndSkyValuesOutsideTheirBounds) {
    // Each ordered comparison with this value is false, so a check written as "below the minimum
    // or above the maximum" would let it through. The rows using it guard against that form.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Refusal rows[] = {
        {"LatDeg 91", [](TKestDateTime& c) { c.SetLatDeg(91); }, "Latitude degree not recognized"},
        {"LatDeg -1", [](TKestDateTime& c) { c.SetLatDeg(-1); }, "Latitude degree not recognized"},
        {"LongDeg 181", [](TKestDateTime& c) { c.SetLongDeg(181); },
         "Longitude degree not recognized"},
        {"LatMin 60", [](TKestDateTime& c) { c.SetLatMin(60); }, "Only 60 minutes are in a degree"},
        {"LongMin -1", [](TKestDateTime& c) { c.SetLongMin(-1); },
         "Only 60 minutes are in a degree"},
        {"LatSec 60", [](TKestDateTime& c) { c.SetLatSec(60); }, "Only 60 Seconds in a minute"},
        {"LongSec 60", [](TKestDateTime& c) { c.SetLongSec(60); }, "Only 60 Seconds in a minute"},
        {"EquDecl 90.5", [](TKestDateTime& c) { c.SetEquDecl(90.5); },
         "Value must be between +90 and -90 deg"},
        {"EclLat -91", [](TKestDateTime& c) { c.SetEclLat(-91); },
         "Value must be between +90 and -90 deg"},
        {"HorAltitude not a number", [nan](TKestDateTime& c) { c.SetHorAltitude(nan); },
         "Value must be between +90 and -90 deg"},
        {"EquRAsc 24.5", [](TKestDateTime& c) { c.SetEquRAsc(24.5); },
         "Value must be between 0 and 24 hrs"},
        {"HourAngle -0.1", [](TKestDateTime& c) { c.SetHourAngle(-0.1); },
         "Value must be between 0 and 24 hrs"},
        {"HorAzimuth 360.1", [](TKestDateTime& c) { c.SetHorAzimuth(360.1); },
         "Value must be between 0 and 360 deg"},
        {"EclLong infinite",
         [](TKestDateTime& c) { c.SetEclLong(std::numeric_limits<double>::infinity()); },
         "Value must be between 0 and 360 deg"},
        {"MeanObl not a number", [nan](TKestDateTime& c) { c.SetMeanObl(nan); },
         "Value must be a finite number of degrees"},
        {"TrueRasc infinite",
         [](TKestDateTime& c) { c.SetTrueRasc(std::numeric_limits<double>::infinity()); },
         "Value must be a finite number of degrees"},
        {"NutLong not a number", [nan](TKestDateTime& c) { c.SetNutLong(nan); },
         "Value must be a finite number of degrees"},
        {"DirectionalLat not a number", [nan](TKestDateTime& c) { c.SetDirectionalLat(nan); },
         "Value must be a finite number of degrees"},
        {"DirectionalLong infinite",
         [](TKestDateTime& c) { c.SetDirectionalLong(-std::numeric_limits<double>::infinity()); },
         "Value must be a finite number of degrees"},
    };
    for (const Refusal& row : rows) {
        ExpectRefused<ELocationOutOfRange>(component_, row);
    }
    // Read after all rows have run, so one refused value that was stored before its check would
    // show up here.
    EXPECT_EQ(component_.GetMeanObl(), 0.0);
    EXPECT_EQ(component_.GetTrueRasc(), 0.0);
    EXPECT_EQ(component_.GetDirectionalLat(), 0.0);
    EXPECT_EQ(component_.GetLatitude(), "43N27 19");
    EXPECT_EQ(component_.GetLongitude(), "76W30 39");
    EXPECT_EQ(component_.GetEquDecl(), 0.0);
    EXPECT_EQ(component_.GetHorAzimuth(), 0.0);
}

// The local and sidereal times are reduced to the day once, which holds for zones within a day.
TEST_F(ValidationTest, TimeZoneThatIsNoNumberOrBeyondADay) {
    constexpr const char* kZoneMessage = "Time zone must be between -24 and +24 hrs";
    // A zone other than the default 0 is set first; otherwise a refusal that reset the zone could
    // not be told from one that kept it.
    component_.SetTimeZone(5);
    // Two messages share one exception type: values that are not finite get the first, finite ones
    // beyond a day the second. The largest double is finite and so belongs to the second group.
    // The rows at 24.0001 and -24.0001 pin the limit closely on both sides.
    const struct {
        double zone;
        const char* message;
    } rows[] = {
        {std::numeric_limits<double>::quiet_NaN(),
         "The time zone must be a finite number of hours"},
        {std::numeric_limits<double>::infinity(), "The time zone must be a finite number of hours"},
        {std::numeric_limits<double>::max(), kZoneMessage},
        {-1e300, kZoneMessage},
        {2.41e16, kZoneMessage},
        {1e8, kZoneMessage},
        {-50.0, kZoneMessage},
        {24.0001, kZoneMessage},
        {-24.0001, kZoneMessage},
    };
    for (const auto& row : rows) {
        ExpectRefused<EDateOutOfRange>(
            component_, {"TimeZone", [zone = row.zone](TKestDateTime& c) { c.SetTimeZone(zone); },
                         row.message});
    }
    EXPECT_EQ(component_.GetTimeZone(), 5.0);
    for (const double zone : {24.0, -24.0}) {
        component_.SetTimeZone(zone);
        EXPECT_EQ(component_.GetTimeZone(), zone) << "a whole day either way is accepted";
    }
}

// The refused values lie just outside 0 to 24, and the first accepted ones are the bounds
// themselves. A written 24 reads back as 24 and is not folded to 0, unlike an ecliptic longitude
// of 360.
TEST_F(ValidationTest, SiderealTimes) {
    const Refusal rows[] = {
        {"TimeGST 24.0001", [](TKestDateTime& c) { c.SetTimeGST(24.0001); },
         "Only 24 sidereal hours in a day"},
        {"TimeGST -0.0001", [](TKestDateTime& c) { c.SetTimeGST(-0.0001); },
         "Only 24 sidereal hours in a day"},
        {"TimeLST 25", [](TKestDateTime& c) { c.SetTimeLST(25); },
         "Only 24 sidereal hours in a day"},
    };
    for (const Refusal& row : rows) {
        ExpectRefused<ESiderealTOutOfRange>(component_, row);
    }
    EXPECT_EQ(component_.GetTimeGST(), 0.0);
    component_.SetTimeGST(24);
    component_.SetTimeLST(0);
    EXPECT_EQ(component_.GetTimeGST(), 24.0);
    EXPECT_EQ(component_.GetTimeLST(), 0.0);
}

// Each setter checks its own part alone. Latitude degrees 90 are accepted while the minutes are
// still 27, and minutes 59 after that, which gives "90N59 0". The same kind of place written as a
// text, such as "90N1 0", is a failed read.
TEST_F(ValidationTest, BoundsAreInclusive) {
    component_.SetLatDeg(90);
    component_.SetLongDeg(180);
    component_.SetLatMin(59);
    component_.SetLatSec(0);
    component_.SetEquRAsc(24);
    component_.SetEquDecl(-90);
    component_.SetHorAzimuth(360);
    component_.SetHourAngle(0);
    EXPECT_EQ(component_.GetLatitude(), "90N59 0");
    EXPECT_EQ(component_.GetLongDeg(), 180);
    EXPECT_EQ(component_.GetEquRAsc(), 24.0);
    EXPECT_EQ(component_.GetEquDecl(), -90.0);
    EXPECT_EQ(component_.GetHorAzimuth(), 360.0);
}

// Whole turns are added or taken away until the value is at least 0 and below 360: 725 - 720 = 5,
// -30 + 360 = 330, and 360 itself becomes 0. Values already in range must come back unchanged.
TEST_F(ValidationTest, EclipticLongitudeIsBroughtIntoRange) {
    const struct {
        double written;
        double read;
    } rows[] = {{725, 5}, {-30, 330}, {360, 0}, {720, 0}, {-720, 0}, {359.5, 359.5}, {0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.written);
        component_.SetEclLong(row.written);
        EXPECT_DOUBLE_EQ(component_.GetEclLong(), row.read);
    }
}

// Only an exact "S" gives south and only an exact "E" gives east; other texts mean north and west.
// The order of the rows matters: "s" follows "S" and "e" follows "E", which shows that an unknown
// letter falls back to the default instead of keeping the previous direction. The readers of the
// whole place text do accept small letters.
TEST_F(ValidationTest, DirectionLettersOtherThanExactFallBack) {
    const struct {
        const char* written;
        const char* latitude;
        const char* longitude;
    } rows[] = {{"S", "S", "W"}, {"s", "N", "W"}, {"E", "N", "E"}, {"e", "N", "W"},
                {"N", "N", "W"}, {"", "N", "W"},  {"SS", "N", "W"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.written);
        component_.SetLatDir(row.written);
        component_.SetLongDir(row.written);
        EXPECT_EQ(component_.GetLatDir(), row.latitude);
        EXPECT_EQ(component_.GetLongDir(), row.longitude);
    }
}

// Several setters here do not store what they are given. DSTime stays false, and AllEntered acts
// as a trigger: writing true runs the calculations and the property still reads false.
TEST_F(ValidationTest, FlagsAndStoredValues) {
    component_.SetDSTime(true);
    EXPECT_FALSE(component_.GetDSTime());
    const double moment = component_.GetJulianDate();
    component_.SetAllEntered(true);
    EXPECT_FALSE(component_.GetAllEntered()) << "the value is not stored";
    EXPECT_EQ(component_.GetJulianDate(), moment) << "the pipeline leaves the moment alone";
    EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
    component_.SetNoRiseSet(true);
    EXPECT_TRUE(component_.GetNoRiseSet());
    component_.SetShowTZMessages(true);
    EXPECT_TRUE(component_.GetShowTZMessages());
    component_.SetMeanObl(23.4);
    EXPECT_EQ(component_.GetMeanObl(), 23.4);
    // A working value without a range check: 60 is stored here, while LatSec and LongSec refuse
    // it.
    component_.SetXSecond(60);
    EXPECT_EQ(component_.GetXSecond(), 60);
    // The present values are read first and something 5 larger is written, so an ignored write can
    // be told from one that happened to match.
    const double meeus = component_.GetTimeGSTMeeus();
    const double ascendant = component_.GetAscendant();
    component_.SetTimeGSTMeeus(meeus + 5);
    component_.SetDecimalLatitude(5);
    component_.SetAscendant(ascendant + 5);
    EXPECT_EQ(component_.GetTimeGSTMeeus(), meeus) << "ignored";
    EXPECT_EQ(component_.GetAscendant(), ascendant) << "ignored";
    // The decimal latitude is worked out from the held parts 43, 27 and 19, so the written 5
    // leaves no trace.
    EXPECT_EQ(component_.GetDecimalLatitude(), component_.DMStoDecimalDeg(43, 27, 19));
}

}  // namespace
}  // namespace kalvero::astro
