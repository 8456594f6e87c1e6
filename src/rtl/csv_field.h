#pragma once

#include <string>
#include <string_view>

namespace kalvero::rtl {

// A field of comma-separated values as RFC 4180 writes it: quoted (quotes doubled) when it
// holds a comma, a quote, a line break or begins or ends with a space; as it is otherwise.
std::string CsvField(std::string_view text);
// A field always in quotes, its quotes doubled.
std::string QuotedCsvField(std::string_view text);

// A spreadsheet runs a cell that begins with "=", "+", "-", "@", a tab or a carriage return as
// a formula. A free text written to CSV gets the usual neutralising prefix, an apostrophe, and is
// then always quoted; so does a text that already begins with apostrophes before one of those,
// so that removing exactly one apostrophe on reading gives back every text as it was.
std::string CsvTextField(std::string_view text);
// The text of a field written by CsvTextField.
std::string TextOfCsvTextField(std::string_view field);

}  // namespace kalvero::rtl
