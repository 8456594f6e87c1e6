#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "chart/chart.h"
#include "chart/planets.h"

namespace kalvero::app {

// One point the wheel places on the zodiac: a planet, a node or a lot.
struct WheelPoint {
    QString glyph;       // its symbol, drawn in the symbol font
    QString name;        // "Mercury", "Fortune"
    QString degreeText;  // degree and minute in the sign, "23°53′"
    double longitude = 0.0;
    bool retrograde = false;
    bool lot = false;
};

// Everything the chart wheel draws: the rising sign (house 1 of the whole-sign houses), the
// Ascendant and Midheaven, and the points in the order planets, outer planets, nodes, lots.
struct ChartWheelModel {
    bool empty = true;
    double ascendant = 0.0;
    double midheaven = 0.0;
    int risingSign = 0;  // 0 Aries ... 11 Pisces
    std::vector<WheelPoint> points;
};

// What rules at a moment, highlighted on the wheel: sign indexes and the names of planets and
// nodes as the points name them ("Sun", "North node"; matched without regard to case).
struct WheelRulers {
    std::vector<int> signs;
    QStringList planets;
};

ChartWheelModel WheelModelOf(const chart::Chart& chart, const chart::ChartBodies& bodies);

// The glyph of a sign index (0 Aries ... 11 Pisces) in its text form; throws
// std::invalid_argument for any other number.
QString SignGlyphText(int signIndex);

}  // namespace kalvero::app
