#pragma once

#include <cstdint>

#include "periods/birth_moment.h"

namespace kalvero::timelords {

// The years of a life as the annual time lords count them: year `age` (0 from the birth) runs
// from YearStart(age) up to, not including, YearStart(age + 1). Moments are local Julian days
// on the listing's time base (the birth as entered, without time zone).
class LifeYears {
  public:
    virtual ~LifeYears() = default;
    virtual double YearStart(std::int32_t age) const = 0;
};

// Each year begins on the anniversary of the birth date at the birth's time of day, in the
// calendar in force that year. A birthday that a year does not have falls on the next day it
// has: 29 February on 1 March in a common year, 5 to 14 October on 15 October in 1582.
class BirthdayYears final : public LifeYears {
  public:
    // timeOfDay is the fraction of the day, 0 <= timeOfDay < 1.
    BirthdayYears(const periods::BirthDate& birth, double timeOfDay)
        : birth_(birth), timeOfDay_(timeOfDay) {}
    double YearStart(std::int32_t age) const override;

  private:
    periods::BirthDate birth_;
    double timeOfDay_;
};

// One year of a life.
struct YearSpan {
    std::int32_t age = 0;
    double begins = 0.0;
    double ends = 0.0;
};

// The year containing the moment. `birth` is YearStart(0). Throws periods::EMomentOutOfRange
// for a moment before the birth, beyond the supported years or that is no number.
YearSpan YearAt(const LifeYears& years, double birth, double moment);

// The year of the given age.
YearSpan YearOfAge(const LifeYears& years, std::int32_t age);

}  // namespace kalvero::timelords
