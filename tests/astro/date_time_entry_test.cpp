// Entering a date and a time text as the window and the commands do.
#include "astro/date_time_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_fixture.h"

namespace kalvero::astro {
namespace {

using testing::ComponentTest;

class DateTimeEntryTest : public ComponentTest {};

// An empty list means success. The exception flag is raised beforehand, so finding it false
// afterwards shows that an earlier failure does not linger.
TEST_F(DateTimeEntryTest, ReadTextsSetTheMomentAndGiveNoMessage) {
    component_.SetDateException(true);
    EXPECT_TRUE(EnterLocalDateAndTime(component_, "2/24/2016", "7:33:46 AM").empty());
    EXPECT_NEAR(component_.GetJulianDate(), 2457442.8151157, 1e-7);
    EXPECT_FALSE(component_.GetDateException()) << "the flags are cleared first";
}

// Both texts are checked before either is written, so the good date beside "25:00" is not entered.
// When both fail, the date's message comes first.
TEST_F(DateTimeEntryTest, UnreadableTextsAreNamedAndNothingChanges) {
    const struct {
        const char* date;
        const char* time;
        std::vector<std::string> messages;
    } rows[] = {
        {"2/24", "7:33:46 AM", {"'2/24' is not a valid date"}},
        {"3/1/2016", "25:00", {"'25:00' is not a valid time"}},
        {"x", "y", {"'x' is not a valid date", "'y' is not a valid time"}},
    };
    // This moment has a fraction of a second that the time text cannot show, so even entering the
    // same texts again would be noticed.
    component_.SetJulianDate(2457442.81512369);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.date);
        EXPECT_EQ(EnterLocalDateAndTime(component_, row.date, row.time), row.messages);
        EXPECT_EQ(component_.GetJulianDate(), 2457442.81512369);
        EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
    }
}

}  // namespace
}  // namespace kalvero::astro
