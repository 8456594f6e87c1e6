// The words above a drill-down: the opened sub-period's sign and the days it runs.
#include <gtest/gtest.h>

#include "periods/opened_period.h"

namespace kalvero::periods {
namespace {

// The local Julian day of a date and time of day, from the proleptic Gregorian day count
// (days since 1 January 2000 plus its Julian day at midnight, 2451544.5), for dates after 1582.
double GregorianJulianDay(int year, int month, int day, double hours) {
    // Days from civil, Hinnant's algorithm: an independent route to the day number.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long daysSince1970 = static_cast<long>(era) * 146097 + doe - 719468;
    return 2440587.5 + static_cast<double>(daysSince1970) + hours / 24.0;
}

struct TitleCase {
    const char* name;
    RowTableEntry entry;
    DateStyle style;
    const char* title;
};

class OpenedPeriodTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(OpenedPeriodTitleTest, NamesTheSignAndTheDaysItRuns) {
    TChronocrator engine;
    calendar::TDate date;
    EXPECT_EQ(OpenedPeriodTitle(GetParam().entry, GetParam().style, engine, date),
              GetParam().title);
}

// Aries sub-periods last 15 years of 30 days, Aquarius 30 years, Libra 8: 450, 900 and 240
// days.
const TitleCase kCases[] = {
    {"AriesFromTheBirth",
     {GregorianJulianDay(2016, 2, 24, 7.5629), 0},
     DateStyle::American,
     "Aries sub-period, 2/24/2016 to 5/19/2017"},
    {"AquariusRunsPastItsGeneralPeriod",
     {GregorianJulianDay(2030, 1, 11, 7.5629), 10},
     DateStyle::American,
     "Aquarius sub-period, 1/11/2030 to 6/29/2032"},
    {"SignNumberPastElevenAndEuropeanOrder",
     {GregorianJulianDay(2016, 1, 11, 7.5629), 18},
     DateStyle::European,
     "Libra sub-period, 11/1/2016 to 7/9/2016"},
    {"ScientificOrder",
     {GregorianJulianDay(2016, 1, 11, 7.5629), 6},
     DateStyle::Scientific,
     "Libra sub-period, 2016/1/11 to 2016/9/7"},
};

INSTANTIATE_TEST_SUITE_P(Titles, OpenedPeriodTitleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvero::periods
