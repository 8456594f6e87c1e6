// Time scales and sidereal time worked through the component's fields.
#include <gtest/gtest.h>

#include "sky_component_access.h"

namespace kalvero::astro {
namespace {

using Access = TKestDateTimeTestAccess;
using testing::Hms;
using testing::kHundredthOfASecond;
using testing::SkyComponentTest;

class TimeScalesTest : public SkyComponentTest {};

TEST_F(TimeScalesTest, LocalToSiderealAtTheStoredMoment) {
    component_.SetJulianDate(2457442.81512369);
    component_.LMTtoLST();
    EXPECT_NEAR(component_.GetTimeGST(), Hms(17, 48, 16.97), kHundredthOfASecond);
    EXPECT_NEAR(component_.GetTimeLST(), Hms(12, 42, 14.37), kHundredthOfASecond);
    // The second method works from the stored moment and writes a field of its own. Its result is
    // 0.09 s later than the first one's, more than the tolerance, so the two cannot be exchanged.
    component_.FindGSTMeeus();
    EXPECT_NEAR(component_.GetTimeGSTMeeus(), Hms(17, 48, 17.06), kHundredthOfASecond);
}

TEST_F(TimeScalesTest, WorkedExampleOf1980April22) {
    component_.SetGDateTime(1980, 4, 22, "14:36:51.670");
    component_.SetLongitude("64W0 0");
    // The three conversions form a chain through the fields, each reading what an earlier one
    // wrote, so their order matters.
    component_.GMTtoGST();
    EXPECT_NEAR(component_.GetTimeGST(), Hms(4, 40, 5.17), kHundredthOfASecond);
    // The last epoch conversion leaves 1 January 1980 at 0 h.
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2444239.5);
    // 64 degrees west are 64 / 15 h = 4 h 16 min, and 4:40:05.17 less 4:16 is 0:24:05.17.
    component_.GSTtoLST();
    EXPECT_NEAR(component_.GetTimeLST(), Hms(0, 24, 5.17), kHundredthOfASecond);
    component_.GSTtoGMT();
    // The field holds a fraction of a day, hence the factor 24. The way back gives 51.70 s where
    // 51.67 s was entered, a gap wider than the tolerance, which shows the field was recomputed.
    EXPECT_NEAR(Access::Gmt(component_) * 24.0, Hms(14, 36, 51.70), kHundredthOfASecond);
}

TEST_F(TimeScalesTest, TwoSiderealTimesOf1987April10) {
    struct Case {
        const char* name;
        double julianDay;
        double meeus;
    };
    const Case cases[] = {
        {"at 0 h", 2446895.5, Hms(13, 10, 46.37)},
        {"at 19:21", 2446896.30625, Hms(8, 34, 57.09)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        component_.SetJulianDate(c.julianDay);
        component_.FindGSTMeeus();
        EXPECT_NEAR(component_.GetTimeGSTMeeus(), c.meeus, kHundredthOfASecond);
    }
    // The loop ended at 19:21, so the moment has to be put back to 0 h before the other method is
    // tried.
    component_.SetJulianDate(2446895.5);
    component_.GMTtoGST();
    EXPECT_NEAR(component_.GetTimeGST(), Hms(13, 10, 46.29), kHundredthOfASecond);
}

TEST_F(TimeScalesTest, FunctionFormsUseTheZoneAndTheLongitude) {
    component_.SetTimeZone(5.0);
    // 0.9 + 5/24 = 1.1083 passes the end of the day and becomes 0.1083. The reverse gives 0.1 -
    // 5/24 = -0.1083, which becomes 0.8917.
    EXPECT_NEAR(component_.LMTtoGMT(0.9), 0.1083, 0.00005);
    EXPECT_NEAR(component_.GMTtoLMT(0.1), 0.8917, 0.00005);
    // The longitude amounts to 5.1007 h. West subtracts it, so 1 - 5.1007 + 24 = 19.899, and east
    // adds it, giving 6.1007.
    EXPECT_NEAR(component_.GSTtoLST(1.0), 19.899, 0.0005);
    EXPECT_NEAR(component_.LSTtoGST(19.899), 1.0, 0.0005);
    component_.SetLongDir("E");
    EXPECT_NEAR(component_.GSTtoLST(1.0), 6.1007, 0.00005);
    // Only the exact text "W" counts as west.
    Access::SetLongDirText(component_, "w");
    EXPECT_NEAR(component_.GSTtoLST(1.0), 6.1007, 0.00005);
}

TEST_F(TimeScalesTest, FunctionFormsLeaveTheTimeFieldsAlone) {
    component_.SetJulianDate(2457442.81512369);
    const double gmt = Access::Gmt(component_);
    const double lmt = Access::Lmt(component_);
    component_.LMTtoGMT(0.3);
    component_.GMTtoLMT(0.3);
    component_.GSTtoGMT(5.0);
    component_.GMTtoGST(5.0);
    component_.GSTtoLST(5.0);
    component_.LSTtoGST(5.0);
    EXPECT_EQ(Access::Gmt(component_), gmt);
    EXPECT_EQ(Access::Lmt(component_), lmt);
    // The sidereal fields were never computed here, so zero means that none of the calls above
    // stored its result.
    EXPECT_EQ(component_.GetTimeGST(), 0.0);
    EXPECT_EQ(component_.GetTimeLST(), 0.0);
}

TEST_F(TimeScalesTest, GmtToGstTakesHoursWhereTheProcedureTakesADayFraction) {
    component_.SetJulianDate(2457443.0);  // noon universal time
    component_.GMTtoGST();
    // The stored universal time is 0.5 at noon, but the function wants 12.0 for the same moment.
    // Passing 0.5 would ask for half past midnight.
    EXPECT_DOUBLE_EQ(component_.GMTtoGST(12.0), component_.GetTimeGST());
}

TEST_F(TimeScalesTest, ProcedureFormsReduceOnceEachWay) {
    component_.SetTimeZone(5.0);
    Access::SetLmt(component_, 0.9);
    component_.LMTtoGMT();
    EXPECT_NEAR(Access::Gmt(component_), 0.9 + 5.0 / 24.0 - 1.0, 1e-12);
    Access::SetGmt(component_, 0.1);
    component_.GMTtoLMT();
    EXPECT_NEAR(Access::Lmt(component_), 0.1 - 5.0 / 24.0 + 1.0, 1e-12);
    // A sidereal time of 50 hours is brought down only once.
    component_.SetLongDir("E");
    // With no longitude left the conversion adds nothing, so the result is purely 50 - 24 = 26 and
    // not the 2 that a full reduction would give.
    component_.SetLongDeg(0);
    component_.SetLongMin(0);
    component_.SetLongSec(0);
    EXPECT_DOUBLE_EQ(component_.GSTtoLST(50.0), 26.0);
}

}  // namespace
}  // namespace kalvero::astro
