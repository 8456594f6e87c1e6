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
    const int sector = SectorOfDialValue(ArcDialZodiac->Value());
    ArcDialZodiac->SetValue(SectorCentreToWrite(sector));
    const int sign = SignAtCentre(ArcDialZodiac->Value());
    if (sign >= 0) {
        const std::string_view name = kSignLongNames[static_cast<std::size_t>(sign)];
        lblSign->setText(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
}

}  // namespace kalvero::app
