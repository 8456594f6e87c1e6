#pragma once

#include <QWidget>

namespace kalvero::app {

// A round dial with a pointer. Its value is an angle in degrees in (-180, 180], growing
// counter-clockwise; the pointer is drawn at the value plus the rotation angle, measured
// counter-clockwise from the right. Dragging with the left button turns the pointer towards
// the mouse; releasing any button emits mouseReleased. The dial shows no number.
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

  signals:
    void valueChanged(float value);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    float value_ = 0.0F;
    float rotationAngle_ = 0.0F;
    bool dragging_ = false;
};

}  // namespace kalvero::app
