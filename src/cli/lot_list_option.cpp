/*
 * Cuts a comma-separated list into names, trims and looks up each one, and has the finished choice
 * checked as a whole.
 */
#include "cli/lot_list_option.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "timelords/timelord_stack.h"

namespace kalvero::cli {

std::vector<chart::Lot> ParseLotList(const std::string& list) {
    std::vector<chart::Lot> lots;
    std::size_t start = 0;
    while (start < list.size()) {
        // Without a further comma find gives npos, which min turns into the end of the list.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string name = list.substr(start, comma - start);
        name.erase(0, name.find_first_not_of(' '));
        // For a name of blanks only, the line above has emptied it; npos plus one is then 0, and
        // nothing is left to erase.
        name.erase(name.find_last_not_of(' ') + 1);
        const std::optional<chart::Lot> lot = chart::LotOfKey(name);
        if (!lot) {
            throw std::runtime_error("Unknown lot '" + name + "': the lots are " +
                                     chart::LotKeyList());
        }
        lots.push_back(*lot);
        start = comma + 1;
    }
    timelords::CheckLotChoice(lots);
    return lots;
}

}  // namespace kalvero::cli
