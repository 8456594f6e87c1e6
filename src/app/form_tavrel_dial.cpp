// The starting-sign dial: a release snaps the pointer to its sector and names the sign.
#include <QLabel>

#include "app/arc_dial.h"
#include "app/dial_sectors.h"
#include "app/form_tavrel.h"

namespace kalvero::app {

void TFormTavrel::ArcDialZodiacChange(QObject* /*Sender*/) {
    // The label follows the pointer only when the mouse button is released.
}

void TFormTavrel::ArcDialZodiacMouseUp(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                                       Qt::KeyboardModifiers /*Shift*/, QPointF /*Position*/) {
    const DialSnap snap = SnapDialValue(ArcDialZodiac->Value());
    ArcDialZodiac->SetValue(snap.value);
    lblSign->setText(QString::fromStdString(snap.signName));
}

}  // namespace kalvero::app
