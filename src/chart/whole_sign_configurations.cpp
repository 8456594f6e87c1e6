/*
 * Finds the aspect of two signs from the shorter way between them in whole signs, and gives each
 * aspect its English name.
 */
#include "chart/whole_sign_configurations.h"

#include <algorithm>
#include <array>

#include "chart/whole_sign_houses.h"

namespace kalvero::chart {

namespace {

constexpr std::int32_t kSigns = 12;

}  // namespace

// The aspects by whole sign (Ptolemy, Tetrabiblos, trans. Robbins, Loeb 1940, I.13).
SignAspect AspectBetweenSigns(std::int32_t from, std::int32_t to) {
    constexpr std::array<SignAspect, 7> kBySignsApart = {
        SignAspect::Conjunction, SignAspect::Aversion, SignAspect::Sextile,   SignAspect::Square,
        SignAspect::Trine,       SignAspect::Aversion, SignAspect::Opposition};
    // The place runs from 1 to 12, so this is 0 to 11, and the shorter way is at most 6, the
    // table's last index. From sign 1 to sign 10 it is 9, then min(9, 3) = 3: square.
    const std::int32_t apart = PlaceCountedFrom(to, from) - 1;
    return kBySignsApart[static_cast<std::size_t>(std::min(apart, kSigns - apart))];
}

const char* SignAspectName(SignAspect aspect) {
    switch (aspect) {
        case SignAspect::Conjunction:
            return "conjunction";
        case SignAspect::Sextile:
            return "sextile";
        case SignAspect::Square:
            return "square";
        case SignAspect::Trine:
            return "trine";
        case SignAspect::Opposition:
            return "opposition";
        case SignAspect::Aversion:
            break;
    }
    return "aversion";
}

}  // namespace kalvero::chart
