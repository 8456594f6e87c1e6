#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Geographic coordinates of the astronomical date-time component: degrees, minutes and seconds
// with a direction letter, their decimal forms and their text form ("43N27 19", "76W30 39").
// Pure functions.
namespace kalvero::astro::coordinates {

// degrees + (minutes / 60 + (seconds / 60) / 60), unsigned.
long double DecimalDegrees(std::int32_t degrees, std::int32_t minutes, std::int32_t seconds);

// degrees + minutes / 60 + seconds / 3600.
long double DmsToDecimal(std::int32_t degrees, std::int32_t minutes, std::int32_t seconds);

struct DmsParts {
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};

// Whole degrees and minutes by truncation, seconds rounded with halves to even, nothing carried
// (59.99994' gives 60"); all parts negative or zero for a negative value. Empty when the value
// is not finite or its whole degrees do not fit a 32-bit integer.
std::optional<DmsParts> DecimalToDms(double degrees);

// Degrees, direction, minutes, one blank, seconds: "43N27 19".
std::string CoordinateText(std::int32_t degrees, std::string_view direction, std::int32_t minutes,
                           std::int32_t seconds);

// What a coordinate text yielded. The values are taken in the order degrees, minutes, seconds;
// reading stops at the first that cannot be converted, and the direction counts only when all
// three were read.
struct CoordinateReading {
    int valuesRead = 0;  // 0 to 3
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::optional<char> direction;  // set only when all three values were read

    bool Complete() const { return direction.has_value(); }
};

// Reads "DD<letter>MM SS" after upper-casing and trimming. `letters` holds the two direction
// letters ("NS" or "EW"); `capacity` is the longest text accepted (8 for a latitude, 9 for a
// longitude). Minutes and seconds are at most two characters each; without a blank the seconds
// are 0. Longer text, or text without a direction letter, reads nothing.
CoordinateReading ReadCoordinateText(std::string_view text, std::string_view letters,
                                     std::size_t capacity);

}  // namespace kalvero::astro::coordinates
