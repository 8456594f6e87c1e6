/*
 * Builds the window icon by drawing the same small wheel with a red pointer once for each of
 * several pixel sizes. DrawIcon works in a 64 by 64 coordinate space and scales it to the
 * requested side, so the shapes are defined once and each size is rendered from vectors.
 */
#include "app/window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace kalvero::app {

namespace {

QPixmap DrawIcon(int side) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at side 16 the factor is 0.25, and the 2.0 outline becomes half a
    // pixel.
    painter.scale(side / 64.0, side / 64.0);
    const QPointF centre(32.0, 32.0);
    const QColor ink(0x3A, 0x3F, 0x47);
    painter.setPen(QPen(ink, 2.0));
    painter.setBrush(QColor(0xF4, 0xF1, 0xE8));
    painter.drawEllipse(centre, 30.0, 30.0);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(QColor(0xDD, 0xE1, 0xE6));
    painter.drawEllipse(centre, 20.0, 20.0);
    painter.setPen(QPen(ink, 1.2));
    // Twelve dividers, 30 degrees apart, cross only the band between the two circles.
    for (int sector = 0; sector < 12; ++sector) {
        const double radians = sector * 30.0 * std::numbers::pi / 180.0;
        const QPointF direction(std::cos(radians), std::sin(radians));
        painter.drawLine(centre + direction * 20.0, centre + direction * 30.0);
    }
    QPainterPath pointer;
    pointer.moveTo(8.0, 32.0);
    pointer.lineTo(34.0, 28.0);
    pointer.lineTo(34.0, 36.0);
    pointer.closeSubpath();
    painter.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 1.0));
    painter.setBrush(QColor(0xC6, 0x28, 0x28));
    painter.drawPath(pointer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Drawn last, so the hub covers the part of the pointer that reaches over the centre.
    painter.drawEllipse(centre, 4.0, 4.0);
    return picture;
}

}  // namespace

QIcon KalveroIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(DrawIcon(side));
    }
    return icon;
}

}  // namespace kalvero::app
