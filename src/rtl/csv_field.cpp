/*
 * Writes texts as CSV fields and recovers those that carry the formula prefix. CsvTextField and
 * TextOfCsvTextField apply the same test, which lets the second undo the first.
 */
#include "rtl/csv_field.h"

namespace kalvero::rtl {

namespace {

// Begins, after any apostrophes, with what a spreadsheet takes for the start of a formula.
bool StartsLikeFormula(std::string_view text) {
    // An empty text, or one of apostrophes alone, has no such character and is no formula.
    const auto first = text.find_first_not_of('\'');
    return first != text.npos && std::string_view("=+-@\t\r").find(text[first]) != text.npos;
}

}  // namespace

std::string QuotedCsvField(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string CsvField(std::string_view text) {
    const bool needsQuotes = text.find_first_of(",\"\r\n") != text.npos ||
                             (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    return needsQuotes ? QuotedCsvField(text) : std::string(text);
}

std::string CsvTextField(std::string_view text) {
    return StartsLikeFormula(text) ? QuotedCsvField("'" + std::string(text)) : CsvField(text);
}

std::string TextOfCsvTextField(std::string_view field) {
    // Expects the field with its CSV quotes already removed. "'=1" loses its apostrophe; "'tis"
    // keeps it.
    if (!field.empty() && field.front() == '\'' && StartsLikeFormula(field)) {
        field.remove_prefix(1);
    }
    return std::string(field);
}

}  // namespace kalvero::rtl
