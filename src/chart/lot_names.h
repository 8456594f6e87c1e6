#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kalvero::chart {

// The lots a period can be released from: Fortune and Spirit, the other Hermetic lots, and
// Valens' Lots of Basis and of Exaltation.
enum class Lot { Fortune, Spirit, Eros, Necessity, Courage, Victory, Nemesis, Basis, Exaltation };

inline constexpr std::size_t kLotCount = 9;

// Every lot, in the order above.
inline constexpr std::array<Lot, kLotCount> kAllLots = {
    Lot::Fortune, Lot::Spirit,  Lot::Eros,  Lot::Necessity, Lot::Courage,
    Lot::Victory, Lot::Nemesis, Lot::Basis, Lot::Exaltation};

// The name the command line and the births file use: "fortune", "spirit", "eros",
// "necessity", "courage", "victory", "nemesis", "basis", "exaltation".
std::string_view LotKey(Lot lot);

// The name shown to the user: "Fortune", "Spirit", "Eros", ... "Exaltation".
std::string_view LotTitle(Lot lot);

// The lot of a key, in any letter case; nothing for any other text.
std::optional<Lot> LotOfKey(std::string_view key);

// "fortune, spirit, eros, ..., exaltation", for messages that list the known lots.
std::string LotKeyList();

}  // namespace kalvero::chart
