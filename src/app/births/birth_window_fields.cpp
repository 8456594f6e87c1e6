/*
 * Moves a birth between a BirthRecord and the main form, and drives the form's own button handlers
 * so that a birth handled here takes the same path as one typed by the user. The form's widgets
 * hold all the state. Writing fills the fields first and ends with "Show Julian", which hands the
 * date and time to the date-time component; reading starts with it, because the date is then taken
 * from that component. Casting and listing are separate calls that work on what the fields hold at
 * that moment.
 */
#include "app/births/birth_window_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <cstdio>

#include "app/entry/start_from_choice.h"
#include "app/entry/toggle_switch.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "app/shell/form_tavrel.h"
#include "astro/kest_date_time.h"
#include "calendar/date_style.h"
#include "rtl/time_text.h"
#include "store/birth_fold.h"
#include "store/birth_inputs.h"
#include "zodiac/sign_names.h"

namespace kalvero::app {

namespace {

constexpr int kSecondsPerDay = 86400;

// "HH:MM:SS" of a fraction of a day, to the nearest second.
std::string TimeOfDayText(double fraction) {
    // A fraction of 0.3146 gives 27181.44, rounded to 27181 seconds, which prints as "07:33:01".
    const double seconds = std::round(fraction * kSecondsPerDay);
    // 86400, which a fraction just below 1 can round up to, becomes 0, as does a negative value,
    // so the text stays within 00:00:00 to 23:59:59.
    const int whole = seconds >= 0 && seconds < kSecondsPerDay ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void ReadPlace(const BirthPlaceGroup& group, store::BirthRecord& birth) {
    birth.place = group.PlaceName().trimmed().toStdString();
    birth.latitude = group.LatitudeValue();
    birth.longitude = group.LongitudeValue();
    birth.zone = group.ZoneText().trimmed().toStdString();
    birth.fold = store::StoredFoldOf(group.Fold());
}

void WritePlace(BirthPlaceGroup& group, const store::BirthRecord& birth) {
    group.SetPlaceName(QString::fromStdString(birth.place));
    group.SetCoordinates(birth.latitude, birth.longitude);
    group.SetZoneText(QString::fromStdString(birth.zone));
    group.SetFold(store::ChartFoldOf(birth.fold));
}

}  // namespace

store::BirthRecord ReadBirthFromWindow(TFormTavrel& form, store::BirthRecord base) {
    // Must come before the date is read below, since the component knows the typed date only after
    // this. An exception here leaves the caller's record as it was, because `base` is a copy.
    form.btnShowJulianClick(form.btnShowJulian);
    base.name = form.EditName->text().toStdString();
    base.notes = form.EditNotes->toPlainText().toStdString();
    base.year = form.DateTime->GetLocalYear();
    base.month = form.DateTime->GetLocalMonth();
    base.day = form.DateTime->GetLocalDay();
    base.time = TimeOfDayText(rtl::StrToTime(form.EditTime->text().toStdString()));
    base.dateOrder = form.SelectedDateStyle();
    base.longSignNames = form.SwitchSignLength->isChecked();
    base.looseBondMajor = form.SwitchLooseBondMajor->isChecked();
    base.sign = std::string(zodiac::LongSignName(form.ChosenSign()));
    ReadPlace(*form.BirthPlace, base);
    base.startFrom = form.StartFromGroup->Choice();
    bool isNumber = false;
    const int count = form.EditNumMajPeriods->text().trimmed().toInt(&isNumber);
    // A count that is not a whole number raises no error: the record keeps the count it came with.
    if (isNumber) {
        base.generalPeriods = count;
    }
    return base;
}

void WriteBirthToWindow(TFormTavrel& form, const store::BirthRecord& birth) {
    // The style goes first because the date text below is written in it and read back by "Show
    // Julian" at the end.
    form.SelectDateStyle(birth.dateOrder);
    form.EditName->setText(QString::fromStdString(birth.name));
    form.EditNotes->setPlainText(QString::fromStdString(birth.notes));
    form.EditDate->setText(QString::fromStdString(
        calendar::FormatDate(birth.year, birth.month, birth.day, birth.dateOrder)));
    // The stored time is parsed and formatted again, so the field shows it in the form TimeToStr
    // writes.
    const double fraction = rtl::StrToTime(birth.time);
    form.EditTime->setText(QString::fromStdString(rtl::TimeToStr(fraction)));
    form.EditNumMajPeriods->setText(QString::number(birth.generalPeriods));
    form.SwitchSignLength->setChecked(birth.longSignNames);
    form.SwitchLooseBondMajor->setChecked(birth.looseBondMajor);
    WritePlace(*form.BirthPlace, birth);
    form.DropChart();
    form.periodsInTime().momentBar()->FollowStartingSign();
    form.PutStartFrom(birth.startFrom);
    // Follows PutStartFrom, so that the sign the record itself gives is the last one set here.
    form.TurnDialToSign(store::HandSignOf(birth));
    form.btnShowJulianClick(form.btnShowJulian);
}

void WriteNewBirthToWindow(TFormTavrel& form) {
    // The button's enabled state tells whether there is a list to clear.
    if (form.btnClearList->isEnabled()) {
        form.btnClearListClick(form.btnClearList);
    }
    store::BirthRecord birth;
    birth.name = TFormTavrel::kDefaultName;
    // The style and the sign length are copied from the form into the new record because
    // WriteBirthToWindow sets both from the record; without this the user's choices would fall
    // back to the record's defaults.
    birth.dateOrder = form.SelectedDateStyle();
    birth.longSignNames = form.SwitchSignLength->isChecked();
    WriteBirthToWindow(form, birth);
    // Replaces the record's own date and time, which WriteBirthToWindow has just handed to the
    // component, so "Show Julian" has to run once more to hand over the present ones.
    form.btnNowClick(form.btnNow);
    form.btnShowJulianClick(form.btnShowJulian);
    form.EditName->setFocus(Qt::OtherFocusReason);
    form.EditName->selectAll();
}

void CastOpenedBirthChart(TFormTavrel& form) {
    const BirthPlaceGroup& place = *form.BirthPlace;
    // All three texts must be filled; a place name alone does not count.
    const bool placeKnown = !place.LatitudeText().isEmpty() && !place.LongitudeText().isEmpty() &&
                            !place.ZoneText().isEmpty();
    // A lot needs the chart even when the place is incomplete, so the cast is tried then too and
    // its error reaches the caller.
    if (placeKnown || chart::NeedsChart(form.StartFromGroup->Choice())) {
        form.btnCastChartClick(form.StartFromGroup);
    }
}

void ListPeriodsInWindow(TFormTavrel& form) {
    if (form.btnClearList->isEnabled()) {
        form.btnClearListClick(form.btnClearList);
    }
    form.btnCalculateTavrelClick(form.btnCalculateTavrel);
}

}  // namespace kalvero::app
