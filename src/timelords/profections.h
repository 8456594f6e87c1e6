#pragma once

#include <cstdint>

#include "timelords/life_years.h"
#include "timelords/lords.h"

namespace kalvero::timelords {

// Annual and monthly profections: from the sign of the starting point (the Ascendant or a lot)
// one sign forward for every year of life, and within each year one sign forward for every
// twelfth of it, starting from the year's sign. The lord of a year or a month is the domicile
// ruler of its sign.
// (C. Brennan, Hellenistic Astrology, Amor Fati 2017, ch. 17.)

struct ProfectedPeriod {
    std::int32_t sign = 0;  // sign index, 0 Aries ... 11 Pisces
    Lord lord = Lord::Mars;
    double begins = 0.0;  // local Julian day
    double ends = 0.0;    // local Julian day; the period runs up to, not including, it
};

struct Profection {
    ProfectedPeriod year;
    ProfectedPeriod month;
    std::int32_t monthIndex = 0;  // 0 for the first month of the year ... 11
};

// The profected year and month of a year of life at a moment within it. startSign is a sign
// index. Throws std::invalid_argument for a start sign outside 0 to 11, and for a moment
// outside the year.
Profection ProfectionAt(std::int32_t startSign, const YearSpan& year, double moment);

}  // namespace kalvero::timelords
