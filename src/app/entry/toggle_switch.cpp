/*
 * Paints a checkable button as a sliding switch. QAbstractButton keeps the checked, pressed and
 * focus state and handles mouse and keyboard; the painting only reads that state and stores
 * nothing.
 */
#include "app/entry/toggle_switch.h"

#include <QPainter>

namespace kalvero::app {

namespace {

constexpr int kPreferredWidth = 169;
constexpr int kPreferredHeight = 24;
constexpr double kThumbWidthShare = 0.36;

}  // namespace

TSwitch::TSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setChecked(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize TSwitch::sizeHint() const {
    return {kPreferredWidth, kPreferredHeight};
}

bool TSwitch::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void TSwitch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The inset leaves room for the outline and the focus ring. At 169 x 24 the track is 167 x 20
    // with a radius of 10, which makes its ends half circles.
    const QRectF track = QRectF(rect()).adjusted(1.0, 2.0, -1.0, -2.0);
    const double trackRadius = track.height() / 2.0;
    const QPalette& colours = palette();
    const QColor onColour = isEnabled() ? colours.color(QPalette::Highlight) : QColor(0xB0B0B0);
    const QColor offColour(0xC9, 0xCD, 0xD3);

    painter.setPen(QPen(isChecked() ? onColour.darker(115) : QColor(0xA8, 0xAD, 0xB4), 1.0));
    painter.setBrush(isChecked() ? onColour : offColour);
    painter.drawRoundedRect(track, trackRadius, trackRadius);

    // For a track 167 wide the thumb is 60.12 wide; its left edge lies at 2.5 when off and at 168
    // - 60.12 - 1.5 = 106.38 when on.
    const double thumbWidth = track.width() * kThumbWidthShare;
    const double thumbLeft = isChecked() ? track.right() - thumbWidth - 1.5 : track.left() + 1.5;
    const QRectF thumb(thumbLeft, track.top() + 1.5, thumbWidth, track.height() - 3.0);
    painter.setPen(QPen(QColor(0x8A, 0x90, 0x98), 0.8));
    painter.setBrush(isDown() ? QColor(0xE6, 0xE8, 0xEB) : QColor(0xFF, 0xFF, 0xFF));
    painter.drawRoundedRect(thumb, thumb.height() / 2.0, thumb.height() / 2.0);

    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The ring grows the track by less than the inset, so it stays inside the widget.
        painter.drawRoundedRect(track.adjusted(-0.5, -1.5, 0.5, 1.5), trackRadius + 1.5,
                                trackRadius + 1.5);
    }
}

}  // namespace kalvero::app
