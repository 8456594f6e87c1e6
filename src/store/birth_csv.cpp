/*
 * Turns births CSV text into records and records back into CSV text. On the way in, ReadCsv splits
 * the text, ReadHeader maps column names to positions, and ReadBirthRow fills one record per row
 * through a RowReader. The problems of these stages gather in one list, and a list that is not
 * empty makes Reject throw, so the caller gets the births of the whole text or none. On the way
 * out, BirthsToCsv writes the columns in header order, using CsvTextField where the reader uses
 * TextOfCsvTextField.
 */
#include "store/birth_csv.h"

#include <algorithm>
#include <map>
#include <optional>

#include "store/birth_store.h"
#include "store/birth_validation.h"
#include "store/csv_text.h"
#include "store/number_text.h"
#include "store/store_error.h"

namespace kalvero::store {

namespace {

// Empty parts are kept. The loop also runs when start equals the size, so an empty list, or the
// end of a list after a trailing comma, gives one empty name.
std::vector<std::string> SplitNames(std::string_view list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto comma = list.find(',', start);
        const auto end = comma == list.npos ? list.size() : comma;
        names.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Column name -> position in the file.
using ColumnMap = std::map<std::string, std::size_t>;

std::optional<std::string> ReadHeader(const CsvRecord& header, ColumnMap& columns) {
    const std::vector<std::string> required = SplitNames(kBirthsCsvHeader);
    const std::vector<std::string> extra = SplitNames(kBirthsCsvExtraColumns);
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        // A required name must stand at its own index, while the extra ones may follow in any
        // order. The count check refuses an extra column given twice, which would otherwise
        // replace the earlier position.
        const bool known = i < required.size()
                               ? name == required[i]
                               : std::find(extra.begin(), extra.end(), name) != extra.end();
        if (!known || columns.count(name) != 0) {
            return "the header must be " + std::string(kBirthsCsvHeader) +
                   (i < required.size()
                        ? ""
                        : " (then any of " + std::string(kBirthsCsvExtraColumns) + ")");
        }
        columns[name] = i;
    }
    // The loop alone would pass a header that stops early, such as "name,date", because each name
    // present is in its place.
    if (header.fields.size() < required.size()) {
        return "the header must be " + std::string(kBirthsCsvHeader);
    }
    return std::nullopt;
}

// Looks up the cells of a row by column name. It keeps references, so the map and the record must
// outlive it. Field indexes without a bounds check and relies on ParseBirthsCsv to hand over only
// records as wide as the header.
class RowReader {
  public:
    RowReader(const ColumnMap& columns, const CsvRecord& record)
        : columns_(columns), record_(record) {}

    std::optional<std::string> Field(const std::string& column) const {
        const auto found = columns_.find(column);
        if (found == columns_.end()) {
            return std::nullopt;
        }
        return record_.fields[found->second];
    }

    // A column the file lacks and an empty cell both read as empty text, so a file with only the
    // required columns goes through the same code.
    std::string Text(const std::string& column) const { return Field(column).value_or(""); }
    // A free text, written with CsvTextField.
    std::string FreeText(const std::string& column) const {
        return TextOfCsvTextField(Text(column));
    }

