/*
 * Draws a chart wheel with QPainter by turning ecliptic longitudes into face angles and then into
 * pixel positions. PaintChartWheel fills the background, fixes the centre and radius, and runs the
 * passes from back to front, so later ones cover earlier ones. FaceAngle turns the zodiac so that
 * the Ascendant lies at 180 degrees, and OnCircle converts an angle and radius to a point.
 * SpreadPointAngles moves crowded glyphs apart, while the tick marks stay at the exact longitudes.
 * Apart from constants nothing is kept between calls; the passes share the painter's state, so
 * those that change the font put it back.
 */
#include "app/wheel/chart_wheel_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace kalvero::app {

namespace {

constexpr double kPi = 3.14159265358979323846;
// In pixels, unlike the fractions below; it keeps the outer ring's pen inside the drawing area.
constexpr double kMargin = 4.0;
// Radii as parts of the wheel's radius.
constexpr double kSignInner = 0.86;
// House numbers sit between this circle and the sign ring; the points use the band from here in to
// kInner.
constexpr double kHouseInner = 0.76;
constexpr double kGlyphRadius = 0.66;
constexpr double kDegreeRadius = 0.53;
constexpr double kInner = 0.44;
constexpr double kAxisLabelRadius = 0.36;

const QColor kInk(30, 30, 30);
const QColor kLot(20, 110, 60);
const QColor kRetrograde(190, 20, 20);
const QColor kAxis(40, 70, 170);
// Alpha 150 of 255 leaves what lies beneath partly visible.
const QColor kRuling(255, 214, 120, 150);

// std::fmod keeps the sign of its argument, so a negative remainder needs one more turn: -150
// becomes 210.
double Normalized(double degrees) {
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

// Angles run counterclockwise from the right. The sine is subtracted because y grows downward on
// the painter, so 90 degrees lands above the centre.
QPointF OnCircle(QPointF centre, double radius, double angle) {
    const double radians = angle * kPi / 180.0;
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

// Qt tries the families in order. The floor of 8 pixels keeps glyphs legible on a tiny wheel and
// the size positive, as setPixelSize requires.
QFont SymbolFont(double pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("Symbola"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(pixels))));
    return font;
}

QFont TextFont(const QFont& base, double pixels) {
    QFont font = base;
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(pixels))));
    return font;
}

// Measures with the painter's current font, so the caller must set the font first. The extra pixel
// on each side keeps a rounded text width from being clipped.
void DrawCentred(QPainter& painter, QPointF at, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    const QRectF box(at.x() - metrics.horizontalAdvance(text) / 2.0 - 1.0,
                     at.y() - metrics.height() / 2.0, metrics.horizontalAdvance(text) + 2.0,
                     metrics.height());
    painter.drawText(box, Qt::AlignCenter, text);
}

struct Wheel {
    QPointF centre;
    double radius;
};

// Also runs for an empty model, whose zero Ascendant and rising sign give a plain wheel with Aries
// as house 1.
void PaintRings(QPainter& painter, const Wheel& wheel, const ChartWheelModel& model) {
    painter.setPen(QPen(kInk, 1.2));
    // Without a fill the circles leave the shading painted earlier visible.
    painter.setBrush(Qt::NoBrush);
    for (const double part : {1.0, kSignInner, kHouseInner, kInner}) {
        painter.drawEllipse(wheel.centre, wheel.radius * part, wheel.radius * part);
    }
    // Taken before the symbol font is set, so that house numbers keep the caller's font family.
    const QFont base = painter.font();
    for (int sign = 0; sign < 12; ++sign) {
        const double start = FaceAngle(model, sign * 30.0);
        painter.setPen(QPen(kInk, 1.0));
        painter.drawLine(OnCircle(wheel.centre, wheel.radius * kHouseInner, start),
                         OnCircle(wheel.centre, wheel.radius, start));
        painter.setFont(SymbolFont(wheel.radius * 0.085));
        DrawCentred(painter,
                    OnCircle(wheel.centre, wheel.radius * (1.0 + kSignInner) / 2.0, start + 15.0),
                    SignGlyphText(sign));
        // Counts signs onward from the rising one. Adding 12 keeps the left side of % from going
        // negative: with rising sign 9, sign 0 gives (0 - 9 + 12) % 12 + 1 = house 4.
        const int house = (sign - model.risingSign + 12) % 12 + 1;
        painter.setFont(TextFont(base, wheel.radius * 0.045));
        painter.setPen(QColor(110, 110, 110));
        DrawCentred(
            painter,
            OnCircle(wheel.centre, wheel.radius * (kSignInner + kHouseInner) / 2.0, start + 15.0),
            QString::number(house));
    }
    painter.setFont(base);
}

