#pragma once

#include <cstdint>

namespace kalvero::calendar {

// A calendar date and its Julian day, across the Julian/Gregorian reform: dates up to
// 4 October 1582 are Julian-calendar dates, later ones Gregorian. Years are astronomical
// (year 0 is 1 BC). Julian days count from noon, so midnight ends in .5. The class keeps the
// result of its last conversion, read back through the Return... methods; a conversion and
// the reading of its result must not be interleaved with another caller.
//
// Nothing is validated and nothing is raised: a 31 June or a fractional day goes through the
// same formulas. A Julian day that is not finite, or whose year would not fit the Year field,
// leaves Year, Month and Day as they were. The arithmetic is that of the calendar core
// (calendar/julian_day.h); this class holds its results.
class TDate {
  public:
    // The Julian days the listings write dates for: from midnight starting 1 January -4712 to
    // well past the last row of the longest listing from the end of 9999 (the year 22666).
    static constexpr double kFirstCalendarJulianDay = -0.5;
    static constexpr double kLastCalendarJulianDay = 1.0e7;

    void SetDate(std::int32_t Y, std::int32_t M, double D);

    // PointInTime := Y + (day of the year) / (days in the year); decides the calendar.
    void FindTimePoint(std::int32_t Y, std::int32_t M, double D);

    // JulianDate := the Julian day of day D (with its fraction) of month M of year Y. The
    // Gregorian formula applies from the time point of 5 October 1582 on.
    void DateToJulian(std::int32_t Y, std::int32_t M, double D);
    void DoJulianCalendar(std::int32_t Y, std::int32_t M, double D);
    void DoGregorianCalendar(std::int32_t Y, std::int32_t M, double D);

    // Year, Month, Day := the date of a Julian day; Julian-calendar dates below day 2299161.
    void JulianToDate(double JD);

    double ReturnJulianDate() const { return JulianDate; }
    std::int32_t ReturnYear() const { return Year; }
    std::int32_t ReturnMonth() const { return Month; }
    double ReturnDay() const { return Day; }
    // Day with its fraction cut off; saturated to the 32-bit range, 0 for a day that is no
    // number.
    std::int32_t ReturnIntDay() const;
    double ReturnPointInTime() const { return PointInTime; }

    // Divisible by 4 and either not by 100 or by 400, for every year (-4 is a leap year).
    static bool LeapYear(std::int32_t Y);
    bool LeapYr() const { return LeapYear(Year); }
    // Days in month M of the stored Year; 0 for a month outside 1 to 12.
    std::int32_t ReturnDaysInMonth(std::int32_t M) const;
    // Days in the stored Month of the stored Year.
    std::int32_t DaysInMonth() const { return ReturnDaysInMonth(Month); }

  private:
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    double Day = 0.0;
    double JulianDate = 0.0;
    double PointInTime = 0.0;
    double GregorianReformDate = 0.0;
    double InputDate = 0.0;
};

}  // namespace kalvero::calendar
