#include "periods/birth_moment.h"

#include "periods/listing_error.h"

namespace kalvero::periods {

void CheckListedDate(const BirthDate& birth) {
    try {
        calendar::CheckBirthDate(birth);
    } catch (const calendar::EDateNotInCalendar& error) {
        throw EListingOutOfRange(error.what());
    }
}

double BirthJulianDay(calendar::TDate& date, const BirthDate& birth, double timeOfDay) {
    date.DateToJulian(birth.year, birth.month, static_cast<double>(birth.day));
    return date.ReturnJulianDate() + timeOfDay;
}

}  // namespace kalvero::periods
