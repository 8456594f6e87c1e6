#pragma once

#include <QIcon>
#include <QString>

#include "app/listing/period_marks.h"

class QPainter;
class QPointF;
class QRectF;

namespace kalvero::app {

// The signs the window draws for a period's marks, the same in the lists, the timeline, the
// legend and the reports.

// A triangle standing on `bottom` at `centreX`: large and dark red for a major peak, orange for
// a moderate one, open for a minor one; nothing for none.
void PaintPeakGlyph(QPainter& painter, double centreX, double bottom, PeakMark peak);

// A hatched square: the period follows the loosing of the bond.
void PaintLoosingGlyph(QPainter& painter, const QRectF& square);

// The marks of a list row in a box of MarksIconSize() at the painter's origin: the peak's
// triangle and the loosing's square side by side, each in its own place.
void PaintRowMarks(QPainter& painter, const PeriodMarks& marks);

// The icon of a list row: the peak's triangle and the loosing's square side by side, each in
// its own place, so that rows without marks (a blank icon) keep their text in line.
QIcon MarksIcon(const PeriodMarks& marks);
QSize MarksIconSize();

// "major peak", "moderate peak", "minor peak", or empty.
QString PeakText(PeakMark peak);

// The marks in words, "major peak; loosing of the bond; in force", empty for none.
QString MarksText(const PeriodMarks& marks);

}  // namespace kalvero::app
