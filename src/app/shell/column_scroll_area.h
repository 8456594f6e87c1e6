#pragma once

#include <QScrollArea>

namespace kalvero::app {

// A scroll area for a column of controls: it is always as wide as the column needs at least, so
// that nothing in it is cut off at the side and the rest of the window keeps the width, and
// scrolls up and down when the window is lower than the column. It asks for the column's whole
// height and accepts less. A control in the column that takes the focus is scrolled into sight.
class TColumnScrollArea : public QScrollArea {
    Q_OBJECT

  public:
    explicit TColumnScrollArea(QWidget* column, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int ColumnWidth() const;
    void ShowWhole(const QWidget& control);
};

}  // namespace kalvero::app
