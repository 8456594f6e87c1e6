#include "app/entry/start_from_choice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kalvero::app {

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
    rbStartByHand->setChecked(true);
    group_ = new QButtonGroup(this);
    group_->addButton(rbStartSpirit, static_cast<int>(StartFrom::Spirit));
    group_->addButton(rbStartFortune, static_cast<int>(StartFrom::Fortune));
    group_->addButton(rbStartByHand, static_cast<int>(StartFrom::Hand));
    // Checked by a click, an arrow key or an accessibility action alike.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            emit choiceChanged(static_cast<StartFrom>(id));
        }
    });
    auto* row = new QHBoxLayout(this);
    row->addWidget(rbStartSpirit);
    row->addWidget(rbStartFortune);
    row->addWidget(rbStartByHand);
}

StartFrom StartFromChoice::Choice() const {
    if (rbStartSpirit->isChecked()) {
        return StartFrom::Spirit;
    }
    return rbStartFortune->isChecked() ? StartFrom::Fortune : StartFrom::Hand;
}

void StartFromChoice::SetChoice(StartFrom choice) {
    QRadioButton* const radio = choice == StartFrom::Spirit    ? rbStartSpirit
                                : choice == StartFrom::Fortune ? rbStartFortune
                                                               : rbStartByHand;
    const QSignalBlocker blockGroup(group_);
    const QSignalBlocker blockRadio(radio);
    radio->setChecked(true);
}

}  // namespace kalvero::app
