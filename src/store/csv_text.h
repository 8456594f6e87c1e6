#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::store {

// Comma-separated values as RFC 4180 writes them: a field in double quotes may hold commas,
// line breaks and doubled quotes (""); lines end in LF or CRLF; a leading UTF-8 byte-order
// mark is skipped; empty lines are skipped.
struct CsvRecord {
    std::size_t line = 0;  // the line the record begins on, counting from 1
    std::vector<std::string> fields;
};

struct CsvProblem {
    std::size_t line = 0;
    std::string reason;
};

struct CsvTable {
    std::vector<CsvRecord> records;
    std::vector<CsvProblem> problems;  // records that could not be read
};

CsvTable ReadCsv(std::string_view text);

// A field as written: quoted (quotes doubled) when it holds a comma, a quote, a line break or
// begins or ends with a space; as it is otherwise.
std::string CsvField(std::string_view text);

// A spreadsheet runs a cell that begins with "=", "+", "-", "@", a tab or a carriage return as
// a formula. A free text written to CSV gets the usual neutralising prefix, an apostrophe, and is
// then always quoted; so does a text that already begins with apostrophes before one of those,
// so that removing exactly one apostrophe on reading gives back every text as it was.
std::string CsvTextField(std::string_view text);
// The text of a field written by CsvTextField.
std::string TextOfCsvTextField(std::string_view field);

}  // namespace kalvero::store
