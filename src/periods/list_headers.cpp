/*
 * Writes the three header rows of both lists and maps a list position back to a period. The rows
 * written must stay equal in number to kFirstPeriodPosition.
 */
#include "periods/list_headers.h"

namespace kalvero::periods {

std::optional<std::size_t> PeriodAtPosition(int position, std::size_t periodCount) {
    if (position < kFirstPeriodPosition) {
        return std::nullopt;
    }
    // With two periods, position 3 gives 0, 4 gives 1 and 5 gives nothing.
    const auto period = static_cast<std::size_t>(position - kFirstPeriodPosition);
    return period < periodCount ? std::optional<std::size_t>(period) : std::nullopt;
}

void DoMajorHeader(const std::string& name, std::vector<std::string>& generalList) {
    generalList.clear();
    generalList.push_back("General and Sub Period Releasings For:");
    generalList.push_back(name);
    generalList.push_back(" ");
}

void DoSubHeader(const std::string& name, std::vector<std::string>& level34List) {
    // Positions only match PeriodAtPosition if the list was empty before.
    level34List.push_back("Level 3 - 4 Releasings For:");
    level34List.push_back(name);
    level34List.push_back(" ");
}

}  // namespace kalvero::periods
