// Construction, events and the date and time properties of the component.
#include "astro/kest_date_time.h"

#include <cmath>

#include "astro/date_text.h"
#include "astro/exceptions.h"
#include "astro/require_finite.h"
#include "calendar/calendar_names.h"
#include "calendar/julian_day.h"
#include "calendar/supported_range.h"
#include "rtl/clock.h"
#include "rtl/convert_error.h"
#include "rtl/format_settings.h"
#include "rtl/time_text.h"

namespace kalvero::astro {
namespace {

// The time-of-day reductions of the local and sidereal times hold for zones within a day.
constexpr double kLargestZoneHours = 24.0;

}  // namespace

TKestDateTime::TKestDateTime(const rtl::Clock& clock) {
    rtl::formatSettings().timeSeparator = ':';
    rtl::formatSettings().dateSeparator = '/';
    fDate = clock.Now();
    // Reads fDate, so the clock value must be stored first. fTimeZone is still 0 here, so the
    // reading is taken without any zone shift.
    SerialDateTimeToJDTime();
    fRA = fDecl = fAlt = fAzi = fEclLat = fEclLong = fHrAng = 0.0;
    fEpoch = 2000;
    fLatDeg = 43;
    fLatDir = "N";
    fLatMin = 27;
    fLatSec = 19;
    FLatitude = LatitudeToString();
    fLongDeg = 76;
    fLongDir = "W";
    fLongMin = 30;
    fLongSec = 39;
    FLongitude = LongitudeToString();
}

TKestDateTime::TKestDateTime(std::int32_t y, std::int32_t m, std::int32_t d, const std::string& t) {
    rtl::formatSettings().timeSeparator = ':';
    // The time of day joins the day as a fraction: day 24 at 18:00 is passed as 24.75.
    DateToJulian(y, m, static_cast<double>(d) + rtl::StrToTime(t));
}

void TKestDateTime::DoChange() {
    // Calling an empty std::function throws, so a component without a handler has to skip the
    // call.
    if (fOnChange) {
        fOnChange(*this);
    }
}

void TKestDateTime::DoHandOver() {
    if (fOnHandOver) {
        fOnHandOver(*this);
    }
}

// ---- The moment ----------------------------------------------------------------------------

void TKestDateTime::StoreMoment(double jd, bool localFirst) {
    // Both dates are tried before any field is written, so a throw leaves the moment and its dates
    // as they were. The zone shift can put one of them out of range while the other still exists.
    if (!calendar::DateOfJulianDay(jd, fTimeZone) || !calendar::DateOfJulianDay(jd, 0.0)) {
        throw EDateOutOfRange(kNoCalendarDate);
    }
    // The converters below take no argument, so the moment has to be in place before they run.
    fJDTime = jd;
    if (localFirst) {
        JulianToLDate();
        JulianToGDate();
    } else {
        JulianToGDate();
        JulianToLDate();
    }
}

void TKestDateTime::SetLDateTime(std::int32_t y, std::int32_t m, std::int32_t d,
                                 const std::string& t) {
    // StrToTime raises on unreadable text before StoreMoment is reached, so nothing has changed by
    // then.
    const long double day = static_cast<long double>(d) + rtl::StrToTime(t);
    StoreMoment(calendar::CalendarDay(y, m, day, fTimeZone), true);
}

void TKestDateTime::SetGDateTime(std::int32_t y, std::int32_t m, std::int32_t d,
                                 const std::string& t) {
    const long double day = static_cast<long double>(d) + rtl::StrToTime(t);
    // No zone is passed, because these fields are already universal; SetLDateTime passes fTimeZone
    // for local ones.
    StoreMoment(calendar::CalendarDay(y, m, day), false);
}

void TKestDateTime::SetJulianDate(double value) {
    StoreMoment(value, true);
}

void TKestDateTime::SerialDateTimeToJDTime() {
    // The serial value is local time and zones count positive to the west, so adding the zone
    // gives universal time: 5 hours west adds 5/24 of a day.
    StoreMoment(
        static_cast<double>(static_cast<long double>(fDate) + calendar::kSerialDayZero + fTimeZone),
        true);
}

// ---- Time properties -----------------------------------------------------------------------

std::string TKestDateTime::GetTimeLMT() const {
    return rtl::TimeToStr(fLMT);
}

void TKestDateTime::SetTimeLMT(const std::string& value) {
    try {
        SetLDateTime(fYear, fMonth, fDay, value);
    } catch (const rtl::EConvertError&) {
        // The flag is set on failure but not cleared on success, so a caller that wants to test it
        // must clear it beforehand.
        FTimeException = true;
    } catch (const EDateOutOfRange&) {
        FTimeException = true;
    }
}

std::string TKestDateTime::GetTimeGMT() const {
    return rtl::TimeToStr(fGMT);
}

void TKestDateTime::SetTimeGMT(const std::string& value) {
    // Unlike SetTimeLMT, this lets the exceptions reach the caller.
    SetGDateTime(fUTYear, fUTMonth, fUTDay, value);
}

namespace {

void CheckSiderealTime(double value) {
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // too. Exactly 24 is accepted.
    if (!(value >= 0.0 && value <= 24.0)) {
        throw ESiderealTOutOfRange("Only 24 sidereal hours in a day");
    }
}

}  // namespace

void TKestDateTime::SetTimeGST(double value) {
    CheckSiderealTime(value);
    // Only the field is stored; the moment does not move to match it.
    fGST = value;
}

void TKestDateTime::SetTimeLST(double value) {
    CheckSiderealTime(value);
    fLST = value;
}

double TKestDateTime::GetTimeZone() const {
    return static_cast<double>(static_cast<long double>(fTimeZone) * 24.0L);
}

void TKestDateTime::SetTimeZone(double hours) {
    // This must be tested separately, since NaN would pass the comparison with the largest zone
    // below.
    if (!std::isfinite(hours)) {
        throw EDateOutOfRange("The time zone must be a finite number of hours");
    }
    if (std::fabs(hours) > kLargestZoneHours) {
        throw EDateOutOfRange("Time zone must be between -24 and +24 hrs");
    }
    // Held as a fraction of a day so that it can be added to Julian days directly; 6 hours is
    // stored as 0.25. The moment and the local date and time fields are not recomputed here.
    fTimeZone = static_cast<double>(static_cast<long double>(hours) / 24.0L);
}

void TKestDateTime::SetDSTime(bool value) {
    fDSTime = value;
    fDSTime = false;
}

// ---- Date properties -----------------------------------------------------------------------

void TKestDateTime::SetLocalDate(const std::string& value) {
    const auto fields = date_text::ReadDateText(value, GetDateStyle());
    if (!fields) {
        FDateException = true;
        return;
    }
    try {
        // The held time of day passes through its text form and is read back, so any fraction of a
        // second that the text does not show is dropped.
        SetLDateTime(fields->year, fields->month, fields->day, GetTimeLMT());
    } catch (const rtl::EConvertError&) {
        FDateException = true;
    } catch (const EDateOutOfRange&) {
        FDateException = true;
    }
}

void TKestDateTime::CheckDayOfMonth(std::int32_t value, std::int32_t month) const {
    // Without a valid month there is no length to compare with, so the day goes unchecked.
    if (month < 1 || month > 12) {
        return;
    }
    // The leap-year test uses the component's own year, which decides whether day 29 passes in
    // month 2.
    const std::int32_t lastDay = calendar::MonthLength(month, LeapYear());
    if (value < 1 || value > lastDay) {
        throw EDateOutOfRange("This day does not exist in " + calendar::MonthName(month));
    }
}

namespace {

void CheckMonth(std::int32_t value) {
    if (value < 1 || value > 12) {
        throw EDateOutOfRange("This month number is not recognized");
    }
}

void CheckYear(std::int32_t value) {
    // Only the lower limit is tested here; a year too late for a calendar date is refused by
    // StoreMoment.
    if (value < calendar::kFirstSupportedYear) {
        throw EDateOutOfRange("This year does not exist in any calendar");
    }
}

}  // namespace

void TKestDateTime::SetLocalDay(std::int32_t value) {
    CheckDayOfMonth(value, fMonth);
    SetLDateTime(fYear, fMonth, value, GetTimeLMT());
}

void TKestDateTime::SetLocalMonth(std::int32_t value) {
    CheckMonth(value);
    // The held day is passed on as it is, for example 31 together with month 4; only the month
    // number has been checked.
    SetLDateTime(fYear, value, fDay, GetTimeLMT());
}

void TKestDateTime::SetLocalYear(std::int32_t value) {
    CheckYear(value);
    SetLDateTime(value, fMonth, fDay, GetTimeLMT());
}

void TKestDateTime::SetUTDay(std::int32_t value) {
    // Checked against the universal month, which can differ from the local one when the zone puts
    // the two dates on either side of a month's end.
    CheckDayOfMonth(value, fUTMonth);
    SetGDateTime(fUTYear, fUTMonth, value, GetTimeGMT());
}

void TKestDateTime::SetUTMonth(std::int32_t value) {
    CheckMonth(value);
    SetGDateTime(fUTYear, value, fUTDay, GetTimeGMT());
}

void TKestDateTime::SetUTYear(std::int32_t value) {
    CheckYear(value);
    SetGDateTime(value, fUTMonth, fUTDay, GetTimeGMT());
}

std::string TKestDateTime::GetDayOfWeek() {
    // The name is worked out anew on each call, which is why this getter is not const.
    FindDayOfWeek();
    return fDayOfWeek;
}

void TKestDateTime::SetStdEpoch(std::int32_t value) {
    // Runs while fEpoch still holds the old epoch; assigning first would leave only the new one to
    // read.
    PrecessionCorr(value);
    fEpoch = value;
}

// ---- Obliquity, nutation and meridian fields, stored as written ----------------------------

void TKestDateTime::SetMeanObl(double value) {
    // The check is evaluated before the assignment, so if it throws the field keeps its value. The
    // five setters below work the same way.
    fMeanObl = RequireFiniteDegrees(value);
}
void TKestDateTime::SetMeanRasc(double value) {
    fMeanRasc = RequireFiniteDegrees(value);
}
void TKestDateTime::SetTrueObl(double value) {
    fTrueObl = RequireFiniteDegrees(value);
}
void TKestDateTime::SetTrueRasc(double value) {
    fTrueRasc = RequireFiniteDegrees(value);
}
void TKestDateTime::SetNutObl(double value) {
    fNutObl = RequireFiniteDegrees(value);
}
void TKestDateTime::SetNutLong(double value) {
    fNutLong = RequireFiniteDegrees(value);
}

}  // namespace kalvero::astro
