#include "periods/birth_moment.h"

#include <array>
#include <string>

#include "periods/listing_error.h"

namespace kalvero::periods {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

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
    calendar::TDate date;
    date.SetDate(birth.year, birth.month, 1.0);
    if (birth.day < 1 || birth.day > date.DaysInMonth()) {
        throw EListingOutOfRange(std::string("This day does not exist in ") +
                                 kMonthNames[birth.month - 1]);
    }
}

double BirthJulianDay(calendar::TDate& date, const BirthDate& birth, double timeOfDay) {
    date.DateToJulian(birth.year, birth.month, static_cast<double>(birth.day));
    return date.ReturnJulianDate() + timeOfDay;
}

}  // namespace kalvero::periods
