// The Sun's longitude, the rising and setting of the held position, and the Sun's times of the
// day as handed over by the host.
#include "astro/kest_date_time.h"
#include "astro/require_finite.h"
#include "astro/sun.h"
#include "rtl/time_text.h"

namespace kalvero::astro {
namespace {

constexpr std::int32_t kSolarEpochYear = 1980;

}  // namespace

void TKestDateTime::FindSunPositionLow() {
    EpochToJulian(kSolarEpochYear, 1, 0.0);
    fSunPos = static_cast<double>(SunLongitudeLow(fJDTime, fJDEpoch));
}

double TKestDateTime::FindSunPositionLow(std::int32_t Yr, std::int32_t Mth, double Dy) {
    RequireFiniteDay(Dy);
    EpochToJulian(kSolarEpochYear, 1, 0.0);
    const double epoch1980 = fJDEpoch;
    EpochToJulian(Yr, Mth, Dy);
    return static_cast<double>(SunLongitudeLow(fJDEpoch, epoch1980));
}

double TKestDateTime::FindSunPositionLow(double JulianDate) {
    EpochToJulian(kSolarEpochYear, 1, 0.0);
    return static_cast<double>(SunLongitudeLow(JulianDate, fJDEpoch));
}

void TKestDateTime::RiseAndSet() {
    const double previousLatitude = fDecLat;
    const SiderealRiseSet sidereal = RiseAndSetSidereal(fRA, fDecl, CurrentLatitude());
    switch (sidereal.outcome) {
        case RiseSetOutcome::kGeographicPole:
            fDecLat = previousLatitude;
            throw ELocationOutOfRange("Rising and setting have no value at a geographic pole");
        case RiseSetOutcome::kNeverRisesOrSets:
            // Cleared only by writing NoRiseSet.
            FNoRiseSet = true;
            return;
        case RiseSetOutcome::kRisesAndSets:
            break;
    }
    fLSTr = static_cast<double>(sidereal.rising);
    fLSTs = static_cast<double>(sidereal.setting);
    fStarRise = GMTtoLMT(GSTtoGMT(LSTtoGST(fLSTr)));
    fStarSet = GMTtoLMT(GSTtoGMT(LSTtoGST(fLSTs)));
}

void TKestDateTime::SetRiseAndSetTimes(const std::string& Sunrise, const std::string& Sunset,
                                       const std::string& SunriseT, const std::string& SunsetY) {
    // Each time is stored as soon as it is read; a failing one leaves the later ones as they were.
    fSunRise = rtl::StrToTime(Sunrise);
    fSunSet = rtl::StrToTime(Sunset);
    fYSet = rtl::StrToTime(SunsetY);
    fTRise = rtl::StrToTime(SunriseT);
}

}  // namespace kalvero::astro
