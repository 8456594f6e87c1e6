// The births CSV import: any text is read as births that are each valid and come back the
// same through the CSV export, or is refused with every problem as "line N: reason", N a line
// of the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "store/birth_csv.h"
#include "store/birth_validation.h"
#include "store/store_error.h"

using namespace kalvero;

namespace {

// Lines as the reader counts them: ended by LF, CRLF or a lone CR.
std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if ((text[i] == '\n' || text[i] == '\r') && !crBeforeLf) {
            ++lines;
        }
    }
    return lines;
}

// "line N: reason" with 1 <= N <= lines.
bool NamesALineOfTheText(const std::string& problem, std::size_t lines) {
    constexpr std::string_view kLine = "line ";
    if (problem.compare(0, kLine.size(), kLine) != 0) {
        return false;
    }
    std::size_t pos = kLine.size();
    std::size_t number = 0;
    while (pos < problem.size() && problem[pos] >= '0' && problem[pos] <= '9' && number <= lines) {
        number = number * 10 + static_cast<std::size_t>(problem[pos] - '0');
        ++pos;
    }
    return pos > kLine.size() && number >= 1 && number <= lines &&
           problem.compare(pos, 2, ": ") == 0 && problem.size() > pos + 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<store::BirthRecord> births;
    try {
        births = store::ParseBirthsCsv(text);
    } catch (const store::EImportRejected& rejected) {
        FUZZ_CHECK(!rejected.Problems().empty());
        const std::size_t lines = LineCount(text);
        for (const std::string& problem : rejected.Problems()) {
            FUZZ_CHECK(NamesALineOfTheText(problem, lines));
        }
        return 0;
    }
    for (const store::BirthRecord& birth : births) {
        FUZZ_CHECK(store::BirthProblems(birth).empty());
        FUZZ_CHECK(birth.id == 0 && birth.created.empty() && birth.changed.empty());
    }
    const std::string exported = store::BirthsToCsv(births);
    bool readBack = true;
    std::vector<store::BirthRecord> again;
    try {
        again = store::ParseBirthsCsv(exported);
    } catch (const store::EImportRejected&) {
        readBack = false;
    }
    FUZZ_CHECK(readBack);
    FUZZ_CHECK(again == births);
    return 0;
}
