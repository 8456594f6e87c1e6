/*
 * Finds the firdaria ruling at a moment in two stages. The age in whole years picks the period
 * from a table chosen by sect and order, and the moment itself then picks the sub-period within
 * it. Period limits come from the LifeYears given by the caller, so they fall exactly on the
 * starts of years of life. The tables are constant and nothing is remembered between calls.
 */
#include "timelords/firdaria.h"

#include <array>
#include <stdexcept>

namespace kalvero::timelords {

namespace {

struct Ruling {
    Lord lord;
    std::int32_t years;
};
using Sequence = std::array<Ruling, 9>;

// Must equal the sum of the years in each sequence below (by day 10 + 8 + 13 + 9 + 11 + 12 + 7 + 3
// + 2 = 75); with a larger value, some ages would match no period.
constexpr std::int32_t kCycleYears = 75;
constexpr std::int32_t kSubPeriods = 7;

// The diurnal and nocturnal orders (al-Biruni, Book of Instruction in the Elements of the Art
// of Astrology, tr. Wright 1934, the firdaria).
constexpr Sequence kDay = {{{Lord::Sun, 10},
                            {Lord::Venus, 8},
                            {Lord::Mercury, 13},
                            {Lord::Moon, 9},
                            {Lord::Saturn, 11},
                            {Lord::Jupiter, 12},
                            {Lord::Mars, 7},
                            {Lord::NorthNode, 3},
                            {Lord::SouthNode, 2}}};
constexpr Sequence kNight = {{{Lord::Moon, 9},
                              {Lord::Saturn, 11},
                              {Lord::Jupiter, 12},
                              {Lord::Mars, 7},
                              {Lord::Sun, 10},
                              {Lord::Venus, 8},
                              {Lord::Mercury, 13},
                              {Lord::NorthNode, 3},
                              {Lord::SouthNode, 2}}};
// The nodes after Mars by night (Bonatti, Book of Astronomy, tr. Dykes 2007, tr. 10, after Abu
// Ma'shar).
constexpr Sequence kNightNodesAfterMars = {{{Lord::Moon, 9},
                                            {Lord::Saturn, 11},
                                            {Lord::Jupiter, 12},
                                            {Lord::Mars, 7},
                                            {Lord::NorthNode, 3},
                                            {Lord::SouthNode, 2},
                                            {Lord::Sun, 10},
                                            {Lord::Venus, 8},
                                            {Lord::Mercury, 13}}};

// By day the order makes no difference, because the two orders differ only by night.
const Sequence& SequenceOf(chart::Sect sect, FirdariaOrder order) {
    if (sect == chart::Sect::Day) {
        return kDay;
    }
    return order == FirdariaOrder::NodesLast ? kNight : kNightNodesAfterMars;
}

bool IsNode(Lord lord) {
    return lord == Lord::NorthNode || lord == Lord::SouthNode;
}

// Seven equal parts of the period, counted in days; the first ruled by the period's own lord.
FirdariaPeriod SubPeriodAt(const FirdariaPeriod& period, double moment) {
    // In a period of 3500 days each part lasts 500. A moment 1100 days in passes the boundaries at
    // 500 and 1000 but not 1500, so sub ends at 2, and a Sun period has moved on through Venus to
    // Mercury.
    const double length = (period.ends - period.begins) / kSubPeriods;
    const auto boundary = [&](std::int32_t sub) {
        // The last boundary is the period's own end, not a product, so rounding cannot leave a gap
        // or an overlap before the next period.
        return sub == kSubPeriods ? period.ends : period.begins + length * sub;
    };
    std::int32_t sub = 0;
    Lord lord = period.lord;
    // A moment exactly on a boundary belongs to the part that begins there. The first condition
    // stops at the seventh part, index 6.
    while (sub + 1 < kSubPeriods && boundary(sub + 1) <= moment) {
        ++sub;
        lord = NextInChaldeanOrder(lord);
    }
    return {lord, boundary(sub), boundary(sub + 1)};
}

}  // namespace

std::string_view FirdariaOrderSource(FirdariaOrder order) {
    return order == FirdariaOrder::NodesLast
               ? "al-Biruni, Book of Instruction, tr. Wright 1934: the nodes last by day and by "
                 "night"
               : "Bonatti, Book of Astronomy, tr. Dykes 2007, tr. 10, after Abu Ma'shar: by "
                 "night the nodes follow Mars";
}

Firdaria FirdariaAt(chart::Sect sect, FirdariaOrder order, const LifeYears& years,
                    const YearSpan& year, double moment) {
    // Written as a negated test so that a NaN moment is refused as well.
    if (!(moment >= year.begins && moment < year.ends)) {
        throw std::invalid_argument("the moment lies outside the year of life");
    }
    // At age 80 the cycle starts at 80 - 5 = 75, and by day the Sun's ten years then cover ages 75
    // to 84.
    const std::int32_t cycleStart = year.age - year.age % kCycleYears;
    std::int32_t periodStart = cycleStart;
    for (const Ruling& ruling : SequenceOf(sect, order)) {
        const std::int32_t periodEnd = periodStart + ruling.years;
        if (year.age < periodEnd) {
            const FirdariaPeriod period{ruling.lord, years.YearStart(periodStart),
                                        years.YearStart(periodEnd)};
            // Nodes must leave here: SubPeriodAt steps through the Chaldean order, which throws
            // for a node.
            if (IsNode(ruling.lord)) {
                return {period, std::nullopt};
            }
            return {period, SubPeriodAt(period, moment)};
        }
        periodStart = periodEnd;
    }
    // Reached only if a sequence adds up to less than the cycle.
    throw std::logic_error("the firdaria cover 75 years");
}

}  // namespace kalvero::timelords
