/*
 * Pins down which texts ParseStyledDate accepts and how it assigns their three numbers to year,
 * month and day in each style. One test uses fixed texts, readable and unreadable; the other
 * passes FormatDate's output back in and expects the same date. The result is optional, so its
 * presence is asserted before a field is read.
 */
#include "calendar/date_style.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kalvero::calendar {
namespace {

TEST(ParseStyledDateTest, ReadsTheNumbersInTheStylesOrder) {
    const struct {
        const char* text;
        DateStyle style;
        CalendarDate date;
    } readable[] = {
        {"2/24/2016", DateStyle::American, {2016, 2, 24}},
        {"24/2/2016", DateStyle::European, {2016, 2, 24}},
        {"2016/2/24", DateStyle::Scientific, {2016, 2, 24}},
        {"24.02.2016", DateStyle::European, {2016, 2, 24}},
        {"02/04/0016", DateStyle::American, {16, 2, 4}},
        {"5/28/-584", DateStyle::American, {-584, 5, 28}},
        {"-4712/1/1", DateStyle::Scientific, {-4712, 1, 1}},
        // Read, not checked: the calendar's check comes after.
        {"13/40/2016", DateStyle::American, {2016, 13, 40}},
    };
    for (const auto& c : readable) {
        SCOPED_TRACE(c.text);
        const std::optional<CalendarDate> date = ParseStyledDate(c.text, c.style);
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(date->year, c.date.year);
        EXPECT_EQ(date->month, c.date.month);
        EXPECT_EQ(date->day, c.date.day);
    }
    // Dots are accepted above, but not mixed with slashes. A minus sign is refused on the month or
    // day, though "5/28/-584" is read.
    for (const char* text :
         {"", "2/24", "2/24/", "/2/24", "2/24/2016/", "2-24-2016", "2/24.2016", "2/-24/2016",
          "-2/24/2016", "2/24/+2016", "123/1/2016", "2/24/1234567", "2/24/20a6", " 2/24/2016"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseStyledDate(text, DateStyle::American).has_value());
    }
}

TEST(ParseStyledDateTest, ReadsBackWhatFormatDateWrites) {
    for (const DateStyle style :
         {DateStyle::American, DateStyle::European, DateStyle::Scientific}) {
        // Year -584 has to survive both at the end of the text and, in the Scientific style, at
        // its start.
        for (const CalendarDate date :
             {CalendarDate{2016, 2, 24}, CalendarDate{-584, 5, 28}, CalendarDate{1582, 10, 15}}) {
            const std::string text = FormatDate(date.year, date.month, date.day, style);
            const std::optional<CalendarDate> read = ParseStyledDate(text, style);
            ASSERT_TRUE(read.has_value()) << text;
            EXPECT_EQ(read->year, date.year) << text;
            EXPECT_EQ(read->month, date.month) << text;
            EXPECT_EQ(read->day, date.day) << text;
        }
    }
}

}  // namespace
}  // namespace kalvero::calendar
