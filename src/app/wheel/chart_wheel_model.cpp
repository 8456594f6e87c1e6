/*
 * Translates a cast chart into the points a chart wheel draws, each with a glyph, a name, a short
 * degree text and its longitude. WheelModelOf copies the angles, then adds planets, outer bodies,
 * the two nodes and the two lots in that order. Glyphs are built in one place, so signs and points
 * get the same text form.
 */
#include "app/wheel/chart_wheel_model.h"

#include <array>

#include "chart/zodiac_position.h"

namespace kalvero::app {

namespace {

// The Unicode variation selector that asks for a plain text glyph; without it some fonts draw
// signs such as Leo as coloured emoji.
constexpr char32_t kTextPresentation = 0xFE0E;

QString Glyph(char32_t codePoint) {
    const std::array<char32_t, 2> text = {codePoint, kTextPresentation};
    // The length is passed because the array has no terminating zero.
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// The planets' glyphs in the Body order: Sun to Saturn, Uranus, Neptune, Pluto.
constexpr std::array<char32_t, 10> kBodyGlyphs = {0x2609, 0x263D, 0x263F, 0x2640, 0x2642,
                                                  0x2643, 0x2644, 0x2645, 0x2646, 0x2647};
constexpr char32_t kNorthNode = 0x260A;
constexpr char32_t kSouthNode = 0x260B;
constexpr char32_t kFortune = 0x2297;  // circled times
constexpr char32_t kSpirit = 0x2295;   // circled plus

// Keeps what stands before the first space. Without a space indexOf gives -1, and left(-1) returns
// the whole text.
QString DegreeText(double longitude) {
    const QString position = QString::fromStdString(chart::SignPositionText(longitude));
    return position.left(position.indexOf(QLatin1Char(' ')));
}

WheelPoint Point(char32_t glyph, const QString& name, double longitude, bool retrograde, bool lot) {
    return {Glyph(glyph), name, DegreeText(longitude), longitude, retrograde, lot};
}

WheelPoint BodyPoint(const chart::PlacedBody& body) {
    // The enum value is the index into the table, so the two must keep the same order; at() throws
    // for a body beyond the ten.
    return Point(kBodyGlyphs.at(static_cast<std::size_t>(body.body)),
                 QString::fromUtf8(chart::BodyName(body.body)), body.longitude, body.retrograde,
                 false);
}

}  // namespace

QString SignGlyphText(int signIndex) {
    // Wraps any index into 0 to 11, negative ones included, since % keeps the sign in C++: -1
    // gives -1, then 11, hence 0x2653 for Pisces, and 12 gives 0, hence 0x2648 for Aries.
    return Glyph(static_cast<char32_t>(0x2648 + ((signIndex % 12) + 12) % 12));
}

ChartWheelModel WheelModelOf(const chart::Chart& chart, const chart::ChartBodies& bodies) {
    ChartWheelModel model;
    model.empty = false;
    model.ascendant = chart.ascendant;
    model.midheaven = chart.midheaven;
    // Derived from the same ascendant as above, so the rising sign and the angle cannot disagree.
    model.risingSign = chart::SignOfLongitude(chart.ascendant);
    for (const chart::PlacedBody& planet : bodies.planets) {
        model.points.push_back(BodyPoint(planet));
    }
    for (const chart::PlacedBody& planet : bodies.outer) {
        model.points.push_back(BodyPoint(planet));
    }
    // Both nodes share one flag, as they lie opposite each other and move together.
    const bool backward = bodies.nodes.retrograde;
    model.points.push_back(
        Point(kNorthNode, QStringLiteral("North node"), bodies.nodes.north, backward, false));
    model.points.push_back(
        Point(kSouthNode, QStringLiteral("South node"), bodies.nodes.south, backward, false));
    // Lots are calculated points without a motion of their own, so retrograde is false and the
    // last flag marks them as lots.
    model.points.push_back(
        Point(kFortune, QStringLiteral("Fortune"), chart.lots.fortune, false, true));
    model.points.push_back(
        Point(kSpirit, QStringLiteral("Spirit"), chart.lots.spirit, false, true));
    return model;
}

}  // namespace kalvero::app
