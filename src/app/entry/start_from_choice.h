#pragma once

#include <QGroupBox>

#include "chart/starting_sign.h"

class QButtonGroup;
class QComboBox;
class QRadioButton;

namespace kalvero::app {

// Where the listing's starting sign comes from.
using StartFrom = chart::StartFrom;

// The "Start from" choice: the sign of the Lot of Spirit, of the Lot of Fortune, the sign
// turned by hand on the dial, or the sign of another lot chosen in the list beside "Lot:".
class StartFromChoice : public QGroupBox {
    Q_OBJECT

  public:
    explicit StartFromChoice(QWidget* parent = nullptr);

    StartFrom Choice() const;
    // Selects without announcing it (as the window does when the dial is turned by hand, or
    // when a birth is put back).
    void SetChoice(StartFrom choice);

    QRadioButton* rbStartSpirit = nullptr;
    QRadioButton* rbStartFortune = nullptr;
    QRadioButton* rbStartByHand = nullptr;
    // "Lot:" and the other lots (Eros ... Exaltation), each item's data its StartFrom.
    QRadioButton* rbStartLot = nullptr;
    QComboBox* cbStartLot = nullptr;

  signals:
    // The user chose another source: by the mouse, the keyboard or an accessibility action.
    void choiceChanged(kalvero::app::StartFrom choice);

  private:
    StartFrom ListedLot() const;

    QButtonGroup* group_ = nullptr;
};

}  // namespace kalvero::app
