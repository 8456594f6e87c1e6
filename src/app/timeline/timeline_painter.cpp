/*
 * Paints the timeline into rectangles that the layout works out first from the size and the number
 * of lanes. One scale places the general periods, the years and the lanes, so the same day lies at
 * the same x in them; a second stretches the chosen general period over the full width for its
 * sub-periods. One routine draws the blocks of all these bands, and the today line goes over them
 * afterwards. An empty model gets a sentence instead of the picture.
 */
#include "app/timeline/timeline_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/listing/mark_glyphs.h"
#include "app/timeline/timeline_scale.h"

namespace kalvero::app {

namespace {

// In pixels: the side margin, the strip above a band for peak marks, then the heights of a band, a
// lane and a line of text.
constexpr double kSide = 8.0;
constexpr double kMarkHeight = 9.0;
constexpr double kBandHeight = 26.0;
constexpr double kLaneHeight = 18.0;
constexpr double kLineHeight = 16.0;
constexpr double kDaysPerYear = 365.2425;
constexpr double kMinYearLabelSpacing = 56.0;

const QColor kToday(200, 0, 0);
const QColor kFrame(40, 40, 40);

}  // namespace

// Stacks the parts by moving `top` down. Without lanes the general band starts at 11, the years at
// 37, the caption at 53, the sub-period band at 78 and the legend at 106, ending at 122, inside
// the minimum height of 132.
TimelineLayout::TimelineLayout(QSize size, int laneCount) {
    // A widget narrower than its margins still gets a positive width.
    const double width = std::max(1.0, size.width() - 2 * kSide);
    double top = 2.0 + kMarkHeight;
    generalBand = QRectF(kSide, top, width, kBandHeight);
    top += kBandHeight;
    yearAxis = QRectF(kSide, top, width, kLineHeight);
    top += kLineHeight;
    subCaption = QRectF(kSide, top, width, kLineHeight);
    top += kLineHeight + kMarkHeight;
    subBand = QRectF(kSide, top, width, kBandHeight);
    top += kBandHeight + 2.0;
    for (int lane = 0; lane < laneCount; ++lane) {
        top += kMarkHeight;
        laneBands.emplace_back(kSide, top, width, kLaneHeight);
        top += kLaneHeight + 2.0;
    }
    legend = QRectF(kSide, top, width, kLineHeight);
}

int TimelineLayout::HeightFor(int laneCount) {
    // A lane takes 9 + 18 + 2 = 29 pixels, the same steps as in the constructor, so two lanes need
    // 132 + 58 = 190. A change to one place needs the same change in the other.
    return kMinimumHeight + laneCount * static_cast<int>(kMarkHeight + kLaneHeight + 2.0);
}

QColor SignColour(int signIndex) {
    static const std::array<QColor, 12> kColours = {
        QColor(226, 108, 90), QColor(150, 180, 100), QColor(236, 214, 110), QColor(96, 152, 220),
        QColor(238, 140, 80), QColor(120, 165, 110), QColor(244, 228, 150), QColor(70, 118, 190),
        QColor(214, 84, 80),  QColor(110, 140, 90),  QColor(218, 192, 90),  QColor(128, 178, 232)};
    // The double remainder brings negative indices into range too: -1 % 12 is -1, plus 12 is 11,
    // the last colour.
    return kColours.at(static_cast<std::size_t>(((signIndex % 12) + 12) % 12));
}

namespace {

// One band of blocks. Names are written where they fit; marks are drawn on top.
void PaintBlocks(QPainter& painter, const std::vector<TimelinePeriod>& periods,
                 const TimelineScale& scale, const QRectF& band) {
    // Works in three passes, fills first, then dividers and names, then peaks and frames, so that
    // a neighbour's fill cannot cover what was drawn at a block's edge.
    const QFontMetricsF metrics(painter.font());
    const QBrush hatch(QColor(0, 0, 0, 110), Qt::BDiagPattern);
    painter.setPen(Qt::NoPen);
    for (const TimelinePeriod& period : periods) {
        const double left = scale.XOf(period.begins);
        // At least one pixel wide, so a very short period still shows.
        const QRectF block(left, band.top(), std::max(1.0, scale.XOf(period.ends) - left),
                           band.height());
        painter.fillRect(block, SignColour(period.signIndex));
        if (period.marks.loosing) {
            painter.fillRect(block, hatch);
        }
    }
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    for (const TimelinePeriod& period : periods) {
        const double left = scale.XOf(period.begins);
        const double right = scale.XOf(period.ends);
        // Blocks under 4 pixels get no divider, which would otherwise hide much of their colour.
        if (right - left >= 4.0) {
            painter.drawLine(QPointF(left, band.top()), QPointF(left, band.bottom()));
        }
        // A name needs 3 spare pixels at either side; otherwise it is left out rather than cut.
        if (metrics.horizontalAdvance(period.signName) + 6.0 <= right - left) {
            painter.setPen(kFrame);
            painter.drawText(QRectF(left, band.top(), right - left, band.height()), Qt::AlignCenter,
                             period.signName);
            // Puts back the divider's pen, which the name replaced, for the next block.
            painter.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
        }
    }
    for (const TimelinePeriod& period : periods) {
        const double left = scale.XOf(period.begins);
        const double right = scale.XOf(period.ends);
        PaintPeakGlyph(painter, (left + right) / 2.0, band.top() - 1.0, period.marks.peak);
        if (period.marks.active) {
            painter.setPen(QPen(kFrame, 2.0));
            painter.setBrush(Qt::NoBrush);
            // The inset of one pixel is half the pen's width, so the frame's outer edge meets the
            // block's edge.
            painter.drawRect(QRectF(left, band.top(), std::max(1.0, right - left), band.height())
                                 .adjusted(1, 1, -1, -1));
        }
    }
}

void PaintTodayLine(QPainter& painter, const TimelineScale& scale, const QRectF& band,
                    double today) {
    const double x = scale.XOf(today);
    // The scale does not clamp, so a day outside its span lands beyond the band, as when the
    // chosen general period does not contain today.
    if (x < band.left() || x > band.right()) {
        return;
    }
    painter.setPen(QPen(kToday, 2.0));
    painter.drawLine(QPointF(x, band.top() - kMarkHeight), QPointF(x, band.bottom()));
}

void PaintYears(QPainter& painter, const TimelineModel& model, const TimelineScale& scale,
                const QRectF& axis) {
    const double span = model.last() - model.first();
    // With an axis of 984 pixels and a span of 100 years this is 9.84 pixels a year, and the step
    // becomes 10, the first to reach 56 pixels. An empty span counts as one year across the axis
    // and avoids dividing by zero.
    const double pixelsPerYear = span > 0.0 ? axis.width() * kDaysPerYear / span : axis.width();
    const int step = YearStep(pixelsPerYear, kMinYearLabelSpacing);
    const QFontMetricsF metrics(painter.font());
    const QString birth = QStringLiteral("Birth %1").arg(model.birthText);
    painter.setPen(kFrame);
    painter.drawText(axis, Qt::AlignLeft | Qt::AlignVCenter, birth);
    const double firstFree = axis.left() + metrics.horizontalAdvance(birth) + 8.0;
    for (const TimelineYear& year : model.years) {
        // Testing the year itself, not its distance from the birth, puts labels on round years
        // such as 1990 and 2000.
        if (year.year % step != 0) {
            continue;
        }
        const double x = scale.XOf(year.julianDay);
        painter.drawLine(QPointF(x, axis.top()), QPointF(x, axis.top() + 3.0));
        const QString label = QString::number(year.year);
        const double labelLeft = x - metrics.horizontalAdvance(label) / 2.0;
        // The tick stays even when its label is dropped, either for running into the birth text or
        // for lying within 12 pixels of the axis's right end.
        if (labelLeft >= firstFree && x + 20.0 <= axis.right() + kSide) {
            painter.drawText(QPointF(labelLeft, axis.top() + 3.0 + metrics.ascent()), label);
        }
    }
}

// Both lambdas hold `x` by reference and move it on, so the order of the calls is the order of the
// entries from left to right.
void PaintLegend(QPainter& painter, const QRectF& area) {
    const QFontMetricsF metrics(painter.font());
    double x = area.left();
    const double baseline = area.top() + metrics.ascent();
    const auto text = [&](const QString& label) {
        painter.setPen(kFrame);
        painter.drawText(QPointF(x, baseline), label);
        x += metrics.horizontalAdvance(label) + 12.0;
    };
    const auto peak = [&](PeakMark mark, const QString& label) {
        PaintPeakGlyph(painter, x + 5.0, baseline, mark);
        x += 13.0;
        text(label);
    };
    peak(PeakMark::Major, QStringLiteral("major peak"));
    peak(PeakMark::Moderate, QStringLiteral("moderate peak"));
    peak(PeakMark::Minor, QStringLiteral("minor peak"));
    const QRectF swatch(x, area.top() + 3.0, 12.0, metrics.ascent() - 2.0);
    PaintLoosingGlyph(painter, swatch);
    x += 16.0;
    text(QStringLiteral("loosing of the bond"));
    // Same pen as the frame around active blocks, so the sample matches what it explains.
    painter.setPen(QPen(kFrame, 2.0));
    painter.drawRect(QRectF(x, area.top() + 3.0, 12.0, metrics.ascent() - 2.0));
    x += 16.0;
    text(QStringLiteral("in force"));
    painter.setPen(QPen(kToday, 2.0));
    painter.drawLine(QPointF(x + 4.0, area.top() + 2.0), QPointF(x + 4.0, area.bottom() - 2.0));
    x += 10.0;
    text(QStringLiteral("today"));
}

// A lane: its blocks within its band and its title at the left over them.
void PaintLane(QPainter& painter, const TimelineLane& lane, const TimelineScale& scale,
               const QRectF& band) {
    painter.save();
    // The scale covers the main general periods, so a lane that ends later would run past the
    // right edge without this clip. The clip reaches up by kMarkHeight to spare the peak marks.
    painter.setClipRect(band.adjusted(0, -kMarkHeight, 0, 0));
    PaintBlocks(painter, lane.periods, scale, band);
    painter.restore();
    const QFontMetricsF metrics(painter.font());
    const QRectF title(band.left() + 2.0, band.top() + 1.0,
                       metrics.horizontalAdvance(lane.title) + 8.0, band.height() - 2.0);
    // The nearly opaque white ground keeps the title readable over the blocks, and restore() has
    // already lifted the clip.
    painter.fillRect(title, QColor(255, 255, 255, 200));
    painter.setPen(kFrame);
    painter.drawText(title, Qt::AlignCenter, lane.title);
}

QString SubCaption(const TimelinePeriod& general) {
    // One arg call with three strings fills the places in a single pass, so a percent sign within
    // a name is not taken for a place.
    return QStringLiteral("Sub-periods of %1, %2 to %3")
        .arg(general.signName, general.beginsText, general.endsText);
}

}  // namespace

void PaintTimeline(QPainter& painter, QSize size, const TimelineModel& model, int chosen) {
    const TimelineLayout layout(size, static_cast<int>(model.lanes.size()));
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor(252, 252, 250));
    // Returns before a scale is made, since an empty model has no span; the legend is left out
    // too.
    if (model.empty()) {
        painter.setPen(kFrame);
        painter.drawText(layout.generalBand, Qt::AlignCenter,
                         QStringLiteral("The timeline shows the periods after a listing."));
        return;
    }
    const TimelineScale scale(model.first(), model.last(), layout.generalBand.left(),
                              layout.generalBand.right());
    // PaintBlocks takes a plain list of periods, so the general ones are copied out of their
    // nesting.
    std::vector<TimelinePeriod> generals;
    generals.reserve(model.generals.size());
    for (const TimelineGeneral& general : model.generals) {
        generals.push_back(general.period);
    }
    PaintBlocks(painter, generals, scale, layout.generalBand);
    if (model.hasToday) {
        PaintTodayLine(painter, scale, layout.generalBand, model.today);
    }
    PaintYears(painter, model, scale, layout.yearAxis);
    // With -1 or an index past the end, the caption and sub-period band stay blank but keep their
    // space.
    if (chosen >= 0 && chosen < static_cast<int>(model.generals.size())) {
        const TimelineGeneral& general = model.generals[static_cast<std::size_t>(chosen)];
        const double left = scale.XOf(general.period.begins);
        // The bar under the chosen block is at least 2 pixels wide, so the choice stays visible on
        // a narrow block.
        const double right = std::max(left + 2.0, scale.XOf(general.period.ends));
        painter.fillRect(QRectF(left, layout.generalBand.bottom(), right - left, 3.0), kFrame);
        painter.setPen(kFrame);
        painter.drawText(layout.subCaption, Qt::AlignCenter, SubCaption(general.period));
        const TimelineScale subScale(general.period.begins, general.period.ends,
                                     layout.subBand.left(), layout.subBand.right());
        PaintBlocks(painter, general.subs, subScale, layout.subBand);
        if (model.hasToday) {
            PaintTodayLine(painter, subScale, layout.subBand, model.today);
        }
    }
    for (std::size_t lane = 0; lane < model.lanes.size(); ++lane) {
        // The layout was built with this same lane count, so laneBands has an entry for the index.
        PaintLane(painter, model.lanes[lane], scale, layout.laneBands[lane]);
        if (model.hasToday) {
            PaintTodayLine(painter, scale, layout.laneBands[lane], model.today);
        }
    }
    PaintLegend(painter, layout.legend);
}

}  // namespace kalvero::app
