#include "timelords/stack_birth.h"

#include "chart/chart_lots.h"
#include "chart/zodiac_position.h"

namespace kalvero::timelords {

chart::LotRules LotRulesUnder(const periods::PeriodRules& rules, bool reverseAtNight) {
    return {reverseAtNight, rules.erosNecessity == periods::ErosNecessityRule::Valens
                                ? chart::ErosNecessityFormula::Valens
                                : chart::ErosNecessityFormula::Paulus};
}

StackBirth StackBirthOf(const chart::Chart& chart, const chart::ChartBodies& bodies,
                        double birthJulianDay, const periods::PeriodRules& rules,
                        bool reverseAtNight, bool looseBondMajor) {
    StackBirth birth;
    birth.birthJulianDay = birthJulianDay;
    birth.sect = chart.sect;
    birth.ascendantSign = chart::SignOfLongitude(chart.ascendant);
    const auto lots = chart::ChartLots(chart, bodies, LotRulesUnder(rules, reverseAtNight));
    for (std::size_t i = 0; i < lots.size(); ++i) {
        birth.lotSigns[i] = chart::SignOfLongitude(lots[i]);
    }
    std::int32_t& spirit = birth.lotSigns[static_cast<std::size_t>(chart::Lot::Spirit)];
    spirit = periods::SpiritReleaseSign(
        rules.spiritShift, spirit, birth.lotSigns[static_cast<std::size_t>(chart::Lot::Fortune)]);
    birth.looseBondMajor = looseBondMajor;
    birth.rules = rules;
    return birth;
}

}  // namespace kalvero::timelords
