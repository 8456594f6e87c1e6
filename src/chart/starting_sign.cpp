#include "chart/starting_sign.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "chart/zodiac_position.h"
#include "zodiac/sign_index.h"

namespace kalvero::chart {

namespace {

constexpr std::array<std::pair<StartFrom, std::string_view>, 3> kTexts = {{
    {StartFrom::Hand, "hand"},
    {StartFrom::Fortune, "fortune"},
    {StartFrom::Spirit, "spirit"},
}};

double LotLongitude(StartFrom lot, const Lots& lots) {
    switch (lot) {
        case StartFrom::Fortune:
            return lots.fortune;
        case StartFrom::Spirit:
            return lots.spirit;
        case StartFrom::Hand:
            break;
    }
    throw std::invalid_argument("choosing a sign by hand names no lot");
}

}  // namespace

std::string_view StartFromText(StartFrom startFrom) {
    for (const auto& [value, text] : kTexts) {
        if (value == startFrom) {
            return text;
        }
    }
    return "";
}

std::optional<StartFrom> ParseStartFrom(std::string_view text) {
    for (const auto& [value, name] : kTexts) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

bool NeedsChart(StartFrom startFrom) {
    return startFrom != StartFrom::Hand;
}

int StartingSign(StartFrom startFrom, int handSign, const Chart* birthChart,
                 SharedSignSpirit sharedSign) {
    if (!NeedsChart(startFrom)) {
        if (!zodiac::IsSignIndex(handSign)) {
            throw std::invalid_argument("a starting sign is a sign index 0 to 11, not " +
                                        std::to_string(handSign));
        }
        return handSign;
    }
    if (birthChart == nullptr) {
        throw std::invalid_argument("the lot of a starting sign needs the birth chart");
    }
    const int sign = SignOfLongitude(LotLongitude(startFrom, birthChart->lots));
    const bool shared =
        startFrom == StartFrom::Spirit && sign == SignOfLongitude(birthChart->lots.fortune);
    return shared && sharedSign == SharedSignSpirit::NextSign ? (sign + 1) % zodiac::kSignCount
                                                              : sign;
}

}  // namespace kalvero::chart
