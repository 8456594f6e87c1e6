/*
 * Draws a round dial and turns mouse, key and wheel input into one stored angle. All input ends in
 * SetValue, which reduces the angle, repaints and announces it only when it changed; keys and the
 * wheel get there through StepToSector, which lands on sector centres. The rotation angle is kept
 * apart from the value: painting adds it and ValueTowards subtracts it, so the two must stay
 * inverse. Nothing here snaps a dragged pointer to a centre; mouseReleased lets a listener do
 * that.
 */
#include "app/entry/arc_dial.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

#include "app/entry/dial_sectors.h"

namespace kalvero::app {

namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;
constexpr int kPreferredSide = 120;
constexpr int kSectorCount = 12;
constexpr double kSectorDegrees = 30.0;
constexpr int kWheelStep = 120;  // one notch of a common wheel, in eighths of a degree
// A press nearer the centre than this leaves the pointer where it is.
constexpr double kCentreRadius = 8.0;

// What a screen reader learns of the dial: a dial whose value is the name of its sector.
class AccessibleArcDial : public QAccessibleWidget {
  public:
    explicit AccessibleArcDial(QWidget* dial) : QAccessibleWidget(dial, QAccessible::Dial) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            // The cast relies on the factory below, which creates this interface only for a
            // TArcDial.
            const auto* dial = static_cast<const TArcDial*>(widget());
            return QString::fromStdString(SnapDialValue(dial->Value()).signName);
        }
        return QAccessibleWidget::text(kind);
    }
};

// Qt asks its factories with a class name; returning null for other classes lets Qt look elsewhere
// for their interface.
QAccessibleInterface* ArcDialAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("kalvero::app::TArcDial") && object->isWidgetType()) {
        return new AccessibleArcDial(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// The unit vector on the screen (y down) of an angle counted counter-clockwise from the right.
QPointF ScreenDirection(double degrees) {
    const double radians = degrees * kDegreesToRadians;
    // The sine is negated because y grows downwards: 90 degrees gives (0, -1), which is up on the
    // screen.
    return {std::cos(radians), -std::sin(radians)};
}

void PaintFace(QPainter& painter, QPointF centre, double radius) {
    // The gradient's centre is moved up and to the left, so the face looks lit from there.
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    face.setColorAt(0.0, QColor(0xFD, 0xFD, 0xFD));
    face.setColorAt(1.0, QColor(0xC8, 0xCC, 0xD2));
    painter.setPen(QPen(QColor(0x70, 0x76, 0x80), 1.5));
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);
}

void PaintSectorMarks(QPainter& painter, QPointF centre, double radius, float rotation) {
    for (int sector = 0; sector < kSectorCount; ++sector) {
        const double centreAngle = sector * kSectorDegrees + rotation;
        const QPointF towardsCentre = ScreenDirection(centreAngle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x50, 0x56, 0x60));
        painter.drawEllipse(centre + towardsCentre * (radius - 9.0), 2.2, 2.2);

        // Each sector draws just the boundary 15 degrees past its centre; the one before it is
        // drawn by its neighbour, so twelve ticks close the circle.
        const QPointF towardsBoundary = ScreenDirection(centreAngle + kSectorDegrees / 2.0);
        painter.setPen(QPen(QColor(0x90, 0x96, 0xA0), 1.2));
        painter.drawLine(centre + towardsBoundary * (radius - 5.0),
                         centre + towardsBoundary * (radius - 1.5));
    }
}

void PaintKnob(QPainter& painter, QPointF centre, double radius) {
    QRadialGradient knob(centre - QPointF(radius * 0.25, radius * 0.25), radius);
    knob.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    knob.setColorAt(1.0, QColor(0xDD, 0xE1, 0xE6));
    painter.setPen(QPen(QColor(0xA0, 0xA6, 0xB0), 1.0));
    painter.setBrush(knob);
    painter.drawEllipse(centre, radius, radius);
}

void PaintPointer(QPainter& painter, QPointF centre, double radius, double angle) {
    const QPointF direction = ScreenDirection(angle);
    // The direction turned by a right angle, used to spread the needle's base 4.5 pixels to each
    // side. The base lies 8 pixels behind the centre.
    const QPointF side(-direction.y(), direction.x());
    const QPointF tip = centre + direction * (radius - 14.0);
    const QPointF base = centre - direction * 8.0;

    QPainterPath needle;
    needle.moveTo(tip);
    needle.lineTo(base + side * 4.5);
    needle.lineTo(base - side * 4.5);
    needle.closeSubpath();
    painter.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 1.0));
    painter.setBrush(QColor(0xC6, 0x28, 0x28));
    painter.drawPath(needle);

    // Drawn after the needle so that the hub covers it where it crosses the centre.
    painter.setBrush(QColor(0x3A, 0x3F, 0x47));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 5.0, 5.0);
}

}  // namespace

