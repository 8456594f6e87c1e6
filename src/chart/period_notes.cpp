/*
 * Derives from a chart reading how its planets stand to the sign of a period. NotesOfSign reduces
 * the sign number, sorts the planets into lists by aspect, then adds the sign's ruler and the two
 * sect planets; NotesOfPeriods repeats this for each row. The reading is only read, so equal signs
 * get equal notes.
 */
#include "chart/period_notes.h"

#include "chart/whole_sign_houses.h"

namespace kalvero::chart {

namespace {

PlanetAspect AspectToSign(const ChartReading& reading, Planet planet, std::int32_t sign) {
    return {planet, AspectBetweenSigns(ConditionOf(reading, planet).place.sign, sign)};
}

RulerNotes RulerOf(const ChartReading& reading, std::int32_t sign) {
    // The ruler is the domicile lord of the period's sign, but the sign, house and dignities
    // copied below describe where that planet itself stands in the chart.
    const PlanetCondition& ruler = ConditionOf(reading, DomicileLord(sign));
    RulerNotes notes;
    notes.planet = ruler.planet;
    notes.sign = ruler.place.sign;
    notes.house = ruler.house;
    notes.fromFortune = ruler.fromFortune;
    notes.dignities = ruler.dignities;
    notes.ofChartSect = ruler.ofChartSect;
    notes.toPeriodSign = AspectBetweenSigns(ruler.place.sign, sign);
    return notes;
}

}  // namespace

PeriodNotes NotesOfSign(const ChartReading& reading, std::int32_t signNumber) {
    PeriodNotes notes;
    // Places count from 1, so the place from sign 0 less 1 is the index from 0: number 14 gives
    // place 3 and sign 2.
    notes.sign = PlaceCountedFrom(signNumber, 0) - 1;
    for (const Planet planet : kPlanets) {
        const PlanetAspect aspect = AspectToSign(reading, planet, notes.sign);
        switch (aspect.aspect) {
            case SignAspect::Conjunction:
                notes.inSign.push_back(planet);
                break;
            case SignAspect::Square:
                notes.square.push_back(planet);
                break;
            case SignAspect::Opposition:
                notes.opposite.push_back(planet);
                break;
            case SignAspect::Sextile:
            case SignAspect::Trine:
                // This list mixes two aspects, so the aspect is kept with the planet; the lists
                // above imply theirs.
                notes.otherAspects.push_back(aspect);
                break;
            // A planet in aversion enters no list, though it can still appear below as ruler or
            // sect planet.
            case SignAspect::Aversion:
                break;
        }
    }
    notes.ruler = RulerOf(reading, notes.sign);
    notes.beneficOfSect = AspectToSign(reading, reading.roles.beneficOfSect, notes.sign);
    notes.maleficOfSect = AspectToSign(reading, reading.roles.maleficOfSect, notes.sign);
    return notes;
}

std::vector<PeriodNotes> NotesOfPeriods(const ChartReading& reading,
                                        const std::vector<periods::PeriodRow>& rows) {
    std::vector<PeriodNotes> notes;
    notes.reserve(rows.size());
    for (const periods::PeriodRow& row : rows) {
        notes.push_back(NotesOfSign(reading, row.sign));
    }
    return notes;
}

bool IsPresent(const PlanetAspect& sectPlanet) {
    return sectPlanet.aspect != SignAspect::Aversion;
}

}  // namespace kalvero::chart
