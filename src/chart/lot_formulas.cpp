#include "chart/lot_formulas.h"

#include "chart/lots.h"

namespace kalvero::chart {

namespace {

// The exaltations of the Sun (19° Aries) and the Moon (3° Taurus), degrees of longitude.
constexpr long double kSunExaltation = 19.0L;
constexpr long double kMoonExaltation = 33.0L;
constexpr long double kHalfCircle = 180.0L;

// The Ascendant plus the distance from `from` to `to`, taken the other way round when reversed.
double FromTo(double ascendant, double from, double to, bool reversed) {
    const long double distance = static_cast<long double>(to) - from;
    return Normalized360(ascendant + (reversed ? -distance : distance));
}

}  // namespace

std::string_view ErosNecessitySource(ErosNecessityFormula formula) {
    return formula == ErosNecessityFormula::Paulus
               ? "Paulus Alexandrinus, Introduction, ch. 23: Eros from Spirit to Venus, "
                 "Necessity from Mercury to Fortune"
               : "Vettius Valens, Anthology, tr. Riley, IV.25: Eros from Fortune to Spirit, "
                 "Necessity from Spirit to Fortune";
}

std::array<double, kLotCount> ComputeAllLots(const LotPoints& points, Sect sect,
                                             const LotRules& rules) {
    const bool reversed = sect == Sect::Night && rules.reverseAtNight;
    const Lots lots =
        ComputeLots(points.ascendant, points.sun, points.moon, sect, rules.reverseAtNight);
    const double asc = points.ascendant;
    const double fortune = lots.fortune;
    const double spirit = lots.spirit;
    std::array<double, kLotCount> result{};
    const auto set = [&](Lot lot, double longitude) {
        result[static_cast<std::size_t>(lot)] = longitude;
    };
    set(Lot::Fortune, fortune);
    set(Lot::Spirit, spirit);
    // The Hermetic lots (Paulus Alexandrinus, Introduction, tr. Greenbaum 2001, ch. 23).
    if (rules.erosNecessity == ErosNecessityFormula::Paulus) {
        set(Lot::Eros, FromTo(asc, spirit, points.venus, reversed));
        set(Lot::Necessity, FromTo(asc, points.mercury, fortune, reversed));
    } else {
        // Vettius Valens, Anthology, tr. Riley, IV.25.
        set(Lot::Eros, FromTo(asc, fortune, spirit, reversed));
        set(Lot::Necessity, FromTo(asc, spirit, fortune, reversed));
    }
    set(Lot::Courage, FromTo(asc, points.mars, fortune, reversed));
    set(Lot::Victory, FromTo(asc, spirit, points.jupiter, reversed));
    set(Lot::Nemesis, FromTo(asc, points.saturn, fortune, reversed));
    // Basis: the shorter of the distances between Fortune and Spirit, from the Ascendant
    // (Valens, Anthology, tr. Riley, book II, as Brennan, Hellenistic Astrology, ch. 16).
    const long double apart = Normalized360(static_cast<long double>(spirit) - fortune);
    set(Lot::Basis, Normalized360(asc + (apart <= kHalfCircle ? apart : 360.0L - apart)));
    // Exaltation: by day from the Sun to its exaltation, by night from the Moon to its own
    // (Valens, Anthology, tr. Riley, book II, as Brennan, Hellenistic Astrology, ch. 16).
    set(Lot::Exaltation, reversed ? Normalized360(asc + kMoonExaltation - points.moon)
                                  : Normalized360(asc + kSunExaltation - points.sun));
    return result;
}

}  // namespace kalvero::chart
