#pragma once

#include <string>
#include <vector>

#include "chart/period_notes.h"

namespace kalvero::chart {

// The notes of a period in plain words, one line each (joined by "\n"), as the window's
// tooltips and notes panel show them:
//   Virgo
//   In the sign: Mars
//   Square: Mercury
//   Opposite: none
//   Other aspects: Sun trine, Venus sextile
//   Ruler: Mercury in Sagittarius, 3rd house, 4th from Fortune (detriment), contrary to the
//   sect, square to the sign
//   Benefic of the sect: Venus, sextile to the sign
//   Malefic of the sect: Mars, in the sign
std::vector<std::string> PeriodNotesLines(const PeriodNotes& notes);
std::string PeriodNotesText(const PeriodNotes& notes);

// "1st", "2nd", "3rd", "4th", ... "12th".
std::string Ordinal(int number);

}  // namespace kalvero::chart
