#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvero::chart {

// A fixed clock offset from universal time.
struct FixedOffset {
    int seconds = 0;   // local minus universal
    std::string text;  // "UT", "+05:30", "-04:00", "+05:30:15"
};

// The largest offset a fixed zone may have, either way.
inline constexpr int kMaxFixedOffsetSeconds = 15 * 3600;

// A zone text that names a fixed offset: "UT", "UTC", "GMT" or "Z" (any case) for universal
// time; otherwise an optional sign and hours, optionally ":MM" and ":SS" ("+05:30", "-4",
// "+5:45", "-03:30:00"), or "+HHMM". Returns nothing for a text that does not begin like an
// offset (a sign or a digit), which may then be a zone id. Throws EUnknownZone for a text that
// begins like an offset but is not one, or one beyond ±15 hours.
std::optional<FixedOffset> ParseFixedOffset(std::string_view text);

// The offset as "+HH:MM:SS" ("-04:56:02"), rounded to the second.
std::string OffsetText(double seconds);

}  // namespace kalvero::chart
