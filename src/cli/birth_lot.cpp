/*
 * Asks chart::LotOf which lot a saved birth's start names.
 */
#include "cli/birth_lot.h"

namespace kalvero::cli {

std::optional<chart::Lot> StartLot(store::StartFrom start) {
    return chart::LotOf(start);
}

}  // namespace kalvero::cli
