#pragma once

#include <QWidget>

namespace kalvero::app {

// A round dial with a pointer. Its value is an angle in degrees in (-180, 180], growing
// counter-clockwise; the pointer is drawn at the value plus the rotation angle, measured
// counter-clockwise from the right. Dragging with the left button turns the pointer towards
// the mouse; releasing any button emits mouseReleased. A press of the left button away from
// the centre points it at once towards the mouse, so a click chooses the sector clicked.
// The keyboard and the wheel step it from sector centre to sector centre (twelve sectors of 30
// degrees, the first centred on 0): Right, Up and the wheel turned away step forward, Left,
// Down and the wheel turned back step back, Home goes to 0; each step emits sectorStepped.
// The dial shows no number; for screen readers its value is the name of its sector.
class TArcDial : public QWidget {
    Q_OBJECT

  public:
    explicit TArcDial(QWidget* parent = nullptr);

    float Value() const { return value_; }
    // Stores the value reduced into (-180, 180] by whole turns.
    void SetValue(float value);

    float RotationAngle() const { return rotationAngle_; }
    void SetRotationAngle(float degrees);

    // The value that points from the dial's centre towards the given point.
    float ValueTowards(QPointF point) const;

    QSize sizeHint() const override;

    // Turns the pointer to the centre of a sector (0 to 11).
    void StepToSector(int sector);

  signals:
    void valueChanged(float value);
    void sectorStepped();
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    float value_ = 0.0F;
    float rotationAngle_ = 0.0F;
    bool dragging_ = false;
    int wheelTurn_ = 0;  // wheel angle not yet stepped, in eighths of a degree
};

}  // namespace kalvero::app
