#include "reports/export_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvero::reports {
namespace {

struct NameCase {
    std::string name;
    std::string kind;
    std::string suffix;
    std::string expected;
};

class ExportFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExportFileNameTest, NamesTheFileAfterThePersonAndTheKind) {
    const NameCase& given = GetParam();
    EXPECT_EQ(ExportFileName(given.name, given.kind, given.suffix), given.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportFileNameTest,
    testing::Values(
        NameCase{"Ada Example", "periods", "pdf", "Ada Example - periods.pdf"},
        NameCase{"Ada Example", "timeline", "png", "Ada Example - timeline.png"},
        NameCase{"", "periods", "csv", "periods.csv"},
        NameCase{"   ", "periods", "csv", "periods.csv"},
        // Characters no file name on Windows, macOS or Linux can hold.
        NameCase{"Client; \"A\"", "periods", "json", "Client; _A_ - periods.json"},
        NameCase{"a/b\\c:d*e?f<g>h|i", "periods", "ics", "a_b_c_d_e_f_g_h_i - periods.ics"},
        NameCase{"Tab\there\nnewline", "periods", "pdf", "Tab here_newline - periods.pdf"},
        NameCase{"  Zürich   Client  ", "periods", "pdf", "Zürich Client - periods.pdf"},
        // A name of dots would name a folder; a trailing dot vanishes on Windows.
        NameCase{"..", "periods", "pdf", "periods.pdf"},
        NameCase{"J. R.", "periods", "pdf", "J. R - periods.pdf"},
        NameCase{"\x7f", "periods", "pdf", "_ - periods.pdf"}));

TEST(ExportFileNameLength, ALongNameIsCutBetweenCharacters) {
    // 99 ASCII letters and a two-byte "ü" across the 100th byte: the "ü" goes whole.
    const std::string name = std::string(99, 'a') + "\xc3\xbc" + "tail";
    EXPECT_EQ(ExportFileName(name, "periods", "pdf"), std::string(99, 'a') + " - periods.pdf");
    EXPECT_EQ(ExportFileName(std::string(120, 'b'), "periods", "pdf"),
              std::string(100, 'b') + " - periods.pdf");
}

}  // namespace
}  // namespace kalvero::reports
