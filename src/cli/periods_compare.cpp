/*
 * Matches the periods of two general listings by their position and writes a table of those whose
 * sign or date text differs. Each listing becomes a map from position to text. The two maps are
 * then merged into one ordered map of differences, from which the table is printed in period
 * order. Matching never looks at the dates themselves, so an extra row in one listing shifts the
 * pairing of the later rows in the same general period.
 */
#include "cli/periods_compare.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kalvero::cli {

namespace {

using PeriodKey = std::pair<int, int>;  // general period from 1, place in it from 1

// Each period row's sign and date as the list shows them, by its key.
std::map<PeriodKey, std::string> StartsByKey(const periods::GeneralList& list) {
    std::map<PeriodKey, std::string> starts;
    PeriodKey key{0, 0};
    for (const periods::PeriodRow& row : list.periods) {
        // A General row takes place 1 of the next number itself, so rows General, Sub, Sub,
        // General get 1.1, 1.2, 1.3 and 2.1. The keys are right only while the rows stay in
        // listing order.
        key = row.level == periods::PeriodLevel::General ? PeriodKey{key.first + 1, 1}
                                                         : PeriodKey{key.first, key.second + 1};
        starts[key] = row.signName + " " + row.date;
    }
    return starts;
}

std::string Column(std::string text, std::size_t width) {
    // Pads and never cuts: with width 8, "3.13" gets four spaces, while a text of 7 characters
    // grows to 9 so that two spaces still part it from the next column.
    text.resize(std::max(width, text.size() + 2), ' ');
    return text;
}

std::string Line(const std::string& period, const std::string& left, const std::string& right,
                 std::size_t width) {
    constexpr std::size_t kPeriodWidth = 8;
    return Column(period, kPeriodWidth) + Column(left, width) + right + "\n";
}

}  // namespace

std::string CompareListings(const periods::GeneralList& current, const std::string& currentName,
                            const periods::GeneralList& other, const std::string& otherName) {
    const std::map<PeriodKey, std::string> ours = StartsByKey(current);
    const std::map<PeriodKey, std::string> theirs = StartsByKey(other);
    std::map<PeriodKey, std::pair<std::string, std::string>> differing;
    for (const auto& [key, start] : ours) {
        const auto found = theirs.find(key);
        if (found == theirs.end() || found->second != start) {
            differing[key] = {start, found == theirs.end() ? "-" : found->second};
        }
    }
    // The first pass walked only our keys, so periods that only the other listing has are picked
    // up here.
    for (const auto& [key, start] : theirs) {
        if (ours.find(key) == ours.end()) {
            differing[key] = {"-", start};
        }
    }
    if (differing.empty()) {
        return "No general period or sub-period starts differently under " + currentName + " and " +
               otherName + "\n";
    }
    constexpr std::size_t kMinimumWidth = 17;
    // The width is settled once for the heading and the rows. A name of 20 characters makes it 22
    // for every line; left to Column, only the heading would widen.
    const std::size_t width = std::max(kMinimumWidth, currentName.size() + 2);
    std::string text = "Starts that differ between " + currentName + " and " + otherName + ":\n";
    text += Line("period", currentName, otherName, width);
    for (const auto& [key, starts] : differing) {
        text += Line(std::to_string(key.first) + "." + std::to_string(key.second), starts.first,
                     starts.second, width);
    }
    return text;
}

}  // namespace kalvero::cli