void PaintAxes(QPainter& painter, const Wheel& wheel, const ChartWheelModel& model) {
    const QFont base = painter.font();
    painter.setFont(TextFont(base, wheel.radius * 0.05));
    painter.setPen(QPen(kAxis, 2.0));
    const std::array<std::pair<double, QString>, 2> axes = {
        {{model.ascendant, QStringLiteral("Asc")}, {model.midheaven, QStringLiteral("MC")}}};
    for (const auto& [longitude, label] : axes) {
        const double angle = FaceAngle(model, longitude);
        // Starts on the opposite side of the inner circle and crosses the centre, so one line
        // marks both ends of the axis; the longer end, reaching the sign ring, is the labelled
        // one.
        painter.drawLine(OnCircle(wheel.centre, wheel.radius * kInner, angle + 180.0),
                         OnCircle(wheel.centre, wheel.radius * kSignInner, angle));
        DrawCentred(painter, OnCircle(wheel.centre, wheel.radius * kAxisLabelRadius, angle), label);
    }
    painter.setFont(base);
}

// The ruling signs' sectors of the sign ring, shaded.
void PaintRulingSigns(QPainter& painter, const Wheel& wheel, const ChartWheelModel& model,
                      const std::vector<int>& signs) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRuling);
    const QRectF outer(wheel.centre - QPointF(wheel.radius, wheel.radius),
                       QSizeF(2 * wheel.radius, 2 * wheel.radius));
    const double innerRadius = wheel.radius * kSignInner;
    const QRectF inner(wheel.centre - QPointF(innerRadius, innerRadius),
                       QSizeF(2 * innerRadius, 2 * innerRadius));
    for (const int sign : signs) {
        const double start = FaceAngle(model, sign * 30.0);
        QPainterPath sector;
        sector.arcMoveTo(outer, -start);
        sector.arcTo(outer, -start, -30.0);
        sector.arcTo(inner, -start - 30.0, 30.0);
        sector.closeSubpath();
        painter.drawPath(sector);
    }
    painter.setBrush(Qt::NoBrush);
}

void PaintPoints(QPainter& painter, const Wheel& wheel, const ChartWheelModel& model,
                 const QStringList& ruling) {
    const double glyphPixels = wheel.radius * 0.075;
    // The angle that 1.1 glyph heights span at the glyph radius. The wheel's radius cancels out:
    // 1.1 * 0.075 / 0.66 = 0.125 radians, about 7.2 degrees at every size.
    const double separation =
        std::min(30.0, 1.1 * glyphPixels / (wheel.radius * kGlyphRadius) * 180.0 / kPi);
    const std::vector<double> angles = SpreadPointAngles(model, separation);
    const QFont base = painter.font();
    const QFont symbols = SymbolFont(glyphPixels);
    const QFont degrees = TextFont(base, wheel.radius * 0.042);
    for (std::size_t i = 0; i < model.points.size(); ++i) {
        const WheelPoint& point = model.points[i];
        const QColor colour = point.lot ? kLot : kInk;
        const double exact = FaceAngle(model, point.longitude);
        painter.setPen(QPen(colour, 1.2));
        // The tick stands at the true longitude, even where the glyph below it has been moved
        // aside.
        painter.drawLine(OnCircle(wheel.centre, wheel.radius * kHouseInner, exact),
                         OnCircle(wheel.centre, wheel.radius * (kHouseInner - 0.03), exact));
        const QPointF glyphAt = OnCircle(wheel.centre, wheel.radius * kGlyphRadius, angles[i]);
        // The disc goes down before the glyph, which would otherwise be tinted by it.
        if (ruling.contains(point.name, Qt::CaseInsensitive)) {
            painter.setBrush(kRuling);
            painter.drawEllipse(glyphAt, glyphPixels * 0.75, glyphPixels * 0.75);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setFont(symbols);
        DrawCentred(painter, glyphAt, point.glyph);
        painter.setFont(degrees);
        // Red for retrograde overrides the lot colour, but only on the label; the glyph and tick
        // are already drawn.
        painter.setPen(point.retrograde ? kRetrograde : colour);
        const QString label = point.degreeText + (point.retrograde ? QStringLiteral("\u211e") : "");
        DrawCentred(painter, OnCircle(wheel.centre, wheel.radius * kDegreeRadius, angles[i]),
                    label);
    }
    painter.setFont(base);
}

}  // namespace

