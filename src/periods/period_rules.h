#pragma once

#include <cstdint>

namespace kalvero::periods {

// The rules of the technique on which practitioners differ, as one plain value. A default
// value holds the rules the listing has always followed; every function that takes the rules
// does exactly what it did before when given the default. The names, choices and source notes
// of the rules are in rule_choices.h.

// The length of a year and the years of Capricorn, at every level (the engine's period
// variant, see TChronocrator).
enum class YearRule {
    Days360Capricorn27,  // period variant 2
    Days360Capricorn30,  // period variant 1
    Days365Capricorn30,  // period variant 0: 365.25 days, levels 3 and 4 times 1.0145833
};

// Where a sequence of periods jumps to the sign opposite its first after its twelfth period.
// The jump among general periods is the listing's own switch ("Loose Bond In Major").
enum class LoosingRule {
    Levels2To4,  // sub-periods, level-3 and level-4 periods
    Level2Only,  // sub-periods only
    Never,
};

// Level-3 and level-4 periods of a drill-down that begin at or after the end of the sub-period
// as the general list shows it (where its general period cuts it off).
enum class PastParentRule {
    Grey,  // listed, and marked as beyond the sub-period
    Omit,  // left out: the drill-down stops at the sub-period's end
};

// The sign from which the angles and peaks of the periods are counted.
enum class PeaksFromRule {
    Fortune,      // the Lot of Fortune's, whatever lot is released
    ReleasedLot,  // the sign the periods are released from
};

// How the angle from the counting sign grades a peak.
enum class PeakGradeRule {
    TenthMajor,          // 10th major; 1st and 7th moderate; 4th minor
    FirstAndTenthMajor,  // 1st and 10th major; 7th moderate; 4th minor
    TenthOnly,           // 10th major; nothing else
    Angularity,          // angular major; succedent moderate; cadent minor
};

// The formulas of the Lots of Fortune and Spirit in a night chart.
enum class NightLotsRule {
    Reversed,    // by night Fortune takes the day formula of Spirit and Spirit that of Fortune
    DayFormula,  // the day formulas by night as well
};

// The clock on which a listing's dates and times are reckoned.
enum class ReckoningRule {
    LocalClock,     // the birth's local date and time as entered
    UniversalTime,  // the birth's universal date and time
};

// Spirit released from the sign after Fortune's when both lots fall in one sign.
enum class SpiritShiftRule { Off, On };

// The formulas of the Lots of Eros and Necessity, where the authors give two.
enum class ErosNecessityRule {
    Paulus,  // Eros from Spirit to Venus, Necessity from Mercury to Fortune
    Valens,  // Eros from Fortune to Spirit, Necessity from Spirit to Fortune
};

// When a year of life begins, for the profections and the firdaria.
enum class LifeYearRule {
    Birthday,     // on the anniversary of the birth date, at the birth's time of day
    SolarReturn,  // when the Sun comes back to its place at the birth
};

// Where the nodes' periods stand in the firdaria of a night birth.
enum class FirdariaRule {
    NodesLast,              // after the seven planets, by day and by night
    NodesAfterMarsByNight,  // by night right after Mars
};

struct PeriodRules {
    YearRule year = YearRule::Days360Capricorn27;
    LoosingRule loosing = LoosingRule::Levels2To4;
    PastParentRule pastParent = PastParentRule::Grey;
    PeaksFromRule peaksFrom = PeaksFromRule::Fortune;
    PeakGradeRule peakGrades = PeakGradeRule::TenthMajor;
    NightLotsRule nightLots = NightLotsRule::Reversed;
    ReckoningRule reckoning = ReckoningRule::LocalClock;
    SpiritShiftRule spiritShift = SpiritShiftRule::Off;
    ErosNecessityRule erosNecessity = ErosNecessityRule::Paulus;
    LifeYearRule lifeYears = LifeYearRule::Birthday;
    FirdariaRule firdaria = FirdariaRule::NodesLast;

    bool operator==(const PeriodRules&) const = default;
};

// The engine's period variant (TavT) of a year rule: 2, 1 or 0.
std::int32_t PeriodVariant(YearRule year);

// Whether a sequence of periods at `level` (2 sub-periods, 3, 4) looses its bond.
bool LoosesBondAt(LoosingRule loosing, int level);

// The sign the angles and peaks count from: Fortune's, or the released lot's (the listing's
// starting sign). Both are sign indexes 0 to 11.
int PeakCountingSign(PeaksFromRule peaksFrom, int fortuneSign, int releasedSign);

}  // namespace kalvero::periods
