#pragma once

#include <string>
#include <vector>

namespace kalvero::periods {

// Clears the general list and appends its three header rows: the title, the name as given,
// and a single blank.
void DoMajorHeader(const std::string& name, std::vector<std::string>& generalList);

// Appends the three header rows of the level 3-4 list (it does not clear the list).
void DoSubHeader(const std::string& name, std::vector<std::string>& level34List);

}  // namespace kalvero::periods
