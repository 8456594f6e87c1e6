#pragma once

#include <cstdint>
#include <vector>

#include "chart/chart_reading.h"
#include "chart/whole_sign_configurations.h"
#include "periods/period_row.h"

namespace kalvero::chart {

// A planet and how its sign looks at a period's sign.
struct PlanetAspect {
    Planet planet = Planet::Sun;
    SignAspect aspect = SignAspect::Aversion;
};

// The ruler of a period's sign and where it stands.
struct RulerNotes {
    Planet planet = Planet::Sun;
    std::int32_t sign = 0;  // the ruler's own sign, 0 Aries to 11 Pisces
    int house = 1;
    int fromFortune = 1;
    std::vector<Dignity> dignities;
    bool ofChartSect = false;
    SignAspect toPeriodSign = SignAspect::Conjunction;  // how the ruler looks at its sign
};

// What colours a period released to a sign: the planets in the sign, the planets square and
// opposite it and the others that look at it (sextile and trine), the sign's ruler, and how
// the benefic and the malefic of the sect stand to the sign (conjunction: in the sign;
// aversion: not looking at it). Planets are listed in the Planet order.
struct PeriodNotes {
    std::int32_t sign = 0;  // 0 Aries to 11 Pisces
    std::vector<Planet> inSign;
    std::vector<Planet> square;
    std::vector<Planet> opposite;
    std::vector<PlanetAspect> otherAspects;
    RulerNotes ruler;
    PlanetAspect beneficOfSect;
    PlanetAspect maleficOfSect;
};

// The notes of a period's sign number (taken modulo 12).
PeriodNotes NotesOfSign(const ChartReading& reading, std::int32_t signNumber);

// The notes of each period row, in the order of the rows: levels 1 and 2 of a listing or
// levels 3 and 4 of an opened period alike.
std::vector<PeriodNotes> NotesOfPeriods(const ChartReading& reading,
                                        const std::vector<periods::PeriodRow>& rows);

// Whether the benefic or malefic noted looks at the sign or stands in it.
bool IsPresent(const PlanetAspect& sectPlanet);

}  // namespace kalvero::chart
