/*
 * Computes period lengths at four levels from one table of years per sign, and steps a sign number
 * to its opposite. A variant supplies the days in a year, Capricorn's years and a factor; the
 * table supplies the rest. Levels 1 and 2 leave their result in fields that a second call reads,
 * while levels 3 and 4 return theirs directly and change nothing.
 */
#include "periods/chronocrator.h"

#include <array>
#include <limits>
#include <optional>

#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::periods {

namespace {

// Years of each sign's general period, the minor years of the sign's ruler: Vettius Valens,
// Anthologies, book IV. Capricorn's entry is replaced by the variant's years.
constexpr std::array<long double, zodiac::kSignCount> kYearsOfSign = {15, 8,  20, 25, 19, 20,
                                                                      8,  15, 12, 30, 30, 12};

struct Variant {
    long double daysInYear;
    long double capricornYears;
    long double factor;  // on levels 3 and 4
};

Variant VariantOf(std::int32_t TavT) {
    // The factor is the double nearest 1.0145833, widened; not 365.25 / 360.
    constexpr double kLevel34Factor = 1.0145833;
    switch (TavT) {
        case 0:
            return {365.25L, 30.0L, static_cast<long double>(kLevel34Factor)};
        case 1:
            return {360.0L, 30.0L, 1.0L};
        default:
            return {360.0L, 27.0L, 1.0L};
    }
}

long double YearsOf(int index, const Variant& variant) {
    return index == zodiac::kCapricorn ? variant.capricornYears
                                       : kYearsOfSign[static_cast<std::size_t>(index)];
}

}  // namespace

void TChronocrator::LooseBond(std::int32_t LoosefromSign) {
    constexpr std::int32_t kStep = 6;
    // The limit is tested before adding because signed overflow is undefined. For example, 12
    // becomes 18, while 2147483642 becomes 2147483636, which has the same remainder by 12 as the
    // sum that would not fit.
    const bool fits = LoosefromSign <= std::numeric_limits<std::int32_t>::max() - kStep;
    CurrentSign = fits ? LoosefromSign + kStep : LoosefromSign - kStep;
}

void TChronocrator::GetPlanetPeriod(std::int32_t PLevel, std::int32_t TavT, std::int32_t Sign) {
    const Variant variant = VariantOf(TavT);
    DaysInYear = static_cast<double>(variant.daysInYear);
    const long double divisor = PLevel == 2 ? 12.0L : static_cast<long double>(PLevel);
    const std::optional<int> index = zodiac::SignIndexOfNumber(Sign);
    // On this return DaysInPeriod still holds the length from an earlier call, though DaysInYear
    // is already new. The divisor test also keeps level 0 from dividing by zero.
    if (!index || divisor < 1.0L) {
        return;
    }
    // With variant 0, Aries gives 15 x 365.25 = 5478.75 days at level 1 and a twelfth of that,
    // 456.5625, at level 2.
    DaysInPeriod = static_cast<double>(YearsOf(*index, variant) * variant.daysInYear / divisor);
}

double TChronocrator::GetLevel3Period(std::int32_t TavT, std::int32_t Sign) const {
    constexpr long double kDaysPerYear = 2.5L;
    const Variant variant = VariantOf(TavT);
    const std::optional<int> index = zodiac::SignIndexOfNumber(Sign);
    if (!index) {
        return 0.0;
    }
    // With variant 0 the twelve signs together take 214 x 2.5 x 1.0145833, about 543 days. An
    // Aquarius sub-period lasts 913.125, so its level-3 sequence runs past the twelfth sign.
    return static_cast<double>(variant.factor * (YearsOf(*index, variant) * kDaysPerYear));
}

double TChronocrator::GetLevel4Period(std::int32_t TavT, std::int32_t Sign) const {
    constexpr long double kHoursPerYear = 5.0L;
    constexpr long double kHoursPerDay = 24.0L;
    const Variant variant = VariantOf(TavT);
    const std::optional<int> index = zodiac::SignIndexOfNumber(Sign);
    if (!index) {
        return 0.0;
    }
    const long double hours = YearsOf(*index, variant) * kHoursPerYear;
    // Aries has 15 x 5 = 75 hours, or 3.125 days, before the factor.
    return static_cast<double>(variant.factor * (hours / kHoursPerDay));
}

std::string TChronocrator::ReturnSignText(std::int32_t Sign) const {
    const std::optional<int> index = zodiac::SignIndexOfNumber(Sign);
    return index ? std::string(zodiac::LongSignName(*index)) : std::string();
}

std::string TChronocrator::ReturnShortSignText(std::int32_t Sign) const {
    const std::optional<int> index = zodiac::SignIndexOfNumber(Sign);
    return index ? std::string(zodiac::ShortSignName(*index)) : std::string();
}

std::int32_t TChronocrator::GetStartSign(const std::string& Sign) const {
    return zodiac::SignIndexOfLongName(Sign).value_or(zodiac::kPisces);
}

}  // namespace kalvero::periods
