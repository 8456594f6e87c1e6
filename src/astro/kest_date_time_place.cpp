// The place of the component (latitude and longitude with their text form) and the validated
// position in the sky.
#include <cmath>

#include "astro/coordinates.h"
#include "astro/kest_date_time.h"
#include "astro/require_finite.h"
#include "rtl/time_text.h"

namespace kalvero::astro {

// ---- Decimal forms -------------------------------------------------------------------------

void TKestDateTime::GeoLatToDecDeg() {
    // The three parts carry no sign; the hemisphere alone supplies it. 12 degrees 30 minutes gives
    // 12.5 for "N" and -12.5 for "S".
    const double x = static_cast<double>(coordinates::DecimalDegrees(fLatDeg, fLatMin, fLatSec));
    fDecLat = fLatDir == "S" ? -x : x;
}

// Unlike the latitude, fDecLong gets the bare magnitude here. The sidereal conversions rely on
// that, since they hand the direction over separately as a west flag.
void TKestDateTime::GeoLongToDecDeg() {
    fDecLong = static_cast<double>(coordinates::DecimalDegrees(fLongDeg, fLongMin, fLongSec));
}

// Reading recomputes fDecLat from the degrees, minutes and seconds, which is why this getter is
// not const and why a decimal value stored earlier does not survive it.
double TKestDateTime::GetDecimalLatitude() {
    GeoLatToDecDeg();
    return fDecLat;
}

double TKestDateTime::GetDecimalLongitude() {
    GeoLongToDecDeg();
    return fDecLong;
}

// East counts as positive: 75 degrees "W" returns -75.0 while fDecLong itself stays 75.0.
double TKestDateTime::GetDirectionalLong() {
    GeoLongToDecDeg();
    fDirectionalLong = fLongDir == "W" ? -fDecLong : fDecLong;
    return fDirectionalLong;
}

// The check runs before either field is written. The degree, minute, second and direction fields
// are not touched, so the text form still shows the old place.
void TKestDateTime::SetDirectionalLong(double value) {
    fDirectionalLong = RequireFiniteDegrees(value);
    fDecLong = value;
}

void TKestDateTime::SetDirectionalLat(double value) {
    FDirectionalLat = RequireFiniteDegrees(value);
    fDecLat = value;
}

// ---- Text form -----------------------------------------------------------------------------

std::string TKestDateTime::LatitudeToString() const {
    return coordinates::CoordinateText(fLatDeg, fLatDir, fLatMin, fLatSec);
}

std::string TKestDateTime::LongitudeToString() const {
    return coordinates::CoordinateText(fLongDeg, fLongDir, fLongMin, fLongSec);
}

// The text is built from the parts on each call and is not the string kept in FLatitude, so it
// also follows changes made through SetLatDeg and its siblings.
std::string TKestDateTime::GetLatitude() const {
    return LatitudeToString();
}
std::string TKestDateTime::GetLongitude() const {
    return LongitudeToString();
}

// The given text is kept even when it can't be read; FLatException tells whether the reading
// succeeded.
void TKestDateTime::SetLatitude(const std::string& value) {
    FLatitude = value;
    StringToLatitude(value);
}

void TKestDateTime::SetLongitude(const std::string& value) {
    FLongitude = value;
    StringToLongitude(value);
}

namespace {

constexpr std::size_t kLatitudeCapacity = 8;
constexpr std::size_t kLongitudeCapacity = 9;

// Stores the values a reading yielded, in order, into the three parts.
void StoreReadValues(const coordinates::CoordinateReading& reading, std::int32_t& degrees,
                     std::int32_t& minutes, std::int32_t& seconds) {
    // A short reading replaces just its leading parts. With two values read, degrees and minutes
    // are new and the old seconds remain.
    if (reading.valuesRead >= 1) {
        degrees = reading.degrees;
    }
    if (reading.valuesRead >= 2) {
        minutes = reading.minutes;
    }
    if (reading.valuesRead >= 3) {
        seconds = reading.seconds;
    }
}

// Whether the values a reading yielded lie on the sphere: degrees 0 to `maxDegrees`, minutes
// and seconds 0 to 59, and the whole angle no more than `maxDegrees`. A reading that fails this
// is a failed read that stores nothing.
bool OnTheSphere(const coordinates::CoordinateReading& reading, std::int32_t maxDegrees) {
    const auto part = [&](int index, std::int32_t value, std::int32_t max) {
        // A part that was not read passes, so a short text is not rejected here; the callers catch
        // it later with Complete().
        return reading.valuesRead < index || (value >= 0 && value <= max);
    };
    // Each part can be in range while the angle is not: for a limit of 90, 90 degrees 0 minutes 1
    // second is refused and exactly 90 degrees is accepted.
    const bool beyondWholeDegrees =
        reading.degrees == maxDegrees && (reading.minutes > 0 || reading.seconds > 0);
    return part(1, reading.degrees, maxDegrees) && part(2, reading.minutes, 59) &&
           part(3, reading.seconds, 59) && !beyondWholeDegrees;
}

constexpr std::int32_t kLargestLatitude = 90;
constexpr std::int32_t kLargestLongitude = 180;

}  // namespace

// Failure has two levels, both reported through FLatException and not by throwing. Values off the
// sphere change no part of the latitude, while an incomplete text still stores the values it
// yielded and leaves the direction as it was.
void TKestDateTime::StringToLatitude(const std::string& Latitude) {
    FLatException = false;
    const auto reading = coordinates::ReadCoordinateText(Latitude, "NS", kLatitudeCapacity);
    if (!OnTheSphere(reading, kLargestLatitude)) {
        FLatException = true;
        return;
    }
    StoreReadValues(reading, fLatDeg, fLatMin, fLatSec);
    if (!reading.Complete()) {
        FLatException = true;
        return;
    }
    // The direction is dereferenced only after Complete() has held.
    fLatDir = std::string(1, *reading.direction);
}

// Works like StringToLatitude, with one more result: fSecondsLongitude is written only after a
// complete reading, so it keeps its old value on either kind of failure.
void TKestDateTime::StringToLongitude(const std::string& Longitude) {
    FLongException = false;
    const auto reading = coordinates::ReadCoordinateText(Longitude, "EW", kLongitudeCapacity);
    if (!OnTheSphere(reading, kLargestLongitude)) {
        FLongException = true;
        return;
    }
    StoreReadValues(reading, fLongDeg, fLongMin, fLongSec);
    if (!reading.Complete()) {
        FLongException = true;
        return;
    }
    fLongDir = std::string(1, *reading.direction);
    // The longitude in seconds of arc, west positive: 75 degrees 30 minutes is 270000 + 1800 =
    // 271800, stored as -271800 for "E". The sphere check limits it to 648000, far inside 32 bits.
    const std::int32_t arc = reading.degrees * 3600 + reading.minutes * 60 + reading.seconds;
    fSecondsLongitude = fLongDir == "E" ? -arc : arc;
}

// ---- Degrees, minutes and seconds ----------------------------------------------------------

double TKestDateTime::DMStoDecimalDeg(std::int32_t D, std::int32_t M, std::int32_t S) const {
    return static_cast<double>(coordinates::DmsToDecimal(D, M, S));
}

// The result goes to the FX fields and not to the held latitude or longitude. An angle that can't
// be split throws before any of the three is written.
void TKestDateTime::DecimalDegToDMS(double Degrees) {
    const auto parts = coordinates::DecimalToDms(Degrees);
    if (!parts) {
        throw ELocationOutOfRange("Degrees out of range for degrees, minutes and seconds");
    }
    FXDegree = parts->degrees;
    FXMinute = parts->minutes;
    FXSecond = parts->seconds;
}

// ---- Validated parts of the place ----------------------------------------------------------

namespace {

void CheckRange(std::int32_t value, std::int32_t low, std::int32_t high, const char* message) {
    if (value < low || value > high) {
        throw ELocationOutOfRange(message);
    }
}

void CheckRange(double value, double low, double high, const char* message) {
    // The test is negated on purpose of NaN: every comparison with NaN is false, so this form
    // rejects it, whereas the form used for integers would let it through.
    if (!(value >= low && value <= high)) {
        throw ELocationOutOfRange(message);
    }
}

constexpr const char* kMinutesMessage = "Only 60 minutes are in a degree";
constexpr const char* kSecondsMessage = "Only 60 Seconds in a minute";
constexpr const char* kDegreesMessage = "Value must be between +90 and -90 deg";
constexpr const char* kHoursMessage = "Value must be between 0 and 24 hrs";
constexpr const char* kAzimuthMessage = "Value must be between 0 and 360 deg";

}  // namespace

// As in the other range-checked setters, the check comes first, so a refused value leaves the
// field unchanged. A negative degree is refused because the hemisphere belongs in fLatDir.
void TKestDateTime::SetLatDeg(std::int32_t value) {
    CheckRange(value, 0, 90, "Latitude degree not recognized");
    fLatDeg = value;
}

// Nothing is thrown here: any text other than exactly "N" or "S", such as a lower-case "s" or an
// empty string, selects "N".
void TKestDateTime::SetLatDir(const std::string& value) {
    fLatDir = (value == "N" || value == "S") ? value : "N";
}

void TKestDateTime::SetLatMin(std::int32_t value) {
    CheckRange(value, 0, 59, kMinutesMessage);
    fLatMin = value;
}

// The limit is 59, so a caller whose rounding yields 60 seconds must carry it into the minutes
// first.
void TKestDateTime::SetLatSec(std::int32_t value) {
    CheckRange(value, 0, 59, kSecondsMessage);
    fLatSec = value;
}

void TKestDateTime::SetLongDeg(std::int32_t value) {
    CheckRange(value, 0, 180, "Longitude degree not recognized");
    fLongDeg = value;
}

// The fallback is "W", so an unrecognized direction selects the western side.
void TKestDateTime::SetLongDir(const std::string& value) {
    fLongDir = (value == "E" || value == "W") ? value : "W";
}

void TKestDateTime::SetLongMin(std::int32_t value) {
    CheckRange(value, 0, 59, kMinutesMessage);
    fLongMin = value;
}

void TKestDateTime::SetLongSec(std::int32_t value) {
    CheckRange(value, 0, 59, kSecondsMessage);
    fLongSec = value;
}

// ---- Position in the sky -------------------------------------------------------------------

void TKestDateTime::SetEquRAsc(double value) {
    // Right ascension is held in hours, not degrees, and both 0 and 24 are accepted. The
    // floating-point limits select the overload that also refuses NaN.
    CheckRange(value, 0.0, 24.0, kHoursMessage);
    fRA = value;
}

void TKestDateTime::SetEquDecl(double value) {
    CheckRange(value, -90.0, 90.0, kDegreesMessage);
    fDecl = value;
}

void TKestDateTime::SetEclLat(double value) {
    CheckRange(value, -90.0, 90.0, kDegreesMessage);
    fEclLat = value;
}

// A stored 360 reads back as 0. One turn is enough of a correction because SetEclLong leaves the
// field within 0 to 360.
double TKestDateTime::GetEclLong() const {
    if (fEclLong >= 360.0) {
        return fEclLong - 360.0;
    }
    if (fEclLong < 0.0) {
        return fEclLong + 360.0;
    }
    return fEclLong;
}

// 360 is taken off while the value exceeds 360 and added while it is negative, so the result
// lies in 0 to 360 (360 itself stays). The remainder gives the same result without a loop.
void TKestDateTime::SetEclLong(double value) {
    // Infinity must be stopped before the reduction, since fmod of an infinite value is NaN and
    // that would end up in the field.
    if (!std::isfinite(value)) {
        throw ELocationOutOfRange(kAzimuthMessage);
    }
    double reduced = value;
    if (reduced > 360.0) {
        reduced = std::fmod(reduced, 360.0);
        // Whole turns end at 360 and not at 0, as repeated subtraction would: 725 becomes 5, but
        // 720 leaves a remainder of 0 and is stored as 360.
        if (reduced == 0.0) {
            reduced = 360.0;
        }
    } else if (reduced < 0.0) {
        reduced = std::fmod(reduced, 360.0);
        // fmod keeps the sign of its first argument, so -390 leaves -30 and becomes 330. For -720
        // the remainder is a negative zero, which is replaced by plain 0.0.
        reduced = reduced < 0.0 ? reduced + 360.0 : 0.0;
    }
    fEclLong = reduced;
}

void TKestDateTime::SetHorAltitude(double value) {
    CheckRange(value, -90.0, 90.0, kDegreesMessage);
    fAlt = value;
}

// An azimuth outside the circle is refused, not reduced as SetEclLong does; 360 is accepted and
// kept.
void TKestDateTime::SetHorAzimuth(double value) {
    CheckRange(value, 0.0, 360.0, kAzimuthMessage);
    fAzi = value;
}

void TKestDateTime::SetHourAngle(double value) {
    CheckRange(value, 0.0, 24.0, kHoursMessage);
    fHrAng = value;
}

// ---- Times of rising and setting as text ---------------------------------------------------

std::string TKestDateTime::GetStarRise() const {
    return rtl::TimeToStr(fStarRise);
}
std::string TKestDateTime::GetStarSet() const {
    return rtl::TimeToStr(fStarSet);
}
// Shows the time SetRiseAndSetTimes stored; RiseAndSet does not change it, as that method fills
// only the star times.
std::string TKestDateTime::GetSunRiseTime() const {
    return rtl::TimeToStr(fSunRise);
}
std::string TKestDateTime::GetSunSetTime() const {
    return rtl::TimeToStr(fSunSet);
}
std::string TKestDateTime::GetSunSetY() const {
    return rtl::TimeToStr(fYSet);
}
std::string TKestDateTime::GetSunRiseT() const {
    return rtl::TimeToStr(fTRise);
}

}  // namespace kalvero::astro
