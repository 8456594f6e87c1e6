#pragma once

#include <QListWidget>
#include <QStringList>

class QWheelEvent;

namespace kalvero::app {

// The list of places matching a search: each new set of matches is shown from its first letter
// and its top row, every row's whole text is its tooltip, and the wheel scrolls the list only
// while it has the focus (otherwise the column around it scrolls on).
class PlaceMatchesList : public QListWidget {
    Q_OBJECT

  public:
    explicit PlaceMatchesList(QWidget* parent = nullptr);

    // Replaces the rows with these texts, scrolled to the start.
    void ShowTexts(const QStringList& texts);

    QSize sizeHint() const override;

  protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace kalvero::app
