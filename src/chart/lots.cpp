#include "chart/lots.h"

#include <cmath>

namespace kalvero::chart {

double Normalized360(long double degrees) {
    long double reduced = std::fmod(degrees, 360.0L);
    if (reduced < 0.0L) {
        reduced += 360.0L;
    }
    const auto result = static_cast<double>(reduced);
    return result >= 360.0 ? 0.0 : result;
}

// The Lots of Fortune and Spirit, reversed by night (Brennan, Hellenistic Astrology, 2017,
// ch. 16; Paulus Alexandrinus, Introduction, ch. 23).
Lots ComputeLots(double ascendant, double sun, double moon, Sect sect, bool reverseAtNight) {
    const long double moonFromSun = static_cast<long double>(moon) - sun;
    const long double byDayFortune = ascendant + moonFromSun;
    const long double byDaySpirit = ascendant - moonFromSun;
    if (sect == Sect::Night && reverseAtNight) {
        return {Normalized360(byDaySpirit), Normalized360(byDayFortune)};
    }
    return {Normalized360(byDayFortune), Normalized360(byDaySpirit)};
}

}  // namespace kalvero::chart
