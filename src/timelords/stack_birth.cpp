#include "timelords/stack_birth.h"

#include "chart/chart_lots.h"
#include "chart/zodiac_position.h"

namespace kalvero::timelords {

StackBirth StackBirthOf(const chart::Chart& chart, const chart::ChartBodies& bodies,
                        double birthJulianDay, const chart::LotRules& rules, bool looseBondMajor) {
    StackBirth birth;
    birth.birthJulianDay = birthJulianDay;
    birth.sect = chart.sect;
    birth.ascendantSign = chart::SignOfLongitude(chart.ascendant);
    const auto lots = chart::ChartLots(chart, bodies, rules);
    for (std::size_t i = 0; i < lots.size(); ++i) {
        birth.lotSigns[i] = chart::SignOfLongitude(lots[i]);
    }
    birth.looseBondMajor = looseBondMajor;
    return birth;
}

}  // namespace kalvero::timelords
