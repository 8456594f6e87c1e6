#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "chart/lot_names.h"

namespace kalvero::chart {

// Where the starting sign of a listing comes from: turned by hand, or the sign of a lot in the
// birth chart (the lots of lot_names.h, in their order).
enum class StartFrom {
    Hand,
    Fortune,
    Spirit,
    Eros,
    Necessity,
    Courage,
    Victory,
    Nemesis,
    Basis,
    Exaltation
};

// "hand" and the lots' keys ("fortune", "spirit", "eros", ...); the texts of the births file,
// the command line and the exports. ParseStartFrom reads them exactly.
std::string_view StartFromText(StartFrom startFrom);
std::optional<StartFrom> ParseStartFrom(std::string_view text);
// Every text StartFromText gives, "hand" first.
std::vector<std::string> StartFromTexts();
// The lots a birth may start from, as a message lists them: "fortune, spirit, eros, ...".
std::string StartLotList();

// Whether the choice needs a cast chart (every lot does), and the lot it names.
bool NeedsChart(StartFrom startFrom);
std::optional<Lot> LotOf(StartFrom startFrom);
StartFrom StartFromLot(Lot lot);

// Where Spirit is released from when it falls in Fortune's sign: its own sign, or the sign after.
enum class SharedSignSpirit { OwnSign, NextSign };

// Every lot's longitude in a chart, by Lot (ChartLots).
using LotLongitudes = std::array<double, kLotCount>;

// The starting sign of a listing: `handSign` (a sign index) when chosen by hand, else the sign
// of the chosen lot among `lots` (Spirit's moved on as `sharedSign` says). Throws
// std::invalid_argument for a hand sign that is no sign index.
int StartingSignAmongLots(StartFrom startFrom, int handSign, const LotLongitudes& lots,
                          SharedSignSpirit sharedSign = SharedSignSpirit::OwnSign);

// The same from a cast chart's own lots, Fortune and Spirit. Throws std::invalid_argument for a
// lot without a chart (nullptr), for another lot (it needs the chart's planets: see
// StartingSignAmongLots) and for a hand sign that is no sign index.
int StartingSign(StartFrom startFrom, int handSign, const Chart* birthChart,
                 SharedSignSpirit sharedSign = SharedSignSpirit::OwnSign);

}  // namespace kalvero::chart
