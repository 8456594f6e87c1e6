#pragma once

#include <optional>
#include <string_view>

#include "chart/chart.h"

namespace kalvero::chart {

// Where the starting sign of a listing comes from: turned by hand, or the sign of a lot in the
// birth chart. A further lot is one more value here, its text in StartFromText and its
// longitude in LotLongitude (starting_sign.cpp).
enum class StartFrom { Hand, Fortune, Spirit };

// "hand", "fortune", "spirit"; the texts of the births file, the command line and the exports.
std::string_view StartFromText(StartFrom startFrom);
std::optional<StartFrom> ParseStartFrom(std::string_view text);

// Whether the choice needs a cast chart (every lot does).
bool NeedsChart(StartFrom startFrom);

// Where Spirit is released from when it falls in Fortune's sign: its own sign, or the sign after.
enum class SharedSignSpirit { OwnSign, NextSign };

// The starting sign of a listing: `handSign` (a sign index) when chosen by hand, else the sign
// of the chosen lot in `birthChart` (Spirit's moved on as `sharedSign` says). Throws
// std::invalid_argument for a lot without a chart (nullptr) and for a hand sign that is no sign
// index.
int StartingSign(StartFrom startFrom, int handSign, const Chart* birthChart,
                 SharedSignSpirit sharedSign = SharedSignSpirit::OwnSign);

}  // namespace kalvero::chart
