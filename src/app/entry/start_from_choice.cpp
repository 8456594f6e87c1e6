/*
 * Joins four radio buttons and a list of lots into one StartFrom value. A user's action reaches
 * the outside either through the button group's idToggled or through the list's activated signal,
 * and both end in choiceChanged. Choice reads the controls afresh, so no separate copy of the
 * choice can get out of step. SetChoice changes the same controls with their signals held back.
 */
#include "app/entry/start_from_choice.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "chart/lot_names.h"

namespace kalvero::app {

namespace {

// The button group's id of "Lot:", which stands for whichever lot the list beside it shows.
constexpr int kListedLotId = -2;

}  // namespace

StartFromChoice::StartFromChoice(QWidget* parent) : QGroupBox(tr("Start from"), parent) {
    setObjectName(QStringLiteral("gbStartFrom"));
    setAccessibleName(tr("Start from"));
    const auto addRadio = [this](const char* name, const QString& text, const QString& tip) {
        auto* radio = new QRadioButton(text, this);
        radio->setObjectName(QString::fromLatin1(name));
        radio->setAccessibleName(tr("Start from %1").arg(text));
        radio->setToolTip(tip);
        return radio;
    };
    rbStartSpirit = addRadio("rbStartSpirit", tr("Spirit"),
                             tr("Cast the chart and turn the dial to the Lot of Spirit's sign"));
    rbStartFortune = addRadio("rbStartFortune", tr("Fortune"),
                              tr("Cast the chart and turn the dial to the Lot of Fortune's sign"));
    rbStartByHand =
        addRadio("rbStartByHand", tr("By hand"), tr("The sign turned by hand on the dial"));
    // Checked before the group is connected below, so the initial state announces nothing.
    rbStartByHand->setChecked(true);
    rbStartLot = addRadio("rbStartLot", tr("Lot:"),
                          tr("Cast the chart and turn the dial to the sign of the lot chosen in "
                             "the list beside"));
    // Replaces the name built by addRadio, which would read "Start from Lot:".
    rbStartLot->setAccessibleName(tr("Start from another lot"));
    cbStartLot = new QComboBox(this);
    cbStartLot->setObjectName(QStringLiteral("cbStartLot"));
    cbStartLot->setAccessibleName(tr("Lot to start from"));
    cbStartLot->setToolTip(
        tr("The lot whose sign the listing starts from when \"Lot:\" is chosen"));
    for (const chart::Lot lot : chart::kAllLots) {
        // These two have radio buttons of their own; listing them here too would give one choice
        // two places.
        if (lot != chart::Lot::Fortune && lot != chart::Lot::Spirit) {
            cbStartLot->addItem(QString::fromUtf8(chart::LotTitle(lot)),
                                static_cast<int>(chart::StartFromLot(lot)));
        }
    }
    // The ids are the StartFrom numbers themselves, so the handler can cast an id straight back.
    // "Lot:" has no single value and gets -2, because Qt takes -1 as a request to assign an id
    // itself.
    group_ = new QButtonGroup(this);
    group_->addButton(rbStartSpirit, static_cast<int>(StartFrom::Spirit));
    group_->addButton(rbStartFortune, static_cast<int>(StartFrom::Fortune));
    group_->addButton(rbStartByHand, static_cast<int>(StartFrom::Hand));
    group_->addButton(rbStartLot, kListedLotId);
    // Checked by a click, an arrow key or an accessibility action alike.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // One change toggles two buttons, the old one off and the new one on; only the second is
        // announced.
        if (checked) {
            emit choiceChanged(id == kListedLotId ? ListedLot() : static_cast<StartFrom>(id));
        }
    });
    // Choosing a lot in the list chooses "Lot:" as well.
    connect(cbStartLot, &QComboBox::activated, this, [this] {
        // With "Lot:" already checked no toggle would follow, so the new lot is announced here.
        // Otherwise checking the button announces it through idToggled, once.
        if (rbStartLot->isChecked()) {
            emit choiceChanged(ListedLot());
        } else {
            rbStartLot->setChecked(true);
        }
    });
    auto* rows = new QVBoxLayout(this);
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(rbStartSpirit);
    firstRow->addWidget(rbStartFortune);
    firstRow->addWidget(rbStartByHand);
    auto* lotRow = new QHBoxLayout;
    lotRow->addWidget(rbStartLot);
    lotRow->addWidget(cbStartLot, 1);
    rows->addLayout(firstRow);
    rows->addLayout(lotRow);
}

StartFrom StartFromChoice::ListedLot() const {
    return static_cast<StartFrom>(cbStartLot->currentData().toInt());
}

StartFrom StartFromChoice::Choice() const {
    if (rbStartSpirit->isChecked()) {
        return StartFrom::Spirit;
    }
    if (rbStartLot->isChecked()) {
        return ListedLot();
    }
    return rbStartFortune->isChecked() ? StartFrom::Fortune : StartFrom::Hand;
}

void StartFromChoice::SetChoice(StartFrom choice) {
    QRadioButton* radio = rbStartLot;
    if (choice == StartFrom::Spirit) {
        radio = rbStartSpirit;
    } else if (choice == StartFrom::Fortune) {
        radio = rbStartFortune;
    } else if (choice == StartFrom::Hand) {
        radio = rbStartByHand;
    } else {
        // A value without its own button is looked up in the list; if it isn't there, findData
        // gives -1 and the list shows no lot.
        const QSignalBlocker listBlocker(cbStartLot);
        cbStartLot->setCurrentIndex(cbStartLot->findData(static_cast<int>(choice)));
    }
    // The group's idToggled would emit choiceChanged. Blocking signals doesn't stop the exclusive
    // group from unchecking the previous button.
    const QSignalBlocker blockGroup(group_);
    const QSignalBlocker blockRadio(radio);
    radio->setChecked(true);
}

}  // namespace kalvero::app
