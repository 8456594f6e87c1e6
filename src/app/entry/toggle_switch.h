#pragma once

#include <QAbstractButton>

namespace kalvero::app {

// An on/off switch: a rounded track with a thumb that sits at the left end when off and at
// the right end when on. A click anywhere on it, or the space key, flips it.
class TSwitch : public QAbstractButton {
    Q_OBJECT

  public:
    explicit TSwitch(QWidget* parent = nullptr);

    bool IsChecked() const { return isChecked(); }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

}  // namespace kalvero::app
