#include "periods/birth_moment.h"

#include <array>
#include <string>

#include "periods/listing_error.h"

namespace kalvero::periods {

namespace {

constexpr std::int32_t kLastJulianCalendarYear = 1582;

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Days of a month in the calendar in force: the Julian calendar, with 29 February in every
// fourth year, up to 1582, the Gregorian calendar after.
std::int32_t DaysInMonthInForce(std::int32_t year, std::int32_t month) {
    if (month == 2 && year <= kLastJulianCalendarYear) {
        return year % 4 == 0 ? 29 : 28;
    }
    calendar::TDate date;
    date.SetDate(year, month, 1.0);
    return date.DaysInMonth();
}

}  // namespace

void CheckBirthDate(const BirthDate& birth) {
    if (birth.year < kFirstBirthYear) {
        throw EListingOutOfRange("This year does not exist in any calendar");
    }
    if (birth.year > kLastBirthYear) {
        throw EListingOutOfRange("Years after 9999 are not supported");
    }
    if (birth.month < 1 || birth.month > 12) {
        throw EListingOutOfRange("This month number is not recognized");
    }
    if (birth.day < 1 || birth.day > DaysInMonthInForce(birth.year, birth.month)) {
        throw EListingOutOfRange(std::string("This day does not exist in ") +
                                 kMonthNames[birth.month - 1]);
    }
}

double BirthJulianDay(calendar::TDate& date, const BirthDate& birth, double timeOfDay) {
    date.DateToJulian(birth.year, birth.month, static_cast<double>(birth.day));
    return date.ReturnJulianDate() + timeOfDay;
}

}  // namespace kalvero::periods