double FaceAngle(const ChartWheelModel& model, double longitude) {
    return Normalized(180.0 + longitude - model.ascendant);
}

// Works on the angles in sorted order and returns them in the order of the model's points, so
// angles[i] belongs to points[i]. The stable sort lets points at equal angles keep their model
// order.
std::vector<double> SpreadPointAngles(const ChartWheelModel& model, double minimumSeparation) {
    const std::size_t count = model.points.size();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<double> exact(count);
    for (std::size_t i = 0; i < count; ++i) {
        exact[i] = FaceAngle(model, model.points[i].longitude);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return exact[a] < exact[b]; });
    std::vector<double> spread(count);
    for (std::size_t k = 0; k < count; ++k) {
        spread[k] = exact[order[k]];
    }
    // Push crowded points forward, then centre each crowded run on its true place.
    const double separation = count > 0 ? std::min(minimumSeparation, 360.0 / count) : 0.0;
    // Example with separation 7: 100, 102, 103 are pushed to 100, 107, 114, then shifted by (0 - 5
    // - 11) / 3 = -5.33 to 94.67, 101.67, 108.67, whose mean is that of the true angles. Moving a
    // run back can bring it up against the one before; the next pass then treats both as one run.
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t k = 1; k < count; ++k) {
            spread[k] = std::max(spread[k], spread[k - 1] + separation);
        }
        std::size_t runStart = 0;
        for (std::size_t k = 1; k <= count; ++k) {
            // A run ends at a gap wider than the separation, or at the last point. The tolerance
            // stops rounding errors from splitting a run whose gaps equal the separation.
            if (k == count || spread[k] - spread[k - 1] > separation + 1e-9) {
                double shift = 0.0;
                for (std::size_t j = runStart; j < k; ++j) {
                    shift += exact[order[j]] - spread[j];
                }
                shift /= static_cast<double>(k - runStart);
                // A run may not move closer to its predecessor than the separation, which would
                // upset the order; the first run has no such bound.
                const double lowest = runStart == 0 ? -1e9 : spread[runStart - 1] + separation;
                shift = std::max(shift, lowest - spread[runStart]);
                for (std::size_t j = runStart; j < k; ++j) {
                    spread[j] += shift;
                }
                runStart = k;
            }
        }
    }
    std::vector<double> angles(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Pushing and shifting can leave the range of one turn, so the angle is reduced again.
        angles[order[k]] = Normalized(spread[k]);
    }
    return angles;
}

void PaintChartWheel(QPainter& painter, QSize size, const ChartWheelModel& model,
                     const WheelRulers& rulers) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
    const double side = std::min(size.width(), size.height());
    // A 460 by 460 area gives 230 - 4 = 226; below 28 pixels a side the radius stays at 10 and the
    // wheel no longer fits.
    const Wheel wheel{QPointF(size.width() / 2.0, size.height() / 2.0),
                      std::max(10.0, side / 2.0 - kMargin)};
    if (!model.empty) {
        PaintRulingSigns(painter, wheel, model, rulers.signs);
    }
    PaintRings(painter, wheel, model);
    if (!model.empty) {
        PaintAxes(painter, wheel, model);
        PaintPoints(painter, wheel, model, rulers.planets);
    }
    painter.restore();
}

}  // namespace kalvero::app
