/*
 * Splits comma-separated text into records and keeps going past a bad one, so one fault does not
 * cost the rest of the text. ReadCsv drops a byte-order mark and then asks CsvCursor for one
 * record after another, filing each under records or problems with its starting line. The cursor
 * walks the text once, and its position, line count and quote state carry over between calls.
 */
#include "store/csv_text.h"

namespace kalvero::store {

namespace {

// Reads one record starting at `pos`; leaves `pos` after its line end. Counts lines read.
class CsvCursor {
  public:
    explicit CsvCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Line() const { return line_; }

    // The fields of the next record, or a reason when it cannot be read (then the rest of
    // that line is skipped).
    bool ReadRecord(std::vector<std::string>& fields, std::string& problem) {
        // A record starts with one empty field and each comma adds another, so "a," gives two
        // fields, the second empty.
        fields.assign(1, std::string());
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c == '\n' || c == '\r') {
                SkipLineEnd();
                return true;
            }
            ++pos_;
            if (c == ',') {
                fields.emplace_back();
            } else if (c == '"' && fields.back().empty() && !quotedBefore_) {
                if (!ReadQuoted(fields.back(), problem)) {
                    return false;
                }
            } else if (quotedBefore_) {
                problem = "text after a closing quote";
                SkipRestOfLine();
                return false;
            } else {
                fields.back() += c;
            }
            if (c == ',') {
                quotedBefore_ = false;
            }
        }
        return true;
    }

  private:
    bool ReadQuoted(std::string& field, std::string& problem) {
        while (!AtEnd()) {
            const char c = text_[pos_++];
            if (c == '"') {
                // Inside quotes, two quotes in a row stand for one and the field goes on; a single
                // one closes it.
                if (!AtEnd() && text_[pos_] == '"') {
                    field += '"';
                    ++pos_;
                    continue;
                }
                quotedBefore_ = true;
                return true;
            }
            if (c == '\n') {
                ++line_;
            }
            field += c;
        }
        problem = "a quoted field is not closed";
        return false;
    }

    void SkipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
            ++pos_;
        }
        ++pos_;
        ++line_;
        quotedBefore_ = false;
    }

    void SkipRestOfLine() {
        while (!AtEnd() && text_[pos_] != '\n' && text_[pos_] != '\r') {
            ++pos_;
        }
        if (!AtEnd()) {
            SkipLineEnd();
        }
        quotedBefore_ = false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    // True from a closing quote to the next comma or line end. It makes "a"b an error, and it
    // tells a closed empty field ("") from one not yet begun.
    bool quotedBefore_ = false;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvTable ReadCsv(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    CsvTable table;
    CsvCursor cursor(text);
    while (!cursor.AtEnd()) {
        // Taken before reading, since a quoted field with line breaks moves the cursor's count on.
        const std::size_t line = cursor.Line();
        std::vector<std::string> fields;
        std::string problem;
        if (!cursor.ReadRecord(fields, problem)) {
            table.problems.push_back({line, problem});
            continue;
        }
        const bool emptyLine = fields.size() == 1 && fields.front().empty();
        if (!emptyLine) {
            table.records.push_back({line, std::move(fields)});
        }
    }
    return table;
}

}  // namespace kalvero::store
