/*
 * Checks how the sign that the periods start from is chosen: the sign given by hand, or the sign
 * holding the chart's Lot of Fortune or Spirit. Signs are numbered from 0 for Aries to 11 for
 * Pisces. ChartWithLots supplies just the two longitudes, so each expected sign is the longitude
 * divided by 30 and cut down.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "chart/starting_sign.h"

namespace kalvero::chart {
namespace {

// A chart whose lots stand at the given longitudes; nothing else of it is read.
Chart ChartWithLots(double fortune, double spirit) {
    Chart birthChart;
    birthChart.lots = {fortune, spirit};
    return birthChart;
}

TEST(StartingSignTest, HandOrTheChosenLotsSign) {
    const Chart birthChart = ChartWithLots(328.09, 29.999);
    EXPECT_EQ(StartingSign(StartFrom::Hand, 4, &birthChart), 4);
    // A sign given by hand needs no chart, so a null pointer is accepted here and refused for a
    // lot.
    EXPECT_EQ(StartingSign(StartFrom::Hand, 4, nullptr), 4);
    EXPECT_EQ(StartingSign(StartFrom::Fortune, 4, &birthChart), 10);  // 28 Aquarius
    EXPECT_EQ(StartingSign(StartFrom::Spirit, 4, &birthChart), 0);    // the end of Aries
    // A lot at exactly 30.0 already belongs to the next sign, while 29.999 above is still in
    // Aries.
    const Chart onCusp = ChartWithLots(30.0, 0.0);
    EXPECT_EQ(StartingSign(StartFrom::Fortune, 4, &onCusp), 1);  // 0 Taurus
    EXPECT_EQ(StartingSign(StartFrom::Spirit, 4, &onCusp), 0);
}

TEST(StartingSignTest, SpiritMovesOnOnlyWhenChosenAndSharingFortunesSign) {
    const Chart shared = ChartWithLots(155.0, 170.0);  // both in Virgo
    // Without the last argument Spirit stays in the shared sign: 155 and 170 both give 5. With
    // NextSign it moves to 6, and Fortune does not move.
    EXPECT_EQ(StartingSign(StartFrom::Spirit, 0, &shared), 5);
    EXPECT_EQ(StartingSign(StartFrom::Spirit, 0, &shared, SharedSignSpirit::NextSign), 6);
    EXPECT_EQ(StartingSign(StartFrom::Fortune, 0, &shared, SharedSignSpirit::NextSign), 5);
    const Chart inPisces = ChartWithLots(335.0, 359.5);
    // Both lots are in sign 11, and the step past it must wrap to 0, not give 12.
    EXPECT_EQ(StartingSign(StartFrom::Spirit, 0, &inPisces, SharedSignSpirit::NextSign), 0);
    const Chart apart = ChartWithLots(125.0, 170.0);  // Leo and Virgo
    // 125 is in sign 4 and 170 in sign 5, so nothing is shared and NextSign has no effect.
    EXPECT_EQ(StartingSign(StartFrom::Spirit, 0, &apart, SharedSignSpirit::NextSign), 5);
}

TEST(StartingSignTest, RefusesALotWithoutChartAndNoSign) {
    EXPECT_THROW(StartingSign(StartFrom::Fortune, 0, nullptr), std::invalid_argument);
    EXPECT_THROW(StartingSign(StartFrom::Spirit, 0, nullptr), std::invalid_argument);
    // 12 and -1 are the nearest values outside the range on either side.
    EXPECT_THROW(StartingSign(StartFrom::Hand, 12, nullptr), std::invalid_argument);
    EXPECT_THROW(StartingSign(StartFrom::Hand, -1, nullptr), std::invalid_argument);
}

TEST(StartingSignTest, TextsReadBack) {
    for (const StartFrom choice : {StartFrom::Hand, StartFrom::Fortune, StartFrom::Spirit}) {
        EXPECT_EQ(ParseStartFrom(StartFromText(choice)), choice);
    }
    EXPECT_EQ(StartFromText(StartFrom::Spirit), "spirit");
    // The text is matched by case, unlike the lot keys that LotOfKey reads.
    EXPECT_EQ(ParseStartFrom("Fortune"), std::nullopt);
    EXPECT_EQ(ParseStartFrom(""), std::nullopt);
    EXPECT_FALSE(NeedsChart(StartFrom::Hand));
    EXPECT_TRUE(NeedsChart(StartFrom::Spirit));
}

}  // namespace
}  // namespace kalvero::chart
