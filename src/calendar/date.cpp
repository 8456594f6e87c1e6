#include "calendar/date.h"

#include <cmath>
#include <limits>

namespace kalvero::calendar {

namespace {

// Days in each month of a common year, January first.
constexpr std::int32_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::int32_t MonthLength(std::int32_t month, bool leapYear) {
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && leapYear ? 29 : kMonthDays[month - 1];
}

// Integer part by truncation toward zero, kept in extended precision.
long double IntPart(long double value) {
    return std::trunc(value);
}

// The shifted year and month of the day-count formulas: January and February count as months
// 13 and 14 of the year before.
struct ShiftedDate {
    long double year;
    long double month;
};

ShiftedDate ShiftMarch(std::int32_t Y, std::int32_t M) {
    if (M <= 2) {
        return {static_cast<long double>(Y) - 1.0L, static_cast<long double>(M) + 12.0L};
    }
    return {static_cast<long double>(Y), static_cast<long double>(M)};
}

// int(365.25 x (Y' + 4716)) + int(30.6001 x (M' + 1)), the whole-day part of both formulas.
long double WholeDays(const ShiftedDate& shifted) {
    return IntPart(365.25L * (shifted.year + 4716.0L)) + IntPart(30.6001L * (shifted.month + 1.0L));
}

}  // namespace

void TDate::SetDate(std::int32_t Y, std::int32_t M, double D) {
    Year = Y;
    Month = M;
    Day = D;
}

void TDate::FindTimePoint(std::int32_t Y, std::int32_t M, double D) {
    const bool leap = LeapYear(Y);
    long double dayOfYear = D;
    for (std::int32_t month = 1; month < M && month <= 12; ++month) {
        dayOfYear += MonthLength(month, leap);
    }
    const long double yearLength = Y == 1582 ? 355.0L : (leap ? 366.0L : 365.0L);
    PointInTime = static_cast<double>(static_cast<long double>(Y) + dayOfYear / yearLength);
}

void TDate::DateToJulian(std::int32_t Y, std::int32_t M, double D) {
    FindTimePoint(1582, 10, 5.0);
    GregorianReformDate = PointInTime;
    FindTimePoint(Y, M, D);
    InputDate = PointInTime;
    if (InputDate >= GregorianReformDate) {
        DoGregorianCalendar(Y, M, D);
    } else {
        DoJulianCalendar(Y, M, D);
    }
}

void TDate::DoJulianCalendar(std::int32_t Y, std::int32_t M, double D) {
    const long double days = WholeDays(ShiftMarch(Y, M));
    JulianDate = static_cast<double>(days + D - 1524.5L);
}

void TDate::DoGregorianCalendar(std::int32_t Y, std::int32_t M, double D) {
    const ShiftedDate shifted = ShiftMarch(Y, M);
    const long double centuries = IntPart(shifted.year / 100.0L);
    const long double correction = 2.0L - centuries + IntPart(centuries / 4.0L);
    const long double days = WholeDays(shifted);
    JulianDate = static_cast<double>(days + D + correction - 1524.5L);
}

void TDate::JulianToDate(double JD) {
    const double J = JD + 0.5;
    if (!std::isfinite(J)) {
        return;
    }
    const long double Z = IntPart(J);
    const long double F = static_cast<long double>(J) - Z;
    long double A = Z;
    if (Z >= 2299161.0L) {
        const long double alpha = IntPart((Z - 1867216.25L) / 36524.25L);
        A = Z + 1.0L + alpha - IntPart(alpha / 4.0L);
    }
    const long double B = A + 1524.0L;
    const long double C = IntPart((B - 122.1L) / 365.25L);
    const long double DPrime = IntPart(365.25L * C);
    const long double E = IntPart((B - DPrime) / 30.6001L);
    const long double month = E < 14.0L ? E - 1.0L : E - 13.0L;
    const long double year = month > 2.0L ? C - 4716.0L : C - 4715.0L;
    constexpr long double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double kHighest = std::numeric_limits<std::int32_t>::max();
    if (year < kLowest || year > kHighest || month < kLowest || month > kHighest) {
        return;
    }
    Day = static_cast<double>((B - DPrime - IntPart(30.6001L * E)) + F);
    Month = static_cast<std::int32_t>(month);
    Year = static_cast<std::int32_t>(year);
}

std::int32_t TDate::ReturnIntDay() const {
    if (std::isnan(Day)) {
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (Day <= kLowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (Day >= kHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(Day);
}

bool TDate::LeapYear(std::int32_t Y) {
    return Y % 4 == 0 && (Y % 100 != 0 || Y % 400 == 0);
}

std::int32_t TDate::ReturnDaysInMonth(std::int32_t M) const {
    return MonthLength(M, LeapYr());
}

}  // namespace kalvero::calendar
