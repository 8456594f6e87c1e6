/*
 * Chooses the sign to start from, either one set by hand or the sign of a lot. The choice converts
 * to and from its text key, and both directions use the same lot keys. StartingSign takes Fortune
 * and Spirit from a birth chart and passes them to StartingSignAmongLots, which makes the
 * decision; callers with all lot longitudes can use that directly.
 */
#include "chart/starting_sign.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "chart/zodiac_position.h"
#include "zodiac/sign_index.h"

namespace kalvero::chart {

namespace {

constexpr std::string_view kHandText = "hand";

std::size_t LotIndex(Lot lot) {
    return static_cast<std::size_t>(lot);
}

}  // namespace

std::string_view StartFromText(StartFrom startFrom) {
    const std::optional<Lot> lot = LotOf(startFrom);
    return lot ? LotKey(*lot) : kHandText;
}

// The text must equal a key exactly; nothing is trimmed or changed in case.
std::optional<StartFrom> ParseStartFrom(std::string_view text) {
    if (text == kHandText) {
        return StartFrom::Hand;
    }
    for (const Lot lot : kAllLots) {
        if (LotKey(lot) == text) {
            return StartFromLot(lot);
        }
    }
    return std::nullopt;
}

std::vector<std::string> StartFromTexts() {
    std::vector<std::string> texts{std::string(kHandText)};
    for (const Lot lot : kAllLots) {
        texts.emplace_back(LotKey(lot));
    }
    return texts;
}

std::string StartLotList() {
    return LotKeyList();
}

bool NeedsChart(StartFrom startFrom) {
    return startFrom != StartFrom::Hand;
}

std::optional<Lot> LotOf(StartFrom startFrom) {
    if (startFrom == StartFrom::Hand) {
        return std::nullopt;
    }
    // StartFrom has Hand first and then the lots in the order of kAllLots, so a lot's index is its
    // value less one. StartFromLot is the inverse, and a new lot must keep both enums and the
    // array in step.
    return kAllLots[static_cast<std::size_t>(startFrom) - 1];
}

StartFrom StartFromLot(Lot lot) {
    return static_cast<StartFrom>(LotIndex(lot) + 1);
}

int StartingSignAmongLots(StartFrom startFrom, int handSign, const LotLongitudes& lots,
                          SharedSignSpirit sharedSign) {
    const std::optional<Lot> lot = LotOf(startFrom);
    if (!lot) {
        // The hand sign is checked only when it is used; with a lot as the start its value is
        // ignored.
        if (!zodiac::IsSignIndex(handSign)) {
            throw std::invalid_argument("a starting sign is a sign index 0 to 11, not " +
                                        std::to_string(handSign));
        }
        return handSign;
    }
    const int sign = SignOfLongitude(lots[LotIndex(*lot)]);
    // Only Spirit can be moved, and only when Fortune stands in the same sign. The degrees within
    // the sign play no part.
    const bool shared =
        *lot == Lot::Spirit && sign == SignOfLongitude(lots[LotIndex(Lot::Fortune)]);
    // The remainder wraps the zodiac: a shared sign 11 (Pisces) moves on to 0 (Aries).
    return shared && sharedSign == SharedSignSpirit::NextSign ? (sign + 1) % zodiac::kSignCount
                                                              : sign;
}

int StartingSign(StartFrom startFrom, int handSign, const Chart* birthChart,
                 SharedSignSpirit sharedSign) {
    LotLongitudes lots{};
    // A start by hand skips this block, so it may come with a null chart.
    if (NeedsChart(startFrom)) {
        if (birthChart == nullptr) {
            throw std::invalid_argument("the lot of a starting sign needs the birth chart");
        }
        // Only these two lots are filled in below. Another lot would keep its initial 0.0 and pass
        // for a real longitude in Aries, so it is refused.
        if (startFrom != StartFrom::Fortune && startFrom != StartFrom::Spirit) {
            throw std::invalid_argument("the Lot of " + std::string(LotTitle(*LotOf(startFrom))) +
                                        " needs the chart's planets");
        }
        lots[LotIndex(Lot::Fortune)] = birthChart->lots.fortune;
        lots[LotIndex(Lot::Spirit)] = birthChart->lots.spirit;
    }
    return StartingSignAmongLots(startFrom, handSign, lots, sharedSign);
}

}  // namespace kalvero::chart
