// Time scales and sidereal time of the component: procedure forms work on the fields, function
// forms take and return values (and still overwrite fJDEpoch and fDecLong).
#include "astro/kest_date_time.h"
#include "astro/time_scales.h"

namespace kalvero::astro {
namespace {

// fGMT is a fraction of a day while the sidereal formulas work in hours: 0.75 becomes 18.
constexpr long double kHoursPerDay = 24.0L;

}  // namespace

// Only the time of day is converted. The UT date fields are not moved, even when the zone carries
// the time across midnight.
void TKestDateTime::LMTtoGMT() {
    fGMT = static_cast<double>(LocalToUniversalTime(fLMT, fTimeZone));
}

double TKestDateTime::LMTtoGMT(double LMT) {
    return static_cast<double>(LocalToUniversalTime(LMT, fTimeZone));
}

void TKestDateTime::GMTtoLMT() {
    fLMT = static_cast<double>(UniversalToLocalTime(fGMT, fTimeZone));
}

double TKestDateTime::GMTtoLMT(double GMT) {
    return static_cast<double>(UniversalToLocalTime(GMT, fTimeZone));
}

long double TKestDateTime::SiderealTimeAtZeroHoursOfDate() {
    EpochToJulian(fUTYear, fUTMonth, fUTDay + 0.0);
    // This copy is needed because the next EpochToJulian call overwrites fJDEpoch with the start
    // of the year. Both days are taken at 0 hours, and fJDEpoch is left at 1 January.
    const double dateJulianDay = fJDEpoch;
    EpochToJulian(fUTYear, 1, 1.0);
    return SiderealTimeAtZeroHours(dateJulianDay, fJDEpoch, fUTYear);
}

void TKestDateTime::GMTtoGST() {
    const long double t0 = SiderealTimeAtZeroHoursOfDate();
    fGST = static_cast<double>(UniversalHoursToGst(t0, fGMT * kHoursPerDay));
}

// The argument is already in hours, unlike the fGMT field: GMTtoGST(18.0) corresponds to a held
// value of 0.75.
double TKestDateTime::GMTtoGST(double GMT) {
    return static_cast<double>(UniversalHoursToGst(SiderealTimeAtZeroHoursOfDate(), GMT));
}

void TKestDateTime::GSTtoGMT() {
    fGMT = static_cast<double>(GstToUniversalTime(SiderealTimeAtZeroHoursOfDate(), fGST));
}

double TKestDateTime::GSTtoGMT(double GST) {
    return static_cast<double>(GstToUniversalTime(SiderealTimeAtZeroHoursOfDate(), GST));
}

// The decimal longitude is refreshed first, so changed degrees, minutes or seconds take effect and
// fDecLong holds the magnitude that goes with the west flag.
void TKestDateTime::GSTtoLST() {
    GeoLongToDecDeg();
    fLST = static_cast<double>(GstToLst(fGST, fDecLong, fLongDir == "W"));
}

double TKestDateTime::GSTtoLST(double GST) {
    GeoLongToDecDeg();
    return static_cast<double>(GstToLst(GST, fDecLong, fLongDir == "W"));
}

void TKestDateTime::LSTtoGST() {
    GeoLongToDecDeg();
    fGST = static_cast<double>(LstToGst(fLST, fDecLong, fLongDir == "W"));
}

double TKestDateTime::LSTtoGST(double LST) {
    GeoLongToDecDeg();
    return static_cast<double>(LstToGst(LST, fDecLong, fLongDir == "W"));
}

// The order is fixed, since each step reads the field the one before has written: fLMT to fGMT,
// then fGST, then fLST.
void TKestDateTime::LMTtoLST() {
    LMTtoGMT();
    GMTtoGST();
    GSTtoLST();
}

// Works from fJDTime alone and needs neither fGMT nor the UT date fields; fGST is left untouched.
void TKestDateTime::FindGSTMeeus() {
    fGSTMeeus = static_cast<double>(MeanSiderealTimeMeeus(fJDTime));
}

}  // namespace kalvero::astro
