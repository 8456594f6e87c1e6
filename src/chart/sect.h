#pragma once

namespace kalvero::chart {

// A day chart has the Sun above the horizon, a night chart below it.
enum class Sect { Day, Night };

// Day when the true altitude of the Sun's centre (degrees, without refraction) is above 0.
Sect SectFromSunAltitude(double altitude);

// "day" or "night".
const char* SectName(Sect sect);

}  // namespace kalvero::chart
