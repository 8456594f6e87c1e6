/*
 * Draws a period's peak and loosing marks with the caller's painter, and puts a period's marks
 * into words. PaintRowMarks sets the two glyphs into a fixed box of 26 by 12, and MarksIcon
 * renders that same box into a transparent pixmap, so direct painting and icons give one picture.
 * The active and beyondSubPeriod marks have no glyph here and show up just in MarksText.
 */
#include "app/listing/mark_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <array>

namespace kalvero::app {

namespace {

constexpr int kIconWidth = 26;
constexpr int kIconHeight = 12;

}  // namespace

void PaintPeakGlyph(QPainter& painter, double centreX, double bottom, PeakMark peak) {
    if (peak == PeakMark::None) {
        return;
    }
    // A major triangle is 9 wide and 8 high, the other two are 7 wide and 6 high.
    const double half = peak == PeakMark::Major ? 4.5 : 3.5;
    const double height = peak == PeakMark::Major ? 8.0 : 6.0;
    QPainterPath path;
    path.moveTo(centreX - half, bottom);
    path.lineTo(centreX + half, bottom);
    path.lineTo(centreX, bottom - height);
    path.closeSubpath();
    if (peak == PeakMark::Minor) {
        painter.strokePath(path, QPen(QColor(40, 40, 40), 1.0));
    } else {
        painter.fillPath(path, peak == PeakMark::Major ? QColor(150, 20, 20) : QColor(210, 110, 0));
    }
}

// Leaves the painter with its own pen and no brush, so a caller that goes on drawing must save and
// restore the painter around it.
void PaintLoosingGlyph(QPainter& painter, const QRectF& square) {
    painter.fillRect(square, QColor(225, 225, 225));
    painter.fillRect(square, QBrush(QColor(0, 0, 0, 150), Qt::BDiagPattern));
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
}

void PaintRowMarks(QPainter& painter, const PeriodMarks& marks) {
    // The widest triangle spans x 1.5 to 10.5 and the square x 15.5 to 24.5, so the two never
    // overlap and both fit the box.
    PaintPeakGlyph(painter, 6.0, kIconHeight - 1.5, marks.peak);
    if (marks.loosing) {
        PaintLoosingGlyph(painter, QRectF(15.5, 1.5, 9.0, 9.0));
    }
}

QIcon MarksIcon(const PeriodMarks& marks) {
    QPixmap pixmap(kIconWidth, kIconHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRowMarks(painter, marks);
    // Painting has to be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

QSize MarksIconSize() {
    return {kIconWidth, kIconHeight};
}

QString PeakText(PeakMark peak) {
    switch (peak) {
        case PeakMark::Major:
            return QStringLiteral("major peak");
        case PeakMark::Moderate:
            return QStringLiteral("moderate peak");
        case PeakMark::Minor:
            return QStringLiteral("minor peak");
        case PeakMark::None:
            break;
    }
    return {};
}

QString MarksText(const PeriodMarks& marks) {
    QStringList parts;
    if (marks.peak != PeakMark::None) {
        parts.append(PeakText(marks.peak));
    }
    if (marks.loosing) {
        parts.append(QStringLiteral("loosing of the bond"));
    }
    if (marks.beyondSubPeriod) {
        parts.append(QStringLiteral("begins after the sub-period ends"));
    }
    if (marks.active) {
        parts.append(QStringLiteral("in force"));
    }
    return parts.join(QStringLiteral("; "));
}

}  // namespace kalvero::app
