#pragma once
// The results of a one-moment command ("sky", "chart"): one "key: value" line each, or one
// JSON object with the keys in the same order.
#include <ostream>
#include <string>
#include <vector>

namespace kalvero::cli {

struct KeyValue {
    enum class Kind {
        Number,      // written as it stands, a JSON number
        Text,        // a JSON string
        TextOrNull,  // a JSON string, or null when the text is empty
        Json,        // `json` as it stands (an array or object); `value` is the text line
    };
    const char* key;
    std::string value;
    Kind kind;
    std::string json = {};
};

// A number with six decimals.
std::string FixedText(double value);
// A longitude in [0, 360) with six decimals: one so close below 360 that it would round up to
// "360.000000" is written as 359.999999, still in the sign it lies in.
std::string LongitudeText(double degrees);

void PrintKeyValueLines(const std::vector<KeyValue>& results, std::ostream& out);
void PrintKeyValueObject(const std::vector<KeyValue>& results, std::ostream& out);
// The object when `json` is true, the lines otherwise.
void PrintKeyValues(const std::vector<KeyValue>& results, bool json, std::ostream& out);

}  // namespace kalvero::cli
