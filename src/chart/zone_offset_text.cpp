/*
 * Reads fixed zone offsets and writes offsets as text. ParseFixedOffset tries the names of
 * universal time first, then splits the digits into hours, minutes and seconds through
 * OffsetParts, checks the ranges and rebuilds the text in one padded form. OffsetText goes the
 * other way, from a number of seconds that need not be whole.
 */
#include "chart/zone_offset_text.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart_errors.h"

namespace kalvero::chart {

namespace {

bool IsUniversalName(std::string_view text) {
    std::string upper;
    for (const char c : text) {
        // Only ASCII letters change, whatever the locale.
        upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return upper == "UT" || upper == "UTC" || upper == "GMT" || upper == "Z";
}

EUnknownZone NotAnOffset(std::string_view text) {
    return EUnknownZone("'" + std::string(text) +
                        "' is not a zone offset such as +05:30, -4 or UT");
}

// "05:30:15" -> {5, 30, 15}; "0530" -> {5, 30}; every part one or two digits.
std::vector<int> OffsetParts(std::string_view digits, std::string_view whole) {
    std::vector<std::string_view> pieces;
    // Without a colon only four digits are split; "530" stays one piece of three and is refused
    // below.
    if (digits.size() == 4 && digits.find(':') == std::string_view::npos) {
        pieces = {digits.substr(0, 2), digits.substr(2, 2)};
    } else {
        std::size_t start = 0;
        while (true) {
            const std::size_t colon = digits.find(':', start);
            // On the last piece the count is npos - start, which substr cuts to the end.
            pieces.push_back(digits.substr(start, colon - start));
            if (colon == std::string_view::npos) {
                break;
            }
            start = colon + 1;
        }
    }
    if (pieces.size() > 3) {
        throw NotAnOffset(whole);
    }
    std::vector<int> parts;
    for (const std::string_view piece : pieces) {
        const bool digitsOnly = piece.find_first_not_of("0123456789") == std::string_view::npos;
        // One or two digits are all that stoi gets, so it neither throws nor overflows. An empty
        // piece, as in "5:" or a bare "+", is refused.
        if (piece.empty() || piece.size() > 2 || !digitsOnly) {
            throw NotAnOffset(whole);
        }
        parts.push_back(std::stoi(std::string(piece)));
    }
    return parts;
}

}  // namespace

std::optional<FixedOffset> ParseFixedOffset(std::string_view text) {
    if (IsUniversalName(text)) {
        return FixedOffset{0, "UT"};
    }
    if (text.empty() || (text.front() != '+' && text.front() != '-' &&
                         (text.front() < '0' || text.front() > '9'))) {
        return std::nullopt;
    }
    // The sign is kept apart from the hours, since "-00:30" has 0 hours and must still give -1800.
    const bool negative = text.front() == '-';
    const bool signed_ = text.front() == '+' || negative;
    const std::vector<int> parts = OffsetParts(text.substr(signed_ ? 1 : 0), text);
    const int minutes = parts.size() > 1 ? parts[1] : 0;
    const int seconds = parts.size() > 2 ? parts[2] : 0;
    if (minutes > 59 || seconds > 59) {
        throw NotAnOffset(text);
    }
    const int magnitude = parts[0] * 3600 + minutes * 60 + seconds;
    if (magnitude > kMaxFixedOffsetSeconds) {
        throw EUnknownZone("The zone offset '" + std::string(text) +
                           "' lies beyond 15 hours from universal time");
    }
    const int offset = negative ? -magnitude : magnitude;
    // "-0" and "+00:00" get the same text as the names of universal time.
    if (offset == 0) {
        return FixedOffset{0, "UT"};
    }
    char buffer[48];
    if (seconds != 0) {
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d:%02d", negative ? '-' : '+', parts[0],
                      minutes, seconds);
    } else {
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", negative ? '-' : '+', parts[0],
                      minutes);
    }
    return FixedOffset{offset, buffer};
}

std::string OffsetText(double seconds) {
    // Rounding comes before the split so that 59.6 carries into the minutes as 00:01:00, not as 60
    // seconds.
    const double rounded = std::round(std::fabs(seconds));
    // A clock offset is at most a day; anything larger is shown as that.
    const long whole = rounded < 86400.0 ? static_cast<long>(rounded) : 86400L;
    char buffer[64];
    // -0.4 rounds to 0 and is shown with a plus.
    const char sign = seconds < 0 && whole > 0 ? '-' : '+';
    std::snprintf(buffer, sizeof buffer, "%c%02ld:%02ld:%02ld", sign, whole / 3600, whole / 60 % 60,
                  whole % 60);
    return buffer;
}

}  // namespace kalvero::chart
