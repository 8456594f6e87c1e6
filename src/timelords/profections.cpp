/*
 * Computes the profected year and month from the age and the place of the moment in its year. The
 * month count starts from the year's sign, so the year's sign has to be settled first.
 */
#include "timelords/profections.h"

#include <stdexcept>

namespace kalvero::timelords {

namespace {

constexpr std::int32_t kSigns = 12;
constexpr std::int32_t kMonths = 12;

ProfectedPeriod Profected(std::int32_t sign, double begins, double ends) {
    return {sign, DomicileLord(sign), begins, ends};
}

double MonthStart(const YearSpan& year, std::int32_t month) {
    if (month == kMonths) {
        // Returning the year's end itself keeps the twelfth month's end equal to the next year's
        // start, free of rounding.
        return year.ends;
    }
    return year.begins + (year.ends - year.begins) * month / kMonths;
}

}  // namespace

Profection ProfectionAt(std::int32_t startSign, const YearSpan& year, double moment) {
    if (startSign < 0 || startSign >= kSigns) {
        throw std::invalid_argument("a profection starts from a sign index 0 to 11");
    }
    // The negated form also refuses NaN.
    if (!(moment >= year.begins && moment < year.ends)) {
        throw std::invalid_argument("the moment lies outside the profection year");
    }
    // From start sign 9 at age 40: 40 % 12 = 4, and 13 % 12 = 1. Month index 5 of that year then
    // falls on sign 6.
    const std::int32_t yearSign = (startSign + year.age % kSigns) % kSigns;
    std::int32_t month = 0;
    while (month + 1 < kMonths && MonthStart(year, month + 1) <= moment) {
        ++month;
    }
    return {Profected(yearSign, year.begins, year.ends),
            Profected((yearSign + month) % kSigns, MonthStart(year, month),
                      MonthStart(year, month + 1)),
            month};
}

}  // namespace kalvero::timelords
