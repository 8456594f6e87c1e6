#include "app/shell/window_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalvero::app {

namespace {

// Draws the picture, designed on a 64 x 64 grid, into the square `area`.
void DrawIcon(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    const double side = std::min(area.width(), area.height());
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
    painter.drawEllipse(centre, 4.0, 4.0);
    painter.restore();
}

// Draws the icon only when a size of it is asked for, at exactly that size, so making the
// window costs no drawing (the offscreen platform and many window managers never ask).
class DrawnIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override {
        DrawIcon(*painter, rect);
    }
    // A picture on a cleared, transparent pixmap (the engine's own pixmap is neither).
    [[nodiscard]] QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels; the picture fills it, then carries the scale.
    [[nodiscard]] QPixmap scaledPixmap(const QSize& size, QIcon::Mode /*mode*/,
                                       QIcon::State /*state*/, qreal scale) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            DrawIcon(painter, QRect(QPoint(0, 0), size));
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }
    [[nodiscard]] QIconEngine* clone() const override { return new DrawnIconEngine; }
    [[nodiscard]] QList<QSize> availableSizes(QIcon::Mode /*mode*/,
                                              QIcon::State /*state*/) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }
};

}  // namespace

QIcon KalveroIcon() {
    return QIcon(new DrawnIconEngine);
}

}  // namespace kalvero::app
