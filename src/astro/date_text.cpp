/*
 * Splits a date text at its first two separators and assigns the three pieces to day, month and
 * year by the date style. The text is copied into a zero-filled array, so the scan meets a NUL at
 * the latest in the final element. The numbers are converted only after the split, and the year is
 * adjusted last.
 */
#include "astro/date_text.h"

#include <array>
#include <string>

#include "rtl/text_conversion.h"

namespace kalvero::astro::date_text {
namespace {

constexpr std::size_t kLongestText = 12;
constexpr std::size_t kFieldSize = kLongestText + 1;

bool IsSeparator(char c) {
    return c == '/' || c == '.' || c == '-';
}

// Positions first..last of the field; empty when last lies before first.
std::string Cut(const std::array<char, kFieldSize>& field, std::size_t first, std::ptrdiff_t last) {
    // `last` is signed because callers pass a separator position minus one, which is -1 when the
    // position is 0.
    if (last < static_cast<std::ptrdiff_t>(first)) {
        return {};
    }
    return std::string(field.data() + first, static_cast<std::size_t>(last) - first + 1);
}

}  // namespace

std::optional<DateFields> ReadDateText(std::string_view text, calendar::DateStyle dateStyle) {
    const std::string prepared = rtl::Trim(rtl::UpperCase(text));
    if (prepared.size() > kLongestText) {
        return std::nullopt;
    }
    std::array<char, kFieldSize> field{};
    prepared.copy(field.data(), kLongestText);

    const bool yearFirst = dateStyle == calendar::DateStyle::Scientific;
    // Skipping the leading minus keeps it from being taken as the first separator, yet it stays in
    // the first part, which is cut from position 0.
    const std::size_t start = (yearFirst && field[0] == '-') ? 1 : 0;
    std::size_t first = 0;
    std::size_t second = 0;
    int separatorsFound = 0;
    std::ptrdiff_t end = static_cast<std::ptrdiff_t>(kLongestText);
    // "2/24/2016" gives first 1, second 4 and end 8, so the parts are "2", "24" and "2016". With
    // fewer than two separators, second stays 0 and the middle part is empty.
    for (std::size_t position = start; position < kFieldSize; ++position) {
        const char c = field[position];
        if (IsSeparator(c)) {
            if (separatorsFound == 0) {
                first = position;
            } else if (separatorsFound == 1) {
                second = position;
            }
            ++separatorsFound;
        } else if (c == '\0' || c == ' ') {
            end = static_cast<std::ptrdiff_t>(position) - 1;
            break;
        }
    }
    bool beforeChrist = false;
    // Looks through the whole field, since the scan above stopped at the blank that precedes "BC".
    for (const char c : field) {
        beforeChrist = beforeChrist || c == 'C';
    }
    const std::array<std::string, 3> parts{
        Cut(field, 0, static_cast<std::ptrdiff_t>(first) - 1),
        Cut(field, first + 1, static_cast<std::ptrdiff_t>(second) - 1),
        Cut(field, second + 1, end)};
    // Which part holds the day, the month and the year.
    std::size_t dayPart = 1, monthPart = 0, yearPart = 2;
    if (dateStyle == calendar::DateStyle::European) {
        dayPart = 0;
        monthPart = 1;
    } else if (yearFirst) {
        yearPart = 0;
        monthPart = 1;
        dayPart = 2;
    }
    // Each number is tried only if the one before it was read, so a year with a value proves that
    // all three have one.
    const auto day = rtl::TryStrToInt(parts[dayPart]);
    const auto month = day ? rtl::TryStrToInt(parts[monthPart]) : std::nullopt;
    const auto year = month ? rtl::TryStrToInt(parts[yearPart]) : std::nullopt;
    if (!year) {
        return std::nullopt;
    }
    DateFields fields{*year, *month, *day};
    // The year before 1 is counted as 0, so 1 BC becomes 0. A year typed as zero or negative is
    // left alone.
    if (beforeChrist && fields.year > 0) {
        fields.year = 1 - fields.year;
    }
    return fields;
}

}  // namespace kalvero::astro::date_text
