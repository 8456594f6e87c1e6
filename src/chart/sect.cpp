#include "chart/sect.h"

namespace kalvero::chart {

// The sect of the chart: the Sun above or below the horizon (Brennan, Hellenistic Astrology,
// 2017, ch. 8).
Sect SectFromSunAltitude(double altitude) {
    return altitude > 0.0 ? Sect::Day : Sect::Night;
}

const char* SectName(Sect sect) {
    return sect == Sect::Day ? "day" : "night";
}

}  // namespace kalvero::chart
