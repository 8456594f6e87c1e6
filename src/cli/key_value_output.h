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

void PrintKeyValueLines(const std::vector<KeyValue>& results, std::ostream& out);
void PrintKeyValueObject(const std::vector<KeyValue>& results, std::ostream& out);
// The object when `json` is true, the lines otherwise.
void PrintKeyValues(const std::vector<KeyValue>& results, bool json, std::ostream& out);

}  // namespace kalvero::cli
