// The moment through its text and calendar properties: LocalDate, TimeLMT, TimeGMT, the
// day, month and year setters, SetLDateTime and SetGDateTime.
#include <gtest/gtest.h>

#include <string>

#include "component_fixture.h"
#include "rtl/convert_error.h"
#include "rtl/text_conversion.h"

namespace kalvero::astro {
namespace {

using testing::ComponentTest;

// The moment and everything derived from it, for "nothing changed" checks.
struct Snapshot {
    double julianDay;
    std::string localDate, timeLMT, timeGMT;
    std::int32_t utDay;

    // The values are read through the public getters, so the snapshot covers what a caller can
    // see.
    static Snapshot Of(const TKestDateTime& c) {
        return {c.GetJulianDate(), c.GetLocalDate(), c.GetTimeLMT(), c.GetTimeGMT(), c.GetUTDay()};
    }
    // The members are compared one by one and the Julian day exactly, so even a moment rewritten
    // with its fraction of a second lost counts as a change.
    bool operator==(const Snapshot&) const = default;
};

class LocalDateTest : public ComponentTest {
  protected:
    void SetUp() override {
        ComponentTest::SetUp();
        // Runs after the base set-up and replaces its moment. The tests below mostly write dates
        // in other years, so a setter that did nothing would be noticed.
        component_.SetJulianDate(2458849.81512369);  // 2020-01-01 07:33:46
    }
};

TEST_F(LocalDateTest, WorkedExampleAtTheHeldTimeOfDay) {
    component_.SetLocalDate("2/24/2016");
    EXPECT_FALSE(component_.GetDateException());
    // The date is replaced and the time of day goes through whole seconds: 7:33:46 is 27226 s, and
    // 27226 / 86400 = 0.31511574, added to the midnight 2457442.5.
    EXPECT_EQ(rtl::FloatToStr(component_.GetJulianDate()), "2457442.81511574");
    EXPECT_NEAR(component_.GetJulianDate(), 2457442.8151157, 5e-8);
    EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
    EXPECT_EQ(component_.GetUTDay(), 24);
    EXPECT_EQ(component_.GetUTMonth(), 2);
    EXPECT_EQ(component_.GetUTYear(), 2016);
    EXPECT_EQ(component_.GetDayOfWeek(), "Wednesday");
}

TEST_F(LocalDateTest, TextFormsInTheStartingOrder) {
    const struct {
        const char* text;
        std::int32_t year, month, day;
        const char* readBack;
    } rows[] = {
        {"2/24/2016", 2016, 2, 24, "2/24/2016"},  {"2.24.2016", 2016, 2, 24, "2/24/2016"},
        {"2-24-2016", 2016, 2, 24, "2/24/2016"},  {" 2/24/2016 ", 2016, 2, 24, "2/24/2016"},
        {"02/24/2016", 2016, 2, 24, "2/24/2016"}, {"2/24/100 bc", -99, 2, 24, "2/24/-99"},
        {"2/24/100 BC", -99, 2, 24, "2/24/-99"},  {"2/24/2016 AD", 2016, 2, 24, "2/24/2016"},
        {"24/2/2016", 2017, 12, 5, "12/5/2017"},  {"2/30/2016", 2016, 3, 1, "3/1/2016"},
        {"13/1/2016", 2017, 1, 1, "1/1/2017"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The row before has moved the moment, so it is put back to keep the time of day at
        // 7:33:46 AM.
        component_.SetJulianDate(2458849.81512369);
        component_.SetDateException(false);
        // A year marked BC becomes 1 minus the number, because the component counts a year 0: 100
        // BC is -99. Letter case does not matter, and AD changes nothing. Values too large for
        // their place are carried, not refused: read month first, 24/2/2016 has month 24 and ends
        // up in December 2017.
        component_.SetLocalDate(row.text);
        EXPECT_FALSE(component_.GetDateException());
        EXPECT_EQ(component_.GetLocalYear(), row.year);
        EXPECT_EQ(component_.GetLocalMonth(), row.month);
        EXPECT_EQ(component_.GetLocalDay(), row.day);
        EXPECT_EQ(component_.GetLocalDate(), row.readBack);
        EXPECT_EQ(component_.GetTimeLMT(), "7:33:46 AM");
    }
}

TEST_F(LocalDateTest, TextFormsInTheOtherOrders) {
    const struct {
        std::uint8_t style;
        const char* text;
        std::int32_t year, month, day;
    } rows[] = {
        {1, "24/2/2016", 2016, 2, 24},    {1, "24.2.2016", 2016, 2, 24},
        {2, "2016/2/24", 2016, 2, 24},    {2, "-584/5/28", -584, 5, 28},
        {2, "-584-5-28", -584, 5, 28},    {2, "100/2/24 BC", -99, 2, 24},
        {2, "-100/2/24 BC", -100, 2, 24},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        SetDateStyle(calendar::DateStyle{row.style});
        // A year that is already negative is not converted again, so -100 with BC stays -100 while
        // 100 with BC becomes -99.
        component_.SetLocalDate(row.text);
        EXPECT_FALSE(component_.GetDateException());
        EXPECT_EQ(component_.GetLocalYear(), row.year);
        EXPECT_EQ(component_.GetLocalMonth(), row.month);
        EXPECT_EQ(component_.GetLocalDay(), row.day);
    }
}

TEST_F(LocalDateTest, UnreadableTextSetsTheFlagAndChangesNothing) {
    const struct {
        std::uint8_t style;
        const char* text;
    } rows[] = {
        {0, "2/24"},          {0, "2/24/20x6"},      {0, ""},
        {0, "2/24/"},         {0, "/24/2016"},       {0, "2//2016"},
        {0, "2/24/20162016"}, {0, "a/b/c"},          {0, "2/24/99999999999"},
        {0, "-2/24/2016"},    {0, "2 /24/2016"},     {0, "2/24/2016 0123456789"},
        {0, "2/24/2016/7"},   {2, "2147483647/1/1"},  // a year beyond the calendar
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The order is chosen before the snapshot because the local date in it is text written in
        // that order.
        SetDateStyle(calendar::DateStyle{row.style});
        const Snapshot before = Snapshot::Of(component_);
        component_.SetDateException(false);
        // Three complete numbers are needed, with no blank inside the date and nothing unknown
        // after it. The year 2147483647 is a readable number, but its date cannot be converted,
        // and that too must end in the flag and not in an exception.
        component_.SetLocalDate(row.text);
        EXPECT_TRUE(component_.GetDateException());
        EXPECT_TRUE(Snapshot::Of(component_) == before);
    }
}

TEST_F(LocalDateTest, FlagStaysUntilWritten) {
    component_.SetLocalDate("2/24");
    // A readable date does not clear the flag. A caller who wants the outcome of one call has to
    // write false before making it.
    component_.SetLocalDate("2/24/2016");
    EXPECT_TRUE(component_.GetDateException());
    component_.SetDateException(false);
    EXPECT_FALSE(component_.GetDateException());
}

class TimeTextTest : public ComponentTest {};

TEST_F(TimeTextTest, LocalTimeMovesTheMomentWithinTheDay) {
    component_.SetTimeLMT("12:00:00 PM");
    // Midnight of 24 February 2016 is 2457442.5, so noon on that day is a whole Julian day.
    EXPECT_DOUBLE_EQ(component_.GetJulianDate(), 2457443.0);
    EXPECT_EQ(component_.GetTimeLMT(), "12:00:00 PM");
    EXPECT_FALSE(component_.GetTimeException());
}

TEST_F(TimeTextTest, ZoneAppliesAtTheNextLocalTime) {
    const double moment = component_.GetJulianDate();
    component_.SetTimeZone(5);
    EXPECT_EQ(component_.GetTimeZone(), 5.0);
    // Setting the zone says how local time is to be read and does not move the moment.
    EXPECT_EQ(component_.GetJulianDate(), moment);
    EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
    // Here the new zone takes effect: noon is read as local time, and five hours are added to give
    // 5:00:00 PM universal time on the same day.
    component_.SetTimeLMT("12:00:00 PM");
    EXPECT_EQ(component_.GetTimeGMT(), "5:00:00 PM");
    EXPECT_EQ(component_.GetUTDay(), 24);
    EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
    EXPECT_EQ(component_.GetTimeLMT(), "12:00:00 PM");
}

TEST_F(TimeTextTest, UnreadableLocalTimeSetsTheFlagAndChangesNothing) {
    for (const char* text : {"25:00", "noon", "", "7:33:46 XM"}) {
        SCOPED_TRACE(text);
        const Snapshot before = Snapshot::Of(component_);
        component_.SetTimeException(false);
        // Unreadable text is turned into a flag by this setter. SetTimeGMT, SetLDateTime and
        // SetGDateTime let rtl::EConvertError out instead and leave the flag alone.
        component_.SetTimeLMT(text);
        EXPECT_TRUE(component_.GetTimeException());
        EXPECT_TRUE(Snapshot::Of(component_) == before);
    }
}

TEST_F(TimeTextTest, UnreadableUniversalTimeReachesTheCaller) {
    const Snapshot before = Snapshot::Of(component_);
    try {
        component_.SetTimeGMT("25:00");
        ADD_FAILURE() << "accepted";
    } catch (const rtl::EConvertError& error) {
        EXPECT_STREQ(error.what(), "'25:00' is not a valid time");
    }
    EXPECT_THROW(component_.SetLDateTime(2016, 2, 24, "x"), rtl::EConvertError);
    EXPECT_THROW(component_.SetGDateTime(2016, 2, 24, "x"), rtl::EConvertError);
    // One comparison after the three refused calls is enough, since none of them may have changed
    // the moment or the values derived from it.
    EXPECT_TRUE(Snapshot::Of(component_) == before);
    EXPECT_FALSE(component_.GetTimeException());
}

TEST_F(TimeTextTest, UniversalDateAndTimeSetTheLocalOnesThroughTheZone) {
    component_.SetTimeZone(5);
    // 3:00 AM on 1 March less five hours is 10:00 PM on 29 February, so the local date falls in
    // another month.
    component_.SetGDateTime(2016, 3, 1, "3:00:00 AM");
    EXPECT_EQ(component_.GetUTDay(), 1);
    EXPECT_EQ(component_.GetLocalDate(), "2/29/2016");
    EXPECT_EQ(component_.GetTimeLMT(), "10:00:00 PM");
    // Writes the local values just read, which must lead back to the universal ones and so shows
    // that the two setters are inverse.
    component_.SetLDateTime(2016, 2, 29, "10:00:00 PM");
    EXPECT_EQ(component_.GetUTMonth(), 3);
    EXPECT_EQ(component_.GetTimeGMT(), "3:00:00 AM");
}

TEST_F(TimeTextTest, CalendarValuesOutsideTheCalendarAreCarried) {
    const struct {
        const char* source;
        std::int32_t year, month, day;
        const char* localDate;
    } rows[] = {
        {"30 February", 2016, 2, 30, "3/1/2016"}, {"month 13", 2016, 13, 1, "1/1/2017"},
        {"month 0", 2016, 0, 15, "12/15/2015"},   {"day 0", 2016, 3, 0, "2/29/2016"},
        {"31 June", 2016, 6, 31, "7/1/2016"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        // Setters that take a whole date carry what does not fit: day 0 of March is the last day
        // of February. SetLocalDay and SetLocalMonth refuse such numbers, as the tests further
        // down show.
        component_.SetLDateTime(row.year, row.month, row.day, "7:33:46 AM");
        EXPECT_EQ(component_.GetLocalDate(), row.localDate);
        component_.SetGDateTime(row.year, row.month, row.day, "7:33:46 AM");
        EXPECT_EQ(component_.GetLocalDate(), row.localDate);
    }
}

class CalendarSetterTest : public ComponentTest {};

TEST_F(CalendarSetterTest, DayCheckMessagesOfEveryMonth) {
    const char* const months[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
    // February has 29 here because the loop works in 2016, a leap year.
    const std::int32_t lastDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (std::int32_t month = 1; month <= 12; ++month) {
        SCOPED_TRACE(months[month - 1]);
        // The first exists in every month, so starting from it keeps the date from being carried
        // into the next one.
        component_.SetLDateTime(2016, month, 1, "7:33:46 AM");
        const std::string message = std::string("This day does not exist in ") + months[month - 1];
        // The nearest wrong days on either side: 0, and one past the end, such as 32 for January
        // or 30 for February.
        for (const std::int32_t day : {0, lastDays[month - 1] + 1}) {
            for (const bool universal : {false, true}) {
                const Snapshot before = Snapshot::Of(component_);
                try {
                    // The local and the universal setter must refuse the same days with the same
                    // message.
                    universal ? component_.SetUTDay(day) : component_.SetLocalDay(day);
                    ADD_FAILURE() << day << " accepted";
                } catch (const EDateOutOfRange& error) {
                    EXPECT_EQ(error.what(), message);
                }
                EXPECT_TRUE(Snapshot::Of(component_) == before);
            }
        }
        // The last day itself is accepted and stays in the month, which fixes the upper limit from
        // the inside.
        component_.SetLocalDay(lastDays[month - 1]);
        EXPECT_EQ(component_.GetLocalDay(), lastDays[month - 1]);
        EXPECT_EQ(component_.GetLocalMonth(), month);
    }
}

TEST_F(CalendarSetterTest, FebruaryFollowsTheGregorianRuleOfTheLocalYear) {
    const struct {
        std::int32_t year;
        bool twentyNinth;
    } rows[] = {{2016, true}, {1900, false}, {1500, false}, {2000, true}, {-4, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.year);
        component_.SetLDateTime(row.year, 2, 1, "7:33:46 AM");
        if (row.twentyNinth) {
            EXPECT_NO_THROW(component_.SetLocalDay(29));
        } else {
            // In 1500 the Julian calendar had a 29 February, yet the day check uses the Gregorian
            // rule for that year too and refuses it.
            EXPECT_THROW(component_.SetLocalDay(29), EDateOutOfRange);
        }
        EXPECT_THROW(component_.SetLocalDay(30), EDateOutOfRange);
    }
}

TEST_F(CalendarSetterTest, MonthAndYearBounds) {
    for (const std::int32_t month : {0, 13}) {
        EXPECT_THROW(component_.SetLocalMonth(month), EDateOutOfRange);
        EXPECT_THROW(component_.SetUTMonth(month), EDateOutOfRange);
    }
    try {
        component_.SetUTMonth(13);
    } catch (const EDateOutOfRange& error) {
        EXPECT_STREQ(error.what(), "This month number is not recognized");
    }
    try {
        component_.SetLocalYear(-4713);
        ADD_FAILURE() << "accepted";
    } catch (const EDateOutOfRange& error) {
        EXPECT_STREQ(error.what(), "This year does not exist in any calendar");
    }
    EXPECT_THROW(component_.SetUTYear(-4713), EDateOutOfRange);
    // None of the refused months and years above may have moved the date the fixture started with.
    EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
    // -4712 is the lowest year accepted; one year less was refused above.
    component_.SetLocalYear(-4712);
    EXPECT_EQ(component_.GetLocalYear(), -4712);
    component_.SetUTYear(3000);
    EXPECT_EQ(component_.GetLocalYear(), 3000);
}

TEST_F(CalendarSetterTest, MonthChangeCarriesALongDay) {
    component_.SetLDateTime(2016, 1, 31, "7:33:46 AM");
    // The day is kept and not cut to the length of the new month. 31 February 2016 is two days
    // past the 29th and becomes 2 March; in 2015 it is three days past the 28th and becomes 3
    // March.
    component_.SetLocalMonth(2);
    EXPECT_EQ(component_.GetLocalDate(), "3/2/2016");
    component_.SetLDateTime(2015, 1, 31, "7:33:46 AM");
    component_.SetLocalMonth(2);
    EXPECT_EQ(component_.GetLocalDate(), "3/3/2015");
}

TEST_F(CalendarSetterTest, UniversalSettersKeepTheUniversalTime) {
    // A negative zone lies east of Greenwich, so local time is three hours ahead: 7:33:46 AM
    // universal time is 10:33:46 AM.
    component_.SetTimeZone(-3);
    component_.SetJulianDate(2457442.81512369);
    component_.SetUTMonth(3);
    EXPECT_EQ(component_.GetUTMonth(), 3);
    EXPECT_EQ(component_.GetUTDay(), 24);
    EXPECT_EQ(component_.GetTimeGMT(), "7:33:46 AM");
    EXPECT_EQ(component_.GetTimeLMT(), "10:33:46 AM");
}

TEST_F(CalendarSetterTest, FractionOfASecondIsLostThroughTheTimeText) {
    component_.SetJulianDate(2457442.81512369);
    // Writing the day already held still moves the moment, because the time passes through text in
    // whole seconds. The fraction drops from 0.81512369 to 0.81511574 of a day, a loss of about
    // 0.69 s.
    component_.SetLocalDay(24);
    EXPECT_NEAR(component_.GetJulianDate(), 2457442.8151157, 5e-8);
    EXPECT_EQ(rtl::FloatToStr(component_.GetJulianDate()), "2457442.81511574");
}

}  // namespace
}  // namespace kalvero::astro
