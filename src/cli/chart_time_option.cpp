/*
 * Splits a time at its colons and joins it to a parsed date as one civil date and time, checking
 * the form itself and leaving the values to chart::CheckCivilDateTime.
 */
#include "cli/chart_time_option.h"

#include <vector>

#include "chart/chart_errors.h"

namespace kalvero::cli {

chart::CivilDateTime ParseChartTime(const std::string& text, const periods::BirthDate& date) {
    std::vector<int> parts;
    std::size_t start = 0;
    bool wellFormed = true;
    while (wellFormed) {
        const std::size_t colon = text.find(':', start);
        const std::string piece = text.substr(start, colon - start);
        // Two digits at most keep stoi from overflowing. A trailing colon yields an empty piece
        // and is refused, while "7:05" gives parts 7 and 5, with seconds 0.
        wellFormed = !piece.empty() && piece.size() <= 2 &&
                     piece.find_first_not_of("0123456789") == std::string::npos;
        if (wellFormed) {
            parts.push_back(std::stoi(piece));
        }
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    if (!wellFormed || parts.size() < 2 || parts.size() > 3) {
        throw chart::EInvalidLocalTime("'" + text + "' is not a time HH:MM or HH:MM:SS");
    }
    chart::CivilDateTime local{date.year, date.month, date.day,
                               parts[0],  parts[1],   parts.size() > 2 ? parts[2] : 0};
    chart::CheckCivilDateTime(local);
    return local;
}

}  // namespace kalvero::cli
