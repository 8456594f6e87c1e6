/*
 * Builds a whole-sign reading in two stages: values of the chart as a whole, then one condition
 * per planet derived from them. ReadChart hands its partly filled reading to ConditionIn, which
 * takes the rising and Fortune signs from it. ConditionOf then looks a planet up by the same index
 * that ReadChart stored it under.
 */
#include "chart/chart_reading.h"

#include "chart/whole_sign_houses.h"
#include "chart/zodiac_position.h"

namespace kalvero::chart {

namespace {

PlanetCondition ConditionIn(const Chart& chart, const ChartBodies& bodies,
                            const ChartReading& reading, Planet planet) {
    PlanetCondition condition;
    condition.place = PlaceOf(bodies.planets, planet);
    condition.planet = planet;
    condition.house = PlaceCountedFrom(condition.place.sign, reading.risingSign);
    condition.fromFortune = PlaceCountedFrom(condition.place.sign, reading.fortuneSign);
    condition.dignities = DignitiesOf(planet, condition.place.longitude, chart.sect);
    // The steps from here build on each other: the planet's sect and its side of the horizon must
    // be set before the hemisphere test reads both.
    condition.sect = SectOfPlanet(planet, condition.place.longitude, chart.sun);
    condition.ofChartSect = condition.sect == chart.sect;
    condition.aboveHorizon = AboveHorizon(condition.place.longitude, chart.ascendant);
    condition.inSectHemisphere =
        InSectHemisphere(condition.sect, condition.aboveHorizon, chart.sect);
    condition.role = RoleOf(planet, chart.sect);
    return condition;
}

}  // namespace

ChartReading ReadChart(const Chart& chart, const ChartBodies& bodies) {
    ChartReading reading;
    reading.sect = chart.sect;
    reading.risingSign = SignOfLongitude(chart.ascendant);
    reading.fortuneSign = chart.fortuneSign;
    for (int house = 1; house <= 12; ++house) {
        reading.houseSigns[static_cast<std::size_t>(house - 1)] =
            SignOfHouse(house, reading.risingSign);
    }
    reading.roles = RolesOfSect(chart.sect);
    // This loop has to come after risingSign and fortuneSign are set; before that both are 0, and
    // houses would be counted from sign 0.
    for (const Planet planet : kPlanets) {
        reading.planets[static_cast<std::size_t>(planet)] =
            ConditionIn(chart, bodies, reading, planet);
    }
    return reading;
}

// The reference points into the reading, so it must not outlive it; binding it to the result of a
// temporary ReadChart call would dangle.
const PlanetCondition& ConditionOf(const ChartReading& reading, Planet planet) {
    return reading.planets[static_cast<std::size_t>(planet)];
}

}  // namespace kalvero::chart
