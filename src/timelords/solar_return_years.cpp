#include "timelords/solar_return_years.h"

#include <cmath>

#include "chart/body_motion.h"

namespace kalvero::timelords {

namespace {

// The mean tropical year, days: the first guess of each return.
constexpr double kTropicalYear = 365.242189;
// Newton's steps on the Sun's longitude; each step gains more than three digits.
constexpr int kMostSteps = 8;
constexpr double kCloseEnough = 1e-9;  // days, about 0.1 ms

// The signed difference a - b of two longitudes, -180 to 180 degrees.
double AngleBetween(double a, double b) {
    double difference = std::fmod(a - b, 360.0);
    if (difference > 180.0) {
        difference -= 360.0;
    } else if (difference <= -180.0) {
        difference += 360.0;
    }
    return difference;
}

}  // namespace

SolarReturnYears::SolarReturnYears(const chart::Ephemeris& ephemeris, double birthUniversal,
                                   double birthLocal)
    : ephemeris_(ephemeris),
      birthUniversal_(birthUniversal),
      offset_(birthLocal - birthUniversal),
      natalSun_(chart::MotionOf(ephemeris, chart::Body::Sun, birthUniversal).longitude) {}

double SolarReturnYears::YearStart(std::int32_t age) const {
    if (age == 0) {
        return birthUniversal_ + offset_;
    }
    double moment = birthUniversal_ + age * kTropicalYear;
    for (int step = 0; step < kMostSteps; ++step) {
        const chart::BodyMotion sun = chart::MotionOf(ephemeris_, chart::Body::Sun, moment);
        const double correction = AngleBetween(natalSun_, sun.longitude) / sun.speed;
        moment += correction;
        if (std::fabs(correction) < kCloseEnough) {
            break;
        }
    }
    return moment + offset_;
}

}  // namespace kalvero::timelords
