// The starting-sign dial: a release snaps the pointer to its sector and names the sign; the
// keyboard, the wheel and a click on a sign's glyph choose a sign the same way.
#include <QLabel>
#include <QMouseEvent>

#include "app/entry/arc_dial.h"
#include "app/entry/dial_sectors.h"
#include "app/shell/form_tavrel.h"
#include "zodiac/sign_names.h"

namespace kalvero::app {

void TFormTavrel::ArcDialZodiacChange(QObject* /*Sender*/) {
    // The label follows the pointer only when the mouse button is released.
}

void TFormTavrel::ArcDialZodiacMouseUp(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                                       Qt::KeyboardModifiers /*Shift*/, QPointF /*Position*/) {
    ChooseDialSign();
}

void TFormTavrel::ChooseDialSign() {
    const DialSnap snap = SnapDialValue(ArcDialZodiac->Value());
    ArcDialZodiac->SetValue(snap.value);
    ShowChosenSign(snap.signIndex);
    // A sign turned by hand is the listing's start, whatever the lots say.
    if (StartFromGroup != nullptr) {
        StartFromGroup->SetChoice(StartFrom::Hand);
        lastStartFrom_ = StartFrom::Hand;
    }
}

void TFormTavrel::ShowChosenSign(int signIndex) {
    chosenSign_ = signIndex;
    const QString signName = QString::fromUtf8(zodiac::LongSignName(signIndex));
    lblSign->setText(signName);
    lblChosenSign->setText(signName);
    FieldsEdited();
}

bool TFormTavrel::ChooseSignAroundTheDial(const QMouseEvent& press) {
    if (press.button() != Qt::LeftButton) {
        return false;
    }
    const QPointF onDial = ArcDialZodiac->mapFrom(PnlArcDial, press.position());
    ArcDialZodiac->SetValue(ArcDialZodiac->ValueTowards(onDial));
    ArcDialZodiac->setFocus(Qt::MouseFocusReason);
    ChooseDialSign();
    return true;
}

}  // namespace kalvero::app
