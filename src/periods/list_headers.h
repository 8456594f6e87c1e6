#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kalvero::periods {

// List position of the first period row: the three header rows come first.
inline constexpr int kFirstPeriodPosition = 3;

// The period that a list position shows (rows[kFirstPeriodPosition + k] shows period k of
// `periodCount`), or nothing for a header row, no selection (-1) or a position past the last.
std::optional<std::size_t> PeriodAtPosition(int position, std::size_t periodCount);

// Clears the general list and appends its three header rows: the title, the name as given,
// and a single blank.
void DoMajorHeader(const std::string& name, std::vector<std::string>& generalList);

// Appends the three header rows of the level 3-4 list (it does not clear the list).
void DoSubHeader(const std::string& name, std::vector<std::string>& level34List);

}  // namespace kalvero::periods
