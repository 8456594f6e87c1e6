/*
 * Converts the enums, dates and clock times of a birth record to and from text. Folds and starts
 * have one table each, which FindByText searches for reading and TextOf for writing, so both
 * directions agree; date orders are passed on to the calendar code. Dates and times are cut at
 * their separators, and the parts go through Digits. The parsing functions return nullopt for text
 * that does not fit.
 */
#include "store/birth_record.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace kalvero::store {

namespace {

template <typename Enum, std::size_t N>
std::optional<Enum> FindByText(const std::array<std::pair<Enum, std::string_view>, N>& table,
                               std::string_view text) {
    for (const auto& [value, name] : table) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

// A value that is not in the table gets the text of the first entry, so the entry at the front of
// kFolds and kStarts doubles as the fallback: Unset and Hand.
template <typename Enum, std::size_t N>
std::string_view TextOf(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value) {
    for (const auto& [entry, name] : table) {
        if (entry == value) {
            return name;
        }
    }
    return table.front().second;
}

constexpr std::array<std::pair<Fold, std::string_view>, 3> kFolds = {
    {{Fold::Unset, ""}, {Fold::Earlier, "earlier"}, {Fold::Later, "later"}}};
constexpr std::array<std::pair<StartFrom, std::string_view>, 10> kStarts = {
    {{StartFrom::Hand, "hand"},
     {StartFrom::Fortune, "fortune"},
     {StartFrom::Spirit, "spirit"},
     {StartFrom::Eros, "eros"},
     {StartFrom::Necessity, "necessity"},
     {StartFrom::Courage, "courage"},
     {StartFrom::Victory, "victory"},
     {StartFrom::Nemesis, "nemesis"},
     {StartFrom::Basis, "basis"},
     {StartFrom::Exaltation, "exaltation"}}};

// Digits only, at most `maxDigits` of them.
std::optional<std::int32_t> Digits(std::string_view text, std::size_t maxDigits) {
    // from_chars would accept a minus sign, so the digit test is what keeps one out. The callers
    // allow 2 or 6 digits, which keeps the value at 999999 or less, well within 32 bits.
    if (text.empty() || text.size() > maxDigits ||
        text.find_first_not_of("0123456789") != text.npos) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string_view FoldText(Fold fold) {
    return TextOf(kFolds, fold);
}
std::string_view StartFromText(StartFrom startFrom) {
    return TextOf(kStarts, startFrom);
}
std::string_view DateOrderText(DateOrder order) {
    return calendar::DateStyleName(order);
}
std::optional<Fold> ParseFold(std::string_view text) {
    return FindByText(kFolds, text);
}
std::optional<StartFrom> ParseStartFrom(std::string_view text) {
    return FindByText(kStarts, text);
}
std::vector<std::string> StartFromTexts() {
    std::vector<std::string> texts;
    for (const auto& [start, text] : kStarts) {
        texts.emplace_back(text);
    }
    return texts;
}
std::string StartLotList() {
    std::string list;
    for (const auto& [start, text] : kStarts) {
        if (start != StartFrom::Hand) {
            list += (list.empty() ? "" : ", ") + std::string(text);
        }
    }
    return list;
}
std::optional<DateOrder> ParseDateOrder(std::string_view text) {
    return calendar::DateStyleNamed(text);
}

std::optional<DateParts> ParseDateText(std::string_view text) {
    // A leading minus belongs to the year and is taken off first, so that the searches find only
    // separators: "-44-3-15" leaves "44-3-15", cut at positions 2 and 4, and the year becomes -44.
    // A fourth part, as in "2024-1-2-3", stays in the day text and fails in Digits.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view rest = text.substr(negative ? 1 : 0);
    const auto first = rest.find('-');
    if (first == rest.npos) {
        return std::nullopt;
    }
    const auto second = rest.find('-', first + 1);
    if (second == rest.npos) {
        return std::nullopt;
    }
    const auto year = Digits(rest.substr(0, first), 6);
    const auto month = Digits(rest.substr(first + 1, second - first - 1), 2);
    const auto day = Digits(rest.substr(second + 1), 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return DateParts{negative ? -*year : *year, *month, *day};
}

std::string DateText(const BirthRecord& birth) {
    // The parts are not padded with zeros: 5 March 2024 gives "2024-3-5", which ParseDateText
    // reads back.
    return std::to_string(birth.year) + '-' + std::to_string(birth.month) + '-' +
           std::to_string(birth.day);
}

std::optional<std::string> NormalizeTimeOfDay(std::string_view text) {
    const auto first = text.find(':');
    if (first == text.npos) {
        return std::nullopt;
    }
    const auto second = text.find(':', first + 1);
    const auto hours = Digits(text.substr(0, first), 2);
    const auto minutes =
        Digits(text.substr(first + 1, second == text.npos ? text.npos : second - first - 1), 2);
    // Absent seconds count as 0, but a second colon with nothing after it fails in Digits. So
    // "7:5" becomes "07:05:00", while "7:05:" and "24:00" are refused.
    const auto seconds =
        second == text.npos ? std::optional<std::int32_t>(0) : Digits(text.substr(second + 1), 2);
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(*hours),
                  static_cast<int>(*minutes), static_cast<int>(*seconds));
    return std::string(buffer);
}

}  // namespace kalvero::store
