#pragma once

#include <optional>

#include "chart/lot_names.h"
#include "store/birth_record.h"

namespace kalvero::cli {

// The lot a saved birth's starting sign comes from; nothing when it is chosen by hand.
std::optional<chart::Lot> StartLot(store::StartFrom start);

}  // namespace kalvero::cli
