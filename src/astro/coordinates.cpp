/*
 * Converts geographic coordinates between whole degrees, minutes and seconds, decimal degrees and
 * text. The decimal functions are plain arithmetic, while ReadCoordinateText first normalises the
 * text, then locates the direction letter and the blank in a padded WorkingField, and finally
 * converts the three pieces in order. No state is kept between calls.
 */
#include "astro/coordinates.h"

#include <cmath>
#include <vector>

#include "rtl/text_conversion.h"

namespace kalvero::astro::coordinates {
namespace {

// Nearest integer, halves to the even one; the value lies well inside the 32-bit range.
std::int32_t RoundHalfToEven(long double value) {
    const long double below = std::floor(value);
    const long double difference = value - below;
    auto result = static_cast<std::int64_t>(below);
    // The remainder is taken from the floor, so negative values work too: -2.5 has floor -3 and
    // difference 0.5, and as -3 is odd the result is -2. The test is against 0 because an odd
    // negative number gives -1 for % 2.
    if (difference > 0.5L || (difference == 0.5L && result % 2 != 0)) {
        ++result;
    }
    return static_cast<std::int32_t>(result);
}

// The text copied into a working field one character longer than the longest text, all NUL
// beforehand; a position past the field also reads as NUL.
class WorkingField {
  public:
    WorkingField(std::string_view text, std::size_t capacity) : chars_(capacity + 1, '\0') {
        // At most `capacity` characters are copied, so the last element stays NUL.
        text.copy(chars_.data(), capacity);
    }
    char At(std::size_t position) const {
        return position < chars_.size() ? chars_[position] : '\0';
    }
    // One or two characters from `position`: the second unless it is a blank.
    std::string ShortField(std::size_t position) const {
        std::string field(1, At(position));
        if (At(position + 1) != ' ') {
            field.push_back(At(position + 1));
        }
        return field;
    }
    // The caller must keep first + count within capacity + 1, since nothing is checked here.
    std::string Range(std::size_t first, std::size_t count) const {
        return std::string(chars_.data() + first, count);
    }

  private:
    std::vector<char> chars_;
};

}  // namespace

long double DecimalDegrees(std::int32_t degrees, std::int32_t minutes, std::int32_t seconds) {
    // The parts are simply added, so degrees do not pass their sign on: -76, 30, 0 gives -75.5.
    const long double fromMinutes = minutes / 60.0L;
    const long double fromSeconds = (seconds / 60.0L) / 60.0L;
    return degrees + (fromMinutes + fromSeconds);
}

long double DmsToDecimal(std::int32_t degrees, std::int32_t minutes, std::int32_t seconds) {
    return degrees + minutes / 60.0L + seconds / 3600.0L;
}

std::optional<DmsParts> DecimalToDms(double degrees) {
    // Tested before the casts below, because converting a value outside the 32-bit range to an
    // integer is undefined.
    if (!std::isfinite(degrees) || std::fabs(degrees) >= 2147483648.0) {
        return std::nullopt;
    }
    const long double value = degrees;
    const long double whole = std::trunc(value);
    // Each remainder keeps the sign of the value. For 43.4553 the minutes are 27.318, so 27 is
    // kept and 0.318 * 60 = 19.08 gives 19 seconds.
    const long double minutes = (value - whole) * 60.0L;
    const long double wholeMinutes = std::trunc(minutes);
    const long double seconds = (minutes - wholeMinutes) * 60.0L;
    DmsParts parts;
    parts.degrees = static_cast<std::int32_t>(whole);
    parts.minutes = static_cast<std::int32_t>(wholeMinutes);
    parts.seconds = RoundHalfToEven(seconds);
    return parts;
}

std::string CoordinateText(std::int32_t degrees, std::string_view direction, std::int32_t minutes,
                           std::int32_t seconds) {
    return rtl::IntToStr(degrees) + std::string(direction) + rtl::IntToStr(minutes) + " " +
           rtl::IntToStr(seconds);
}

CoordinateReading ReadCoordinateText(std::string_view text, std::string_view letters,
                                     std::size_t capacity) {
    CoordinateReading reading;
    const std::string prepared = rtl::Trim(rtl::UpperCase(text));
    if (prepared.size() > capacity) {
        return reading;
    }
    const WorkingField field(prepared, capacity);
    std::optional<std::size_t> letterAt;
    std::optional<std::size_t> blankAt;
    // The scan does not stop at a match, so the last letter and the last blank count. "43N27 19"
    // gives letterAt 2 and blankAt 5, hence the pieces "43", "27" and "19".
    for (std::size_t position = 0; position < capacity; ++position) {
        const char c = field.At(position);
        if (letters.find(c) != std::string_view::npos && c != '\0') {
            letterAt = position;
        } else if (c == ' ') {
            blankAt = position;
        }
    }
    if (!letterAt) {
        return reading;
    }
    const std::size_t minutesAt = *letterAt + 1;
    const std::string secondsText = blankAt ? field.ShortField(*blankAt + 1) : std::string("0");
    const std::string texts[3] = {field.Range(0, *letterAt), field.ShortField(minutesAt),
                                  secondsText};
    std::int32_t* const targets[3] = {&reading.degrees, &reading.minutes, &reading.seconds};
    for (int i = 0; i < 3; ++i) {
        const auto value = rtl::TryStrToInt(texts[i]);
        if (!value) {
            // Values already read stay in the result. If the minutes fail, valuesRead is 1,
            // degrees is set and direction stays empty.
            return reading;
        }
        *targets[i] = *value;
        reading.valuesRead = i + 1;
    }
    reading.direction = field.At(*letterAt);
    return reading;
}

}  // namespace kalvero::astro::coordinates
