#include "store/birth_json.h"

#include <string_view>
#include <utility>

#include "store/number_text.h"

namespace kalvero::store {

namespace {

// RFC 8259 string: quotes, backslashes and control characters escaped, UTF-8 kept.
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0x0f];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Number(const std::optional<double>& value) {
    return value ? OptionalDecimalText(value) : "null";
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string BirthToJson(const BirthRecord& birth, int indent) {
    const std::pair<const char*, std::string> fields[] = {
        {"id", std::to_string(birth.id)},
        {"name", Quoted(birth.name)},
        {"date", Quoted(DateText(birth))},
        {"time", Quoted(birth.time)},
        {"place", Quoted(birth.place)},
        {"latitude", Number(birth.latitude)},
        {"longitude", Number(birth.longitude)},
        {"zone", Quoted(birth.zone)},
        {"fold", Quoted(FoldText(birth.fold))},
        {"start_from", Quoted(StartFromText(birth.startFrom))},
        {"sign", Quoted(birth.sign)},
        {"general_periods", std::to_string(birth.generalPeriods)},
        {"long_sign_names", Flag(birth.longSignNames)},
        {"loose_bond_major", Flag(birth.looseBondMajor)},
        {"date_order", Quoted(DateOrderText(birth.dateOrder))},
        {"notes", Quoted(birth.notes)},
        {"created", Quoted(birth.created)},
        {"changed", Quoted(birth.changed)},
    };
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    std::string json = "{";
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        json += (i == 0 ? "\n" : ",\n") + pad + "  " + Quoted(fields[i].first) + ": " +
                fields[i].second;
    }
    return json + "\n" + pad + "}";
}

std::string BirthsToJson(const std::vector<BirthRecord>& births) {
    std::string json = "[";
    for (std::size_t i = 0; i < births.size(); ++i) {
        json += (i == 0 ? "\n  " : ",\n  ") + BirthToJson(births[i], 2);
    }
    return json + (births.empty() ? "]\n" : "\n]\n");
}

}  // namespace kalvero::store
