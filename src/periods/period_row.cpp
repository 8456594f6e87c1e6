#include "periods/period_row.h"

#include <string_view>

namespace kalvero::periods {

namespace {

// The text of a row in its parts: what comes before the sign name, between it and the date,
// and whether ", " and the time follow.
struct RowParts {
    std::string_view indent;
    std::string_view begins;
    bool withTime;
};

RowParts PartsOf(PeriodLevel level) {
    switch (level) {
        case PeriodLevel::General:
            return {"", " major and sub begin ", false};
        case PeriodLevel::Sub:
            return {"        ", " sub begins ", false};
        case PeriodLevel::Level3:
            return {"", " L3 begins ", true};
        case PeriodLevel::Level4:
            break;
    }
    return {"     ", " L4 begins ", true};
}

}  // namespace

std::string RowText(const PeriodRow& row) {
    const RowParts parts = PartsOf(row.level);
    const std::string_view comma = parts.withTime ? ", " : "";
    const std::string_view time = parts.withTime ? std::string_view(row.time) : "";
    std::string text;
    text.reserve(parts.indent.size() + row.signName.size() + parts.begins.size() +
                 row.date.size() + comma.size() + time.size());
    text.append(parts.indent).append(row.signName).append(parts.begins).append(row.date);
    text.append(comma).append(time);
    return text;
}

}  // namespace kalvero::periods
