/*
 * Writes a date and time as ISO text in two steps, the year first.
 */
#include "chart/universal_time_text.h"

#include <cstdio>

namespace kalvero::chart {

std::string UniversalTimeText(const CivilDateTime& universal) {
    char buffer[80];
    // The width counts the minus sign, so -99 becomes "-0099", where %04d would give "-099".
    std::snprintf(buffer, sizeof buffer, universal.year < 0 ? "%05d" : "%04d",
                  static_cast<int>(universal.year));
    std::string text = buffer;
    std::snprintf(buffer, sizeof buffer, "-%02d-%02dT%02d:%02d:%02dZ",
                  static_cast<int>(universal.month), static_cast<int>(universal.day),
                  universal.hour, universal.minute, universal.second);
    return text + buffer;
}

}  // namespace kalvero::chart
