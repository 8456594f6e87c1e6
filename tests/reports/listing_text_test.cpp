// The text of the lists: the birth data header and the column of marks beside the rows.
#include "reports/listing_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace kalvero::reports {
namespace {

using periods::Peak;

// 24 February 2016, 7:33:46 on the clock: 2457442.5 + (7 * 3600 + 33 * 60 + 46) / 86400.
constexpr double kWorkedExampleDay = 2457442.5 + 27226.0 / 86400.0;

// One input and its expected text; the braces in the cases fill RowMarks in order, first the peak,
// then whether the row is a loosing.
struct MarksCase {
    RowMarks marks;
    std::string text;
};

class MarksColumnTextTest : public ::testing::TestWithParam<MarksCase> {};

TEST_P(MarksColumnTextTest, NamesThePeakThenTheLoosing) {
    EXPECT_EQ(MarksColumnText(GetParam().marks), GetParam().text);
}

// The separator ", " appears when both marks are present: a loosing with Peak::None is "loosing"
// alone, and no marks at all give an empty string.
INSTANTIATE_TEST_SUITE_P(EveryMark, MarksColumnTextTest,
                         ::testing::Values(MarksCase{{Peak::None, false}, ""},
                                           MarksCase{{Peak::Major, false}, "major peak"},
                                           MarksCase{{Peak::Moderate, false}, "moderate peak"},
                                           MarksCase{{Peak::Minor, false}, "minor peak"},
                                           MarksCase{{Peak::None, true}, "loosing"},
                                           MarksCase{{Peak::Major, true}, "major peak, loosing"},
                                           MarksCase{{Peak::Minor, true}, "minor peak, loosing"}));

TEST(RowsWithMarksTest, MarkedRowsGetAColumnBesideTheWidestRowOthersStayAsTheyAre) {
    // The first row, 38 characters, sets the width for the whole list although it has no mark
    // itself.
    const std::vector<std::string> rows = {
        "General and Sub Period Releasings For:",
        "Zo\xc3\xab",  // three characters, four bytes
        " ",
        "Ar major and sub begin 2/24/2016",
        "        Ta sub begins 5/19/2017",
        "        Cn sub begins 9/6/2019",
        "Sa sub begins 1/14/2018",
    };
    // Matched to the rows by index, and one entry shorter than them. Both std::nullopt and an
    // empty RowMarks{} leave a row without padding.
    const std::vector<std::optional<RowMarks>> marks = {
        std::nullopt, RowMarks{Peak::Major, false},  // a header row given a mark is written with it
        std::nullopt, RowMarks{Peak::Moderate, false}, RowMarks{}, RowMarks{Peak::Minor, true},
    };
    // Width counts characters, not bytes: 38 - 3 + 2 gives 37 spaces. Counting the four bytes of
    // the name would give 36 and pull its mark one column to the left.
    const std::string pad38(38 - 3 + 2, ' ');
    // Marks start two spaces past the widest row, after 40 characters: 32 + 8 for the Ar row, 30 +
    // 10 for the Cn row.
    EXPECT_EQ(
        RowsWithMarks(rows, marks),
        (std::vector<std::string>{
            "General and Sub Period Releasings For:", "Zo\xc3\xab" + pad38 + "major peak", " ",
            "Ar major and sub begin 2/24/2016" + std::string(38 - 32 + 2, ' ') + "moderate peak",
            "        Ta sub begins 5/19/2017",
            "        Cn sub begins 9/6/2019" + std::string(38 - 30 + 2, ' ') +
                "minor peak, loosing",
            "Sa sub begins 1/14/2018",  // beyond the marks
        }));
}

// The rows decide the number of lines, so a mark with no row beside it adds nothing.
TEST(RowsWithMarksTest, NoRowsGiveNoLines) {
    EXPECT_TRUE(RowsWithMarks({}, {RowMarks{Peak::Major, true}}).empty());
}

// The label becomes part of the test's name, so labels must still differ once their punctuation
// and spaces are replaced by underscores.
struct HeaderCase {
    const char* label;
    ListingTextBirth birth;
    std::vector<std::string> lines;
};

// The base the other births start from, so a change here reaches all the header cases. Place, zone
// and startFrom stay unset, which leaves out the Place and Zone lines and words the sign as chosen
// by hand.
ListingTextBirth WorkedExample() {
    ListingTextBirth birth;
    birth.name = "Ada Example";
    // A double near this day moves in steps of about 40 microseconds and cannot hold 07:33:46
    // exactly, yet the header must still show second 46.
    birth.frame.birthJulianDay = kWorkedExampleDay;
    birth.frame.startSign = 6;
    birth.ruleSetLine = "Rule set: default";
    birth.peaksCountedFrom = 6;
    return birth;
}

ListingTextBirth InNewYorkFromFortune() {
    ListingTextBirth birth = WorkedExample();
    birth.birth.place = "New York City, New York, United States";
    // The header rounds coordinates to four decimals: 40.71427 becomes 40.7143 and -74.00597
    // becomes -74.0060.
    birth.birth.latitude = 40.71427;
    birth.birth.longitude = -74.00597;
    birth.birth.zone = "America/New_York";
    // Seconds, negative west of Greenwich: -18000 is shown as 05:00 after a U+2212 minus sign, not
    // an ASCII hyphen.
    birth.birth.utcOffsetSeconds = -5.0 * 3600.0;
    // Changes the wording of the starting sign; the sign itself still comes from frame.startSign.
    birth.birth.startFrom = "fortune";
    return birth;
}

ListingTextBirth InUniversalTimeByHand() {
    ListingTextBirth birth = WorkedExample();
    birth.name = "Zo\xc3\xab";
    // The clock time stays 07:33:46 and just its label changes; the +01:00 zone below does not
    // shift it.
    birth.frame.rules.reckoning = periods::ReckoningRule::UniversalTime;
    birth.frame.startSign = 12 + 1;  // a sign number past a round: Taurus
    birth.dateStyle = calendar::DateStyle::European;
    // With no place name, the coordinates stand on the Place line without parentheses.
    birth.birth.latitude = 47.3769;
    birth.birth.longitude = 8.5417;
    // No utcOffsetSeconds is set here, so the Zone line ends after the zone itself.
    birth.birth.zone = "+01:00";
    birth.ruleSetLine = "Rule set: mine; Loosing of the bond: never (modern practice)";
    // Differs from the starting sign, so the Marks line must read Pisces from this field and not
    // Taurus from startSign.
    birth.peaksCountedFrom = 11;
    return birth;
}

class ListingTextHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ListingTextHeaderTest, TellsTheBirthDataKnown) {
    // Compares the whole list, so a missing, extra or reordered line fails too.
    EXPECT_EQ(ListingTextHeader(GetParam().birth), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Births, ListingTextHeaderTest,
    ::testing::Values(
        HeaderCase{"nothing but the fields",
                   WorkedExample(),
                   {"Periods of Ada Example", "Born: 2/24/2016 07:33:46 (local time)",
                    "Starting sign: Libra, chosen by hand", "Rule set: default",
                    "Marks: peaks counted from Libra; loosing: the loosing of the bond"}},
        HeaderCase{"a place, its zone and a lot",
                   InNewYorkFromFortune(),
                   {"Periods of Ada Example", "Born: 2/24/2016 07:33:46 (local time)",
                    "Place: New York City, New York, United States (40.7143, -74.0060)",
                    "Zone: America/New_York (UTC\u221205:00 at the birth)",
                    "Starting sign: Libra, the sign of the Lot of Fortune", "Rule set: default",
                    "Marks: peaks counted from Libra; loosing: the loosing of the bond"}},
        HeaderCase{
            "universal time, coordinates only, European dates",
            InUniversalTimeByHand(),
            {"Periods of Zo\xc3\xab", "Born: 24/2/2016 07:33:46 (universal time)",
             "Place: 47.3769, 8.5417", "Zone: +01:00", "Starting sign: Taurus, chosen by hand",
             "Rule set: mine; Loosing of the bond: never (modern practice)",
             "Marks: peaks counted from Pisces; loosing: the loosing of the bond"}}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "a place, its zone
        // and a lot" becomes "a_place__its_zone_and_a_lot".
        std::string name;
        for (const char* letter = info.param.label; *letter != '\0'; ++letter) {
            // The cast matters because std::isalnum is undefined for negative values, which a
            // plain char can hold.
            name += std::isalnum(static_cast<unsigned char>(*letter)) ? *letter : '_';
        }
        return name;
    });

}  // namespace
}  // namespace kalvero::reports
