/*
 * Turns a typed place query into a name and its narrowing parts. The text is trimmed and checked
 * for emptiness, length and encoding before it is split at its commas, so the splitting loop works
 * on valid text only.
 */
#include "chart/place_query.h"

#include "chart/chart_errors.h"
#include "chart/utf8_code_points.h"

namespace kalvero::chart {

namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

PlaceQuery ReadPlaceQuery(std::string_view query) {
    PlaceQuery read;
    read.text = Trimmed(query);
    if (read.text.empty()) {
        throw EPlaceNotFound("The place query is empty");
    }
    if (read.text.size() > kMaxPlaceQueryLength) {
        throw EPlaceNotFound("The place query is longer than " +
                             std::to_string(kMaxPlaceQueryLength) + " characters");
    }
    if (read.text.find('\0') != std::string::npos || !IsUtf8(read.text)) {
        throw EPlaceNotFound("The place query is not valid text");
    }
    const std::string_view text = read.text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma `comma` is npos, and substr cuts the oversized count down to the
        // rest of the text.
        std::string part = Trimmed(text.substr(start, comma - start));
        // Later parts start at 1 or beyond, so only the first part has start 0. It becomes the
        // name even when blank, whereas blank later parts are dropped.
        if (start == 0) {
            read.name = std::move(part);
        } else if (!part.empty()) {
            read.narrowings.push_back(std::move(part));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return read;
}

}  // namespace kalvero::chart
