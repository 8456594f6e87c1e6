#include "cli/birth_lot.h"

namespace kalvero::cli {

std::optional<chart::Lot> StartLot(store::StartFrom start) {
    if (start == store::StartFrom::Hand) {
        return std::nullopt;
    }
    return chart::LotOfKey(store::StartFromText(start));  // the store keeps the lot's key
}

}  // namespace kalvero::cli
