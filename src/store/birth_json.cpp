/*
 * Builds JSON text for one birth or a list of them by joining strings. BirthToJson first makes a
 * table of names and finished values, then writes it out in table order; BirthsToJson wraps such
 * objects in an array.
 */
#include "store/birth_json.h"

#include <string_view>
#include <utility>

#include "rtl/json_text.h"
#include "store/number_text.h"

namespace kalvero::store {

namespace {

std::string Number(const std::optional<double>& value) {
    return value ? OptionalDecimalText(value) : "null";
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string BirthToJson(const BirthRecord& birth, int indent) {
    // Each second entry must already be valid JSON, because the loop joins it as it stands: texts
    // need JsonString, while numbers, null and flags go in bare.
    const std::pair<const char*, std::string> fields[] = {
        {"id", std::to_string(birth.id)},
        {"name", rtl::JsonString(birth.name)},
        {"date", rtl::JsonString(DateText(birth))},
        {"time", rtl::JsonString(birth.time)},
        {"place", rtl::JsonString(birth.place)},
        {"latitude", Number(birth.latitude)},
        {"longitude", Number(birth.longitude)},
        {"zone", rtl::JsonString(birth.zone)},
        {"fold", rtl::JsonString(FoldText(birth.fold))},
        {"start_from", rtl::JsonString(StartFromText(birth.startFrom))},
        {"sign", rtl::JsonString(birth.sign)},
        {"general_periods", std::to_string(birth.generalPeriods)},
        {"long_sign_names", Flag(birth.longSignNames)},
        {"loose_bond_major", Flag(birth.looseBondMajor)},
        {"date_order", rtl::JsonString(DateOrderText(birth.dateOrder))},
        {"notes", rtl::JsonString(birth.notes)},
        {"created", rtl::JsonString(birth.created)},
        {"changed", rtl::JsonString(birth.changed)},
    };
    // The indent must not be negative, since the cast would turn it into a huge length.
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    std::string json = "{";
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        json += (i == 0 ? "\n" : ",\n") + pad + "  " + rtl::JsonString(fields[i].first) + ": " +
                fields[i].second;
    }
    return json + "\n" + pad + "}";
}

std::string BirthsToJson(const std::vector<BirthRecord>& births) {
    std::string json = "[";
    for (std::size_t i = 0; i < births.size(); ++i) {
        // BirthToJson does not pad its opening brace, so the two spaces before it are written
        // here.
        json += (i == 0 ? "\n  " : ",\n  ") + BirthToJson(births[i], 2);
    }
    return json + (births.empty() ? "]\n" : "\n]\n");
}

}  // namespace kalvero::store
