#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/csv_field.h"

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

// Fields as written (see rtl/csv_field.h).
using rtl::CsvField;
using rtl::CsvTextField;
using rtl::TextOfCsvTextField;

}  // namespace kalvero::store
