#pragma once

#include <string>
#include <vector>

#include "chart/lot_names.h"

namespace kalvero::cli {

// A list of lots joined by commas ("fortune,spirit, eros"), blanks around each name left out.
// An unknown name is bad input, not a wrong call: throws std::runtime_error naming it and the
// known lots; timelords::EStackChoice for an empty list or a lot named twice.
std::vector<chart::Lot> ParseLotList(const std::string& list);

}  // namespace kalvero::cli
