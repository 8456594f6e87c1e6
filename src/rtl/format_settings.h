#pragma once

#include <string>

namespace kalvero::rtl {

// The process-wide text format settings. Every conversion of a date, time or number to or
// from text follows them. The defaults are those of an American desktop.
struct FormatSettings {
    char timeSeparator = ':';
    char dateSeparator = '/';
    std::string shortDateFormat = "m/d/yyyy";
    std::string longTimeFormat = "h:mm:ss AMPM";
    char decimalSeparator = '.';
    std::string timeAMString = "AM";
    std::string timePMString = "PM";
};

// The one shared instance.
FormatSettings& formatSettings();

// Puts the shared settings back to their defaults (for tests and start-up).
void resetFormatSettings();

}  // namespace kalvero::rtl
