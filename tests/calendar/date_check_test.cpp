/*
 * Checks that a birth date outside the supported years or absent from the calendar is refused with
 * an exact message, and that the dates at the edges pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "calendar/date_check.h"

namespace kalvero::calendar {
namespace {

TEST(CheckBirthDateTest, RefusesDatesTheEntryNeverHolds) {
    // The two year rows lie one day outside the accepted range, next to 1 January -4712 and 31
    // December 9999.
    const struct {
        CalendarDate date;
        const char* message;
    } refused[] = {
        {{-4713, 12, 31}, "This year does not exist in any calendar"},
        {{10000, 1, 1}, "Years after 9999 are not supported"},
        {{2016, 13, 1}, "This month number is not recognized"},
        {{2016, 0, 1}, "This month number is not recognized"},
        {{2015, 2, 29}, "This day does not exist in February"},
        {{1582, 10, 10}, "This day does not exist in October"},
        {{2016, 4, 31}, "This day does not exist in April"},
        {{2016, 1, 0}, "This day does not exist in January"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        try {
            CheckBirthDate(c.date);
            // Reached only when nothing was thrown; an exception of another type escapes the
            // handler and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const EDateNotInCalendar& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(CheckBirthDateTest, AcceptsTheCalendarsEdges) {
    // 29 February 1500 exists by the Julian rule, and 4 and 15 October 1582 are neighbours.
    for (const CalendarDate date :
         {CalendarDate{-4712, 1, 1}, CalendarDate{9999, 12, 31}, CalendarDate{1500, 2, 29},
          CalendarDate{1582, 10, 4}, CalendarDate{1582, 10, 15}, CalendarDate{2016, 2, 29}}) {
        EXPECT_NO_THROW(CheckBirthDate(date)) << date.year << "-" << date.month << "-" << date.day;
    }
}

}  // namespace
}  // namespace kalvero::calendar
