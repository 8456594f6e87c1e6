#pragma once

#include <cstdint>

#include "chart/ephemeris.h"
#include "timelords/life_years.h"

namespace kalvero::timelords {

// Each year of life begins at the exact solar return: the moment the Sun comes back to its
// longitude at the birth, within a few days of the birthday. The moments are given on the
// listing's time base: universal time shifted by the birth's own offset from it (so the first
// year begins at the birth as entered). The ephemeris must outlive the object.
class SolarReturnYears final : public LifeYears {
  public:
    // birthUniversal and birthLocal: the birth as a universal-time and as a local Julian day.
    // Throws chart::EEphemerisRange for a birth outside the ephemeris.
    SolarReturnYears(const chart::Ephemeris& ephemeris, double birthUniversal, double birthLocal);
    // Throws chart::EEphemerisRange for a return outside the ephemeris.
    double YearStart(std::int32_t age) const override;

  private:
    const chart::Ephemeris& ephemeris_;
    double birthUniversal_;
    double offset_;    // local minus universal, days
    double natalSun_;  // degrees
};

}  // namespace kalvero::timelords
