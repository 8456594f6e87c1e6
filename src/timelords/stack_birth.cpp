/*
 * Translates a cast chart and the releasing rules into the StackBirth that the stack is computed
 * from. The two small functions map rule settings to the chart code's own types, and StackBirthOf
 * uses both when it places the lots. No later step needs the chart itself.
 */
#include "timelords/stack_birth.h"

#include "chart/chart_lots.h"
#include "chart/starting_sign.h"
#include "chart/zodiac_position.h"

namespace kalvero::timelords {

chart::LotRules LotRulesUnder(const periods::PeriodRules& rules, bool reverseAtNight) {
    // Any setting other than Valens selects the Paulus formula, so a new value of the rule would
    // silently land there.
    return {reverseAtNight, rules.erosNecessity == periods::ErosNecessityRule::Valens
                                ? chart::ErosNecessityFormula::Valens
                                : chart::ErosNecessityFormula::Paulus};
}

chart::SharedSignSpirit SharedSignSpiritOf(const periods::PeriodRules& rules) {
    return rules.spiritShift == periods::SpiritShiftRule::On ? chart::SharedSignSpirit::NextSign
                                                             : chart::SharedSignSpirit::OwnSign;
}

StackBirth StackBirthOf(const chart::Chart& chart, const chart::ChartBodies& bodies,
                        double birthJulianDay, const periods::PeriodRules& rules,
                        bool reverseAtNight, bool looseBondMajor) {
    StackBirth birth;
    birth.birthJulianDay = birthJulianDay;
    birth.sect = chart.sect;
    birth.ascendantSign = chart::SignOfLongitude(chart.ascendant);
    // All lots are computed before any starting sign is chosen, because Spirit's sign can depend
    // on where Fortune falls.
    const auto lots = chart::ChartLots(chart, bodies, LotRulesUnder(rules, reverseAtNight));
    for (const chart::Lot lot : chart::kAllLots) {
        // The lot's enum value is its slot in lotSigns, and readers of the array must index it the
        // same way.
        birth.lotSigns[static_cast<std::size_t>(lot)] = chart::StartingSignAmongLots(
            chart::StartFromLot(lot), 0, lots, SharedSignSpiritOf(rules));
    }
    birth.looseBondMajor = looseBondMajor;
    birth.rules = rules;
    return birth;
}

}  // namespace kalvero::timelords
