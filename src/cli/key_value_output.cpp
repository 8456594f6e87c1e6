/*
 * Writes a list of key and value results as plain lines or as one JSON object, in the order given.
 * Each result's kind matters only to the JSON form; the lines always print the value text.
 */
#include "cli/key_value_output.h"

#include <cstdio>

#include "rtl/json_text.h"

namespace kalvero::cli {

std::string FixedText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    return buffer;
}

std::string LongitudeText(double degrees) {
    // Compares the rounded text and not the number: 359.9999997 is below 360 but prints as
    // 360.000000.
    const std::string text = FixedText(degrees);
    return text == "360.000000" ? "359.999999" : text;
}

namespace {

std::string JsonValue(const KeyValue& result) {
    switch (result.kind) {
        case KeyValue::Kind::Number:
            // Written without quotes, so the value must already be a valid JSON number, such as
            // one from FixedText.
            return result.value;
        case KeyValue::Kind::TextOrNull:
            return result.value.empty() ? "null" : rtl::JsonString(result.value);
        case KeyValue::Kind::Json:
            return result.json;
        case KeyValue::Kind::Text:
            break;
    }
    return rtl::JsonString(result.value);
}

}  // namespace

void PrintKeyValueLines(const std::vector<KeyValue>& results, std::ostream& out) {
    for (const KeyValue& result : results) {
        out << result.key << ": " << result.value << '\n';
    }
}

void PrintKeyValueObject(const std::vector<KeyValue>& results, std::ostream& out) {
    out << "{\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        // JSON allows no comma after the last member, so that one gets only a line break.
        out << "  " << rtl::JsonString(results[i].key) << ": " << JsonValue(results[i])
            << (i + 1 < results.size() ? ",\n" : "\n");
    }
    out << "}\n";
}

void PrintKeyValues(const std::vector<KeyValue>& results, bool json, std::ostream& out) {
    if (json) {
        PrintKeyValueObject(results, out);
    } else {
        PrintKeyValueLines(results, out);
    }
}

}  // namespace kalvero::cli
