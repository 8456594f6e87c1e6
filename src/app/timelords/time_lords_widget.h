#pragma once

#include <QWidget>
#include <vector>

#include "app/timelords/time_lords_model.h"
#include "chart/lot_names.h"

class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;

namespace kalvero::app {

// The "Time lords" view: a heading with the moment and the age, a table of the time lords in
// force (each chosen lot's releasing at four levels, the profected year and month, the
// firdaria period and sub-period), a table of the next changes, and the "Lots" button whose
// menu chooses the lots released. It shows the model it is given and announces the user's
// choice of lots; it keeps no state of its own.
class TimeLordsWidget : public QWidget {
    Q_OBJECT

  public:
    explicit TimeLordsWidget(QWidget* parent = nullptr);

    void SetModel(const TimeLordsModel& model);
    // Checks the chosen lots in the "Lots" menu, announcing nothing.
    void ShowChosenLots(const std::vector<chart::Lot>& lots);

    QLabel* lblTimeLordsHeading = nullptr;
    QToolButton* btnTimeLordsLots = nullptr;
    QMenu* menuTimeLordsLots = nullptr;
    QTableWidget* tblTimeLordsInForce = nullptr;
    QLabel* lblTimeLordsNext = nullptr;
    QTableWidget* tblTimeLordsNext = nullptr;

  signals:
    // The user checked (chosen) or unchecked a lot in the "Lots" menu.
    void lotToggled(kalvero::chart::Lot lot, bool chosen);
};

}  // namespace kalvero::app
