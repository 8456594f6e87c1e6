// The line over a listing whose fields have changed, and when the fields count as changed.
#include <gtest/gtest.h>

#include <functional>

#include "periods/listed_for.h"
#include "support/shared_settings_guard.h"

namespace kalvero::periods {
namespace {

// Queens, 14 June 1946 at 10:54 AM, from Aquarius, listed in the American style.
GeneralListingInput Queens() {
    // The common starting point of both tables: each case edits a fresh copy, so a change here
    // shifts the expectations of every case, the expected texts included.
    GeneralListingInput input;
    input.name = "Queens 1946";
    input.startSignName = "Aquarius";
    input.birth = {1946, 6, 14};
    // Seconds and the AM marker are written out so that cases can drop them without changing the
    // time, or move it by one second or twelve hours.
    input.timeText = "10:54:00 AM";
    input.numberText = "12";
    return input;
}

// One edit to the fields of Queens, and whether the listing then counts as out of date.
struct FieldsCase {
    const char* name;
    std::function<void(GeneralListingInput&)> edit;
    bool differ;
};

// GoogleTest builds a new fixture for each case, so the guard is constructed before the case's
// body runs and destroyed after it.
class ListingFieldsDifferTest : public ::testing::TestWithParam<FieldsCase> {
    ::kalvero::testing::SharedSettingsGuard settings_;
};

TEST_P(ListingFieldsDifferTest, ComparesTheValuesTheListingReads) {
    GeneralListingInput now = Queens();
    GetParam().edit(now);
    // The unedited listing goes first and the fields as they stand now second.
    EXPECT_EQ(ListingFieldsDiffer(Queens(), now), GetParam().differ);
}

// Time and count are compared by value, not by spelling: "10:54" equals "10:54:00 AM" and " 12 "
// equals "12", while text that cannot be read, such as "10:5x" or "12a", differs from a readable
// value. A change of rules alone does not count. The year keeps its sign, so -1946 is not 1946.
const FieldsCase kFieldsCases[] = {
    {"Unchanged", [](GeneralListingInput&) {}, false},
    {"TheSameTimeInAnotherForm", [](GeneralListingInput& in) { in.timeText = "10:54 am"; }, false},
    {"TheSameTimeOnThe24HourClock", [](GeneralListingInput& in) { in.timeText = "10:54"; }, false},
    {"TheSameCountWithSpaces", [](GeneralListingInput& in) { in.numberText = " 12 "; }, false},
    {"TheSameCountWithAPlusSign", [](GeneralListingInput& in) { in.numberText = "+12"; }, false},
    {"OtherRules", [](GeneralListingInput& in) { in.rules.year = YearRule::Days365Capricorn30; },
     false},
    {"AnotherName", [](GeneralListingInput& in) { in.name = "Queens 1947"; }, true},
    {"AnotherSign", [](GeneralListingInput& in) { in.startSignName = "Pisces"; }, true},
    {"AnotherDay", [](GeneralListingInput& in) { in.birth.day = 15; }, true},
    {"AnotherMonth", [](GeneralListingInput& in) { in.birth.month = 7; }, true},
    {"AnotherYear", [](GeneralListingInput& in) { in.birth.year = -1946; }, true},
    {"ASecondLater", [](GeneralListingInput& in) { in.timeText = "10:54:01 AM"; }, true},
    {"TwelveHoursLater", [](GeneralListingInput& in) { in.timeText = "10:54:00 PM"; }, true},
    {"ATimeThatIsNoTime", [](GeneralListingInput& in) { in.timeText = "10:5x"; }, true},
    {"AnotherCount", [](GeneralListingInput& in) { in.numberText = "13"; }, true},
    {"ACountThatIsNoNumber", [](GeneralListingInput& in) { in.numberText = "12a"; }, true},
    {"TheBondLoosed", [](GeneralListingInput& in) { in.looseBondMajor = true; }, true},
    {"LongSignNames", [](GeneralListingInput& in) { in.style.longSignNames = true; }, true},
    {"AnotherDateStyle", [](GeneralListingInput& in) { in.style.dateStyle = DateStyle::European; },
     true},
};

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fields, ListingFieldsDifferTest, ::testing::ValuesIn(kFieldsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListingFieldsDifferTest, FieldsThatCannotBeReadAlwaysDiffer) {
    // An empty optional stands for the current fields, so there is no value to compare and the
    // answer is true.
    EXPECT_TRUE(ListingFieldsDiffer(Queens(), std::nullopt));
}

struct TextCase {
    const char* name;
    std::function<void(GeneralListingInput&)> edit;
    const char* text;
};

class ListedForTextTest : public ::testing::TestWithParam<TextCase> {
    ::kalvero::testing::SharedSettingsGuard settings_;
};

TEST_P(ListedForTextTest, NamesTheListingsDateTimeAndSign) {
    GeneralListingInput listed = Queens();
    GetParam().edit(listed);
    EXPECT_EQ(ListedForText(listed), GetParam().text);
}

// The date follows the listing's own style without padding, while the time is on the 24-hour clock
// with a two-digit hour.
const TextCase kTextCases[] = {
    {"American", [](GeneralListingInput&) {},
     "Listed for 6/14/1946 10:54 from Aquarius; the fields have changed \u2014 Clear Lists to "
     "list again"},
    {"EuropeanInTheEvening",
     [](GeneralListingInput& in) {
         in.style.dateStyle = DateStyle::European;
         // Seconds are cut off, not rounded: 10:31:59 PM reads 22:31, not 22:32.
         in.timeText = "10:31:59 PM";
     },
     "Listed for 14/6/1946 22:31 from Aquarius; the fields have changed \u2014 Clear Lists to "
     "list again"},
    {"ScientificBeforeOurEraAtDawn",
     [](GeneralListingInput& in) {
         in.style.dateStyle = DateStyle::Scientific;
         // A negative year is printed with its minus sign, year first in this style: -99/2/3.
         in.birth = {-99, 2, 3};
         in.timeText = "7:05";
         in.startSignName = "Leo";
     },
     "Listed for -99/2/3 07:05 from Leo; the fields have changed \u2014 Clear Lists to list "
     "again"},
    {"ShortSignNamesStillNameTheSignInFull",
     [](GeneralListingInput& in) { in.style.longSignNames = false; },
     "Listed for 6/14/1946 10:54 from Aquarius; the fields have changed \u2014 Clear Lists to "
     "list again"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ListedForTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvero::periods