  private:
    const ColumnMap& columns_;
    const CsvRecord& record_;
};

// An empty cell is skipped and the coordinate keeps its starting value. A cell that does not parse
// leaves the coordinate unset and adds a reason, which gets the row refused.
void ReadCoordinates(const RowReader& row, BirthRecord& birth, std::vector<std::string>& bad) {
    for (const auto& [column, target] :
         {std::pair{"latitude", &birth.latitude}, std::pair{"longitude", &birth.longitude}}) {
        const std::string text = row.Text(column);
        if (text.empty()) {
            continue;
        }
        *target = ParseDecimal(text);
        if (!*target) {
            bad.push_back(std::string(column) + " '" + text + "' is not a decimal number");
        }
    }
}

void ReadStart(const RowReader& row, BirthRecord& birth, std::vector<std::string>& bad) {
    const std::string lot = row.Text("lot");
    const std::string sign = row.Text("sign");
    if (!lot.empty()) {
        const auto start = ParseStartFrom(lot);
        // The word "hand" is in the table ParseStartFrom searches but names no lot, so it is
        // refused like an unknown word; StartLotList leaves it out of the message too.
        if (!start || *start == StartFrom::Hand) {
            bad.push_back("lot '" + lot + "' is not one of " + StartLotList());
        } else {
            birth.startFrom = *start;
        }
    }
    if (!sign.empty()) {
        birth.sign = sign;
    }
}

// Only the exact texts 0 and 1 set the target. An empty or absent cell leaves it as it was, and
// other text, such as "true", adds a reason.
void ReadFlag(const RowReader& row, const char* column, bool& target,
              std::vector<std::string>& bad) {
    const std::string flag = row.Text(column);
    if (flag == "0" || flag == "1") {
        target = flag == "1";
    } else if (!flag.empty()) {
        bad.push_back(std::string(column) + " '" + flag + "' is not 0 or 1");
    }
}

void ReadSettings(const RowReader& row, BirthRecord& birth, std::vector<std::string>& bad) {
    const std::string fold = row.Text("fold");
    // Empty text needs no case of its own here, because ParseFold finds it in its table as Unset.
    // The settings below test for empty text and then keep the record's value.
    if (const auto parsed = ParseFold(fold); parsed) {
        birth.fold = *parsed;
    } else {
        bad.push_back("fold '" + fold + "' is not earlier, later or empty");
    }
    const std::string count = row.Text("general_periods");
    if (const auto parsed = ParseInteger(count); parsed) {
        birth.generalPeriods = *parsed;
    } else if (!count.empty()) {
        bad.push_back("general_periods '" + count + "' is not a whole number");
    }
    ReadFlag(row, "long_sign_names", birth.longSignNames, bad);
    ReadFlag(row, "loose_bond_major", birth.looseBondMajor, bad);
    const std::string order = row.Text("date_order");
    if (const auto parsed = ParseDateOrder(order); parsed) {
        birth.dateOrder = *parsed;
    } else if (!order.empty()) {
        bad.push_back("date_order '" + order + "' is not american, european or scientific");
    }
}

// The birth of one row, or its problems.
std::vector<std::string> ReadBirthRow(const RowReader& row, BirthRecord& birth) {
    std::vector<std::string> bad;
    birth.name = row.FreeText("name");
    birth.place = row.FreeText("place");
    birth.zone = row.FreeText("zone");
    birth.notes = row.FreeText("notes");
    const std::string date = row.Text("date");
    if (const auto parts = ParseDateText(date); parts) {
        birth.year = parts->year;
        birth.month = parts->month;
        birth.day = parts->day;
    } else {
        bad.push_back("date '" + date + "' is not YEAR-MONTH-DAY");
    }
    const std::string time = row.Text("time");
    if (const auto normal = NormalizeTimeOfDay(time); normal) {
        birth.time = *normal;
    } else {
        bad.push_back("time '" + time + "' is not HH:MM or HH:MM:SS");
    }
    ReadCoordinates(row, birth, bad);
    ReadStart(row, birth, bad);
    ReadSettings(row, birth, bad);
    // The record as a whole is checked only when its cells could be read; otherwise fields still
    // at their starting values would be judged and add misleading reasons.
    if (bad.empty()) {
        bad = BirthProblems(birth);
    }
    return bad;
}

[[noreturn]] void Reject(std::vector<CsvProblem> problems) {
    // The reasons from ReadCsv come before those of the rows, so sorting by line merges the two. A
    // stable sort keeps the reasons of one line in the order they were found.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    std::vector<std::string> lines;
    for (const CsvProblem& problem : problems) {
        lines.push_back("line " + std::to_string(problem.line) + ": " + problem.reason);
    }
    throw EImportRejected(std::move(lines));
}

}  // namespace

std::vector<BirthRecord> ParseBirthsCsv(std::string_view text) {
    CsvTable table = ReadCsv(text);
    std::vector<CsvProblem> problems = std::move(table.problems);
    if (table.records.empty()) {
        problems.push_back({1, "the header row is missing"});
        Reject(std::move(problems));
    }
    ColumnMap columns;
    if (const auto wrong = ReadHeader(table.records.front(), columns); wrong) {
        problems.push_back({table.records.front().line, *wrong});
        Reject(std::move(problems));
    }
    std::vector<BirthRecord> births;
    const std::size_t width = table.records.front().fields.size();
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        // This check keeps RowReader inside the record: with ten columns, a row of nine cells has
        // no index 9 for the notes.
        if (record.fields.size() != width) {
            problems.push_back({record.line, std::to_string(record.fields.size()) +
                                                 " fields where the header has " +
                                                 std::to_string(width)});
            continue;
        }
        BirthRecord birth;
        for (const std::string& reason : ReadBirthRow(RowReader(columns, record), birth)) {
            problems.push_back({record.line, reason});
        }
        // A row with problems is added too, but then Reject throws before the births are returned.
        births.push_back(std::move(birth));
    }
    if (!problems.empty()) {
        Reject(std::move(problems));
    }
    return births;
}

std::size_t ImportBirthsCsv(BirthStore& store, std::string_view text) {
    // Parsing finishes or throws before AddAll is called, so a refused text leaves the store
    // untouched.
    return store.AddAll(ParseBirthsCsv(text));
}

std::string BirthsToCsv(const std::vector<BirthRecord>& births) {
    std::string csv =
        std::string(kBirthsCsvHeader) + ',' + std::string(kBirthsCsvExtraColumns) + '\n';
    for (const BirthRecord& birth : births) {
        // ReadStart refuses "hand", so that start is written as an empty cell.
        const std::string lot =
            birth.startFrom == StartFrom::Hand ? "" : std::string(StartFromText(birth.startFrom));
        // The values must stand in the order of kBirthsCsvHeader followed by
        // kBirthsCsvExtraColumns, ten names and then eight. A new column has to go into the list
        // of names and this array at the same place.
        const std::string fields[] = {CsvTextField(birth.name),
                                      CsvField(DateText(birth)),
                                      CsvField(birth.time),
                                      CsvTextField(birth.place),
                                      OptionalDecimalText(birth.latitude),
                                      OptionalDecimalText(birth.longitude),
                                      CsvTextField(birth.zone),
                                      lot,
                                      CsvField(birth.sign),
                                      CsvTextField(birth.notes),
                                      std::string(FoldText(birth.fold)),
                                      std::to_string(birth.generalPeriods),
                                      birth.longSignNames ? "1" : "0",
                                      birth.looseBondMajor ? "1" : "0",
                                      std::string(DateOrderText(birth.dateOrder)),
                                      std::to_string(birth.id),
                                      birth.created,
                                      birth.changed};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            csv += (i == 0 ? "" : ",") + fields[i];
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace kalvero::store
