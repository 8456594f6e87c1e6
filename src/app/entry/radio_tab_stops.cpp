/*
 * Narrows each radio group to one Tab stop by rewriting its buttons' focus policies, first for the
 * radios already checked and then on every toggle that checks one. The group is looked up afresh
 * each time, so nothing is stored between toggles.
 */
#include "app/entry/radio_tab_stops.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kalvero::app {

namespace {

// The buttons checking `button` unchecks.
QList<QAbstractButton*> GroupOf(QAbstractButton& button) {
    if (button.group() != nullptr) {
        return button.group()->buttons();
    }
    QWidget* parent = button.parentWidget();
    // A button that excludes no sibling is a group of its own, so no other button loses its Tab
    // stop.
    if (!button.autoExclusive() || parent == nullptr) {
        return {&button};
    }
    QList<QAbstractButton*> group;
    for (QAbstractButton* sibling :
         parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        // Siblings in a QButtonGroup are left out: checking this button does not uncheck them.
        if (sibling->autoExclusive() && sibling->isCheckable() && sibling->group() == nullptr) {
            group.append(sibling);
        }
    }
    return group;
}

void MakeTheOnlyTabStop(QAbstractButton& checked) {
    for (QAbstractButton* button : GroupOf(checked)) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        // Only the Tab bit changes, so a button with StrongFocus still takes focus on a click.
        button->setFocusPolicy(button == &checked
                                   ? static_cast<Qt::FocusPolicy>(policy | Qt::TabFocus)
                                   : static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
    }
}

}  // namespace

void TabToCheckedRadios(QWidget& root) {
    for (QRadioButton* radio : root.findChildren<QRadioButton*>()) {
        if (radio->isChecked()) {
            MakeTheOnlyTabStop(*radio);
        }
        // The radio is also the context object, so the connection ends with it and the captured
        // pointer cannot dangle.
        QObject::connect(radio, &QAbstractButton::toggled, radio, [radio](bool checked) {
            if (checked) {
                MakeTheOnlyTabStop(*radio);
            }
        });
    }
}

}  // namespace kalvero::app
