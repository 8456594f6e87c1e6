// Coordinate transformations of the held position, the obliquity of a standard epoch,
// precession, and the obliquity, nutation and meridian of the moment.
#include <cmath>

#include "astro/kest_date_time.h"
#include "astro/nutation_obliquity.h"
#include "astro/sky_numeric.h"
#include "astro/transforms.h"

namespace kalvero::astro {
namespace {

// Only picks the wording of an error once a conversion has already returned no value; it does not
// decide whether the conversion fails.
bool IsGeographicPole(double latitude) {
    return std::fabs(CosDeg(latitude)) < kCosineOfRightAngle;
}

}  // namespace

// Runs GeoLatToDecDeg before reading fDecLat, so the call can change the object. EquToHor and
// HorToEqu therefore save fDecLat before calling it and put it back on failure.
double TKestDateTime::CurrentLatitude() {
    GeoLatToDecDeg();
    return fDecLat;
}

// EpochToJulian hands its result over in fJDEpoch, not as a return value, so it has to run before
// the obliquity is computed.
double TKestDateTime::ObliquityOfEcliptic(std::int32_t Epoch) {
    EpochToJulian(Epoch, 1, 0.0);
    return static_cast<double>(ObliquityAtEpoch(fJDEpoch));
}

double TKestDateTime::GetObliquityEcliptic() {
    return ObliquityOfEcliptic(fYear);
}

// The obliquity belongs to fEpoch, the epoch of the held coordinates, not to the moment in
// fJDTime. EclToEqu uses the same one, so the two conversions undo each other apart from rounding.
void TKestDateTime::EquToEcl() {
    const double obliquity = ObliquityOfEcliptic(fEpoch);
    const EclipticPosition ecliptic = EquatorialToEcliptic({fRA, fDecl}, obliquity);
    fEclLat = static_cast<double>(ecliptic.latitude);
    fEclLong = static_cast<double>(ecliptic.longitude);
}

void TKestDateTime::EclToEqu() {
    const double obliquity = ObliquityOfEcliptic(fEpoch);
    const EquatorialPosition equatorial = EclipticToEquatorial({fEclLong, fEclLat}, obliquity);
    fDecl = static_cast<double>(equatorial.declination);
    fRA = static_cast<double>(equatorial.rightAscension);
}

// With true, the hour angle is worked out locally as fLST - fRA and fHrAng is left untouched. It
// is not reduced: fLST 2 and fRA 5 give -3 hours. With false, the stored fHrAng is used.
void TKestDateTime::EquToHor(bool HrAngleFromRA) {
    const double hourAngle =
        HrAngleFromRA ? static_cast<double>(static_cast<long double>(fLST) - fRA) : fHrAng;
    // Must be read before CurrentLatitude. On failure it is restored, and since fAlt and fAzi are
    // written only after the check, the held position stays as it was.
    const double previousLatitude = fDecLat;
    const double latitude = CurrentLatitude();
    const auto horizontal = EquatorialToHorizontal(fDecl, hourAngle, latitude);
    if (!horizontal) {
        fDecLat = previousLatitude;
        throw ELocationOutOfRange(IsGeographicPole(latitude)
                                      ? "Altitude and azimuth have no value at a geographic pole"
                                      : "The azimuth has no value at the zenith or the nadir");
    }
    fAlt = static_cast<double>(horizontal->altitude);
    fAzi = static_cast<double>(horizontal->azimuth);
}

void TKestDateTime::EquToHor() {
    // The hour angle is stored only when the conversion has a value.
    const double previousHourAngle = fHrAng;
    // Has to come first, because EquToHor(false) reads the hour angle from fHrAng.
    HrAngFromRA();
    try {
        EquToHor(false);
    } catch (const ELocationOutOfRange&) {
        fHrAng = previousHourAngle;
        throw;
    }
}

void TKestDateTime::HorToEqu() {
    const double previousLatitude = fDecLat;
    const double latitude = CurrentLatitude();
    const auto equatorial = HorizontalToEquatorial({fAlt, fAzi}, latitude);
    if (!equatorial) {
        fDecLat = previousLatitude;
        throw ELocationOutOfRange(IsGeographicPole(latitude)
                                      ? "Right ascension and declination have no value at a "
                                        "geographic pole"
                                      : "The hour angle has no value at a celestial pole");
    }
    fDecl = static_cast<double>(equatorial->declination);
    fHrAng = static_cast<double>(equatorial->hourAngle);
    // Reads the fHrAng stored just above, so the right ascension must be derived last.
    RAFromHrAng();
}

void TKestDateTime::HrAngFromRA() {
    fHrAng = static_cast<double>(HourAngleFromRightAscension(fLST, fRA));
}

void TKestDateTime::RAFromHrAng() {
    fRA = static_cast<double>(RightAscensionFromHourAngle(fLST, fHrAng));
}

// Precess needs the old fEpoch as its starting point, so the new epoch is stored last. From then
// on EquToEcl and EclToEqu use the obliquity of the new epoch.
void TKestDateTime::PrecessionCorr(std::int32_t NewEpoch) {
    const EquatorialPosition precessed = Precess({fRA, fDecl}, fEpoch, NewEpoch);
    fRA = static_cast<double>(precessed.rightAscension);
    fDecl = static_cast<double>(precessed.declination);
    fEpoch = NewEpoch;
}

// The flag holds the given value only while EquToHor runs. The conversion takes place for false as
// well as true, and the flag is false again on return and when ELocationOutOfRange is passed on.
void TKestDateTime::SetConvertHorizon(bool value) {
    FConvertHorizon = value;
    try {
        EquToHor(true);
    } catch (const ELocationOutOfRange&) {
        FConvertHorizon = false;
        throw;
    }
    FConvertHorizon = false;
}

// Turns hours into degrees without reducing them: an fLST of 6 gives 90.
void TKestDateTime::FindMeanRascMeridian() {
    fMeanRasc = static_cast<double>(MeanRascOfMeridian(fLST));
}

void TKestDateTime::FindMeanOblEcliptic() {
    fMeanObl = static_cast<double>(MeanObliquityOfMoment(fJDTime));
}

void TKestDateTime::Nutation() {
    const NutationAngles nutation = NutationOfMoment(fJDTime);
    fNutLong = static_cast<double>(nutation.longitude);
    fNutObl = static_cast<double>(nutation.obliquity);
}

// Combines fMeanRasc, fMeanObl and fNutLong as they stand. FindMeanRascMeridian,
// FindMeanOblEcliptic and Nutation must have run for the same moment first, or the result mixes
// moments.
void TKestDateTime::FindTrueRascMeridian() {
    fTrueRasc = static_cast<double>(TrueRascOfMeridian(fMeanRasc, fMeanObl, fNutLong));
}

// Likewise needs FindMeanOblEcliptic and Nutation to have run beforehand.
void TKestDateTime::FindTrueOblEcliptic() {
    fTrueObl = static_cast<double>(TrueObliquity(fMeanObl, fNutObl));
}

}  // namespace kalvero::astro
