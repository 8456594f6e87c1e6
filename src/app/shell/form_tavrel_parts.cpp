// What the window hands the parts that are not its own (the saved births, the periods in time):
// its error display, the name, the lists' commands and the edits to the birth.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/entry/arc_dial.h"
#include "app/entry/toggle_switch.h"
#include "app/listing/period_list_view.h"
#include "app/place/birth_place_group.h"
#include "app/shell/form_tavrel.h"

namespace kalvero::app {

void TFormTavrel::RunCommand(const std::function<void()>& command) noexcept {
    RunHandler(command);
}

QString TFormTavrel::PersonName() const {
    return EditName->text();
}

void TFormTavrel::OpenSelectedGeneralPeriod() {
    ListBoxTavrelDblClick(ListBoxTavrel);
}

void TFormTavrel::WhenBirthEdited(QObject& receiver, std::function<void()> edited) {
    const auto call = [edited = std::move(edited)] { edited(); };
    for (QLineEdit* edit : {EditName, EditDate, EditTime, EditNumMajPeriods}) {
        connect(edit, &QLineEdit::textEdited, &receiver, call);
    }
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             rbAmerican, rbEuropean, rbScientific, SwitchSignLength, SwitchLooseBondMajor}) {
        connect(button, &QAbstractButton::toggled, &receiver, call);
    }
    connect(EditNotes, &QPlainTextEdit::textChanged, &receiver, call);
    connect(ArcDialZodiac, &TArcDial::mouseReleased, &receiver, call);
    connect(BirthPlace, &BirthPlaceGroup::fieldsEdited, &receiver, call);
    connect(StartFromGroup, &StartFromChoice::choiceChanged, &receiver, call);
    connect(document_, &BirthDocument::rulesChanged, &receiver, call);
}

}  // namespace kalvero::app