TArcDial::TArcDial(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    // Focus by Tab and by click is needed for the keys to reach the dial and for the focus ring to
    // show.
    setFocusPolicy(Qt::StrongFocus);
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(ArcDialAccessibility);
}

void TArcDial::StepToSector(int sector) {
    // Callers may pass one sector too far either way: -1 wraps to 11, whose centre is -30, and 12
    // wraps to 0.
    const int wrapped = ((sector % kSignCount) + kSignCount) % kSignCount;
    SetValue(SectorCentreToWrite(wrapped));
    // Sent even when the value stays the same, such as Home pressed at 0, where valueChanged is
    // not.
    emit sectorStepped();
}

void TArcDial::SetValue(float value) {
    const float reduced = ReduceDialValue(value);
    // The comparison uses the reduced angle, so 190 on a dial at -170 changes nothing. This also
    // ends a loop between the dial and a listener that writes the same value back.
    if (reduced == value_) {
        return;
    }
    // Stored before the signal, so a listener that reads Value() gets the new angle.
    value_ = reduced;
    update();
    emit valueChanged(value_);
    QAccessibleValueChangeEvent changed(this,
                                        QString::fromStdString(SnapDialValue(value_).signName));
    QAccessible::updateAccessibility(&changed);
}

// Turns the marks and the pointer together; the value stays and no valueChanged is sent.
void TArcDial::SetRotationAngle(float degrees) {
    rotationAngle_ = degrees;
    update();
}

float TArcDial::ValueTowards(QPointF point) const {
    const QPointF offset = point - QRectF(rect()).center();
    // The exact centre has no direction, so the current value is kept.
    if (offset.isNull()) {
        return value_;
    }
    // Negating y makes the angle grow counter-clockwise. With a rotation of 180, a point straight
    // above gives 90 - 180 = -90, and painting puts -90 + 180 = 90 back at the top.
    const double screenAngle = std::atan2(-offset.y(), offset.x()) * kRadiansToDegrees;
    return ReduceDialValue(static_cast<float>(screenAngle - rotationAngle_));
}

QSize TArcDial::sizeHint() const {
    return {kPreferredSide, kPreferredSide};
}

void TArcDial::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outlines, whose pens reach beyond the radius.
    const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QPointF centre = area.center();
    // The shorter side decides, so the dial stays a circle in a widget that is not square.
    const double radius = std::min(area.width(), area.height()) / 2.0;

    // The order matters: each part is painted over the one before, with the pointer above the
    // knob.
    PaintFace(painter, centre, radius);
    PaintSectorMarks(painter, centre, radius, rotationAngle_);
    PaintKnob(painter, centre, radius * 0.62);
    PaintPointer(painter, centre, radius, static_cast<double>(value_) + rotationAngle_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
    }
}

void TArcDial::mousePressEvent(QMouseEvent* event) {
    // Pressing another button during a left drag sets this to false and ends the drag.
    dragging_ = event->button() == Qt::LeftButton;
    const QPointF offset = event->position() - QRectF(rect()).center();
    if (dragging_ && std::hypot(offset.x(), offset.y()) > kCentreRadius) {
        SetValue(ValueTowards(event->position()));
    }
    event->accept();
}

void TArcDial::mouseMoveEvent(QMouseEvent* event) {
    // The button state is tested too, so a drag whose release never arrived does not go on. The
    // centre radius applies to presses only: a drag may pass close to the centre and still turn
    // the pointer.
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        SetValue(ValueTowards(event->position()));
    }
    event->accept();
}

void TArcDial::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
    }
    event->accept();
    emit mouseReleased(event->button(), event->modifiers(), event->position());
}

void TArcDial::keyPressEvent(QKeyEvent* event) {
    // Steps count from the sector that holds the value, not from the value: at 20, in sector 1,
    // Right goes to 60 and Left to 0.
    const int sector = SectorOfDialValue(value_);
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            StepToSector(sector + 1);
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            StepToSector(sector - 1);
            break;
        case Qt::Key_Home:
            StepToSector(0);
            break;
        default:
            // Other keys go to the base class, and the return skips accept() so that a parent can
            // still handle them.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TArcDial::wheelEvent(QWheelEvent* event) {
    // Small turns add up until they make a notch: three of 50 give 150, which is one step with 30
    // kept for the next event.
    wheelTurn_ += event->angleDelta().y();
    while (std::abs(wheelTurn_) >= kWheelStep) {
        const int step = wheelTurn_ > 0 ? 1 : -1;
        wheelTurn_ -= step * kWheelStep;
        // The sector is read again on each pass because the step before has moved the value.
        StepToSector(SectorOfDialValue(value_) + step);
    }
    event->accept();
}

}  // namespace kalvero::app
