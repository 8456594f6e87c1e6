/*
 * Maps each lot to a lower-case key and a display title, and finds the lot again from a key. Both
 * tables are read by the enum's numeric value, so their order must follow that of Lot. Lookup and
 * the printed list walk kAllLots and take their text from the same keys.
 */
#include "chart/lot_names.h"

#include <algorithm>
#include <cctype>

namespace kalvero::chart {

namespace {

constexpr std::array<std::string_view, kLotCount> kKeys = {"fortune",   "spirit",  "eros",
                                                           "necessity", "courage", "victory",
                                                           "nemesis",   "basis",   "exaltation"};
constexpr std::array<std::string_view, kLotCount> kTitles = {"Fortune",   "Spirit",  "Eros",
                                                             "Necessity", "Courage", "Victory",
                                                             "Nemesis",   "Basis",   "Exaltation"};

bool SameLetters(std::string_view text, std::string_view key) {
    // The sizes are compared first because std::equal runs over the length of text and would read
    // past a shorter key. Only text is lowered, so kKeys must stay lower-case.
    return text.size() == key.size() &&
           std::equal(text.begin(), text.end(), key.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

std::string_view LotKey(Lot lot) {
    return kKeys.at(static_cast<std::size_t>(lot));
}

std::string_view LotTitle(Lot lot) {
    return kTitles.at(static_cast<std::size_t>(lot));
}

std::optional<Lot> LotOfKey(std::string_view key) {
    for (const Lot lot : kAllLots) {
        if (SameLetters(key, LotKey(lot))) {
            return lot;
        }
    }
    return std::nullopt;
}

std::string LotKeyList() {
    std::string list;
    for (const Lot lot : kAllLots) {
        list += (list.empty() ? "" : ", ") + std::string(LotKey(lot));
    }
    return list;
}

}  // namespace kalvero::chart
