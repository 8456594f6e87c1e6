#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <vector>

#include "app/timeline/timeline_model.h"

class QPainter;

namespace kalvero::app {

// Where the parts of the timeline lie at a given size, from the top: the peak marks and the
// band of general periods, the years, the caption and band of the chosen general period's
// sub-periods, a band for each lane (with room for its peak marks above it), and the legend.
struct TimelineLayout {
    explicit TimelineLayout(QSize size, int laneCount = 0);

    QRectF generalBand;
    QRectF yearAxis;
    QRectF subCaption;
    QRectF subBand;
    std::vector<QRectF> laneBands;
    QRectF legend;

    static constexpr int kMinimumHeight = 132;
    // The height that shows every part with that many lanes.
    static int HeightFor(int laneCount);
};

// A colour per sign, by element: fire warm reds, earth greens, air yellows, water blues.
QColor SignColour(int signIndex);

// Draws the timeline of the model, with the sub-periods of general period `chosen` (none when
// it is -1), filling `size` from the painter's origin.
void PaintTimeline(QPainter& painter, QSize size, const TimelineModel& model, int chosen);

}  // namespace kalvero::app
