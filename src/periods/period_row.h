#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_style.h"

namespace kalvero::periods {

// The order of the numbers in a row's date: 2/24/2016, 24/2/2016 or 2016/2/24.
using calendar::DateStyle;

// How rows name signs and write dates; shared by the general list and the level 3-4 list.
struct RowStyle {
    bool longSignNames = false;
    DateStyle dateStyle = DateStyle::American;
};

enum class PeriodLevel { General = 1, Sub = 2, Level3 = 3, Level4 = 4 };

// One period row of a list: what it says and the start it stands for.
struct PeriodRow {
    PeriodLevel level = PeriodLevel::General;
    std::int32_t sign = 0;   // the sign number as computed, not reduced
    double julianDay = 0.0;  // local Julian day of the period's start
    std::string signName;    // as the row shows it, long or short
    std::string date;        // as the row shows it, in the date style
    std::string time;        // "07:33 am" on level-3 and level-4 rows, empty above
};

// The text of a row as the list shows it.
std::string RowText(const PeriodRow& row);

// One entry per period row of the general list, in the order of the rows: the start and sign
// that a double click on the row opens. It grows with the list.
struct RowTableEntry {
    double julianDay = 0.0;
    std::int32_t sign = 0;
};
using RowTable = std::vector<RowTableEntry>;

}  // namespace kalvero::periods
