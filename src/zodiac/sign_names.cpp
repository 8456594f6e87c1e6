/*
 * Looks signs up in both directions through two parallel tables, so one index picks a sign's long
 * and its short name. Going from index to name checks the range first and throws. Going from text
 * to index scans from Aries on and returns nothing when no entry matches.
 */
#include "zodiac/sign_names.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

#include "zodiac/sign_index.h"

namespace kalvero::zodiac {

namespace {

constexpr std::array<std::string_view, kSignCount> kLongNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

constexpr std::array<std::string_view, kSignCount> kShortNames = {
    "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};

std::size_t CheckedIndex(int index) {
    if (!IsSignIndex(index)) {
        throw std::invalid_argument("a sign index is 0 to 11, not " + std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

// Lengths are compared first, so "Gem" does not match "Gemini" and b[i] stays within b.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char holding a
        // non-ASCII byte may be negative, hence the cast.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view LongSignName(int index) {
    return kLongNames[CheckedIndex(index)];
}

std::string_view ShortSignName(int index) {
    return kShortNames[CheckedIndex(index)];
}

std::optional<int> SignIndexOfLongName(std::string_view name) {
    for (int index = 0; index < kSignCount; ++index) {
        if (name == kLongNames[static_cast<std::size_t>(index)]) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> SignIndexOfName(std::string_view name) {
    for (int index = 0; index < kSignCount; ++index) {
        const auto at = static_cast<std::size_t>(index);
        if (EqualIgnoringCase(name, kLongNames[at]) || EqualIgnoringCase(name, kShortNames[at])) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace kalvero::zodiac
