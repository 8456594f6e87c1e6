// What the window's fields show of a birth, and back, for the saved births.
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
#include "chart/chart_errors.h"
#include "rtl/time_text.h"
#include "store/birth_fold.h"
#include "store/birth_inputs.h"
#include "zodiac/sign_names.h"

namespace kalvero::app {

namespace {

// Carries a birth between the window's controls and a store::BirthRecord, and runs the new-birth,
// chart and listing commands on the birth shown. Reading takes the date from DateTime, so
// ReadBirth enters the date and time fields there before BirthOfFields collects the record.
// Writing goes through ShowBirth, which drops the old listing and chart before it hands the record
// to document_. ShowBirth casts no new chart: CastBirthChart does that as a separate step once the
// fields are filled.
constexpr int kSecondsPerDay = 86400;

// "HH:MM:SS" of a fraction of a day, to the nearest second.
std::string TimeOfDayText(double fraction) {
    const double seconds = std::round(fraction * kSecondsPerDay);
    // Rounding can reach a full day: 0.999999 gives 86399.9, rounded to 86400, which is written
    // 00:00:00 and not 24:00:00. A negative or NaN value ends there too, while 0.75 gives 64800
    // and 18:00:00.
    const int whole = seconds >= 0 && seconds < kSecondsPerDay ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// A coordinate of the place group; nothing when it holds no number.
template <typename Read>
std::optional<double> CoordinateOrNothing(Read read) {
    try {
        return read();
    } catch (const chart::ECoordinateOutOfRange&) {
        return std::nullopt;
    }
}

// With strictCoordinates an out-of-range coordinate throws to the caller and no record comes back;
// without it that coordinate is stored as nothing and the remaining fields are still read.
void ReadPlace(const BirthPlaceGroup& group, bool strictCoordinates, store::BirthRecord& birth) {
    birth.place = group.PlaceName().trimmed().toStdString();
    if (strictCoordinates) {
        birth.latitude = group.LatitudeValue();
        birth.longitude = group.LongitudeValue();
    } else {
        birth.latitude = CoordinateOrNothing([&group] { return group.LatitudeValue(); });
        birth.longitude = CoordinateOrNothing([&group] { return group.LongitudeValue(); });
    }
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

store::BirthRecord TFormTavrel::ReadBirth(store::BirthRecord base) {
    btnShowJulianClick(btnShowJulian);
    return BirthOfFields(std::move(base), true);
}

// Whatever base holds that is not assigned here passes through unchanged. The date is the one last
// entered into DateTime, while the time is read straight from EditTime, so a date typed since the
// last entry is not seen.
store::BirthRecord TFormTavrel::BirthOfFields(store::BirthRecord base,
                                              bool strictCoordinates) const {
    base.name = EditName->text().toStdString();
    base.notes = EditNotes->toPlainText().toStdString();
    base.year = DateTime->GetLocalYear();
    base.month = DateTime->GetLocalMonth();
    base.day = DateTime->GetLocalDay();
    base.time = TimeOfDayText(rtl::StrToTime(EditTime->text().toStdString()));
    base.dateOrder = SelectedDateStyle();
    base.longSignNames = SwitchSignLength->isChecked();
    base.looseBondMajor = SwitchLooseBondMajor->isChecked();
    base.sign = std::string(zodiac::LongSignName(ChosenSign()));
    ReadPlace(*BirthPlace, strictCoordinates, base);
    base.startFrom = StartFromGroup->Choice();
    bool isNumber = false;
    const int count = EditNumMajPeriods->text().trimmed().toInt(&isNumber);
    // An empty field or a text such as 12x is no whole number and leaves the count that base
    // brought.
    if (isNumber) {
        base.generalPeriods = count;
    }
    return base;
}

void TFormTavrel::ShowBirth(const store::BirthRecord& birth) {
    // A shown listing is of the birth the fields showed before.
    if (btnClearList->isEnabled()) {
        btnClearListClick(btnClearList);
    }
    // The style goes before the date text, because a style change makes DateStyleChosen reread
    // that text in the former order. If 2/3/2016 already stood there for 3 February, a switch from
    // European to American would read 2 March and write 3/2/2016.
    SelectDateStyle(birth.dateOrder);
    EditName->setText(QString::fromStdString(birth.name));
    EditNotes->setPlainText(QString::fromStdString(birth.notes));
    EditDate->setText(QString::fromStdString(
        calendar::FormatDate(birth.year, birth.month, birth.day, birth.dateOrder)));
    const double fraction = rtl::StrToTime(birth.time);
    EditTime->setText(QString::fromStdString(rtl::TimeToStr(fraction)));
    EditNumMajPeriods->setText(QString::number(birth.generalPeriods));
    SwitchSignLength->setChecked(birth.longSignNames);
    SwitchLooseBondMajor->setChecked(birth.looseBondMajor);
    WritePlace(*BirthPlace, birth);
    DropChart();
    periodsInTime().momentBar()->FollowStartingSign();
    PutStartFrom(birth.startFrom);
    // Unlike ChooseDialSign, this turn leaves the start-from choice just put in place.
    TurnDialToSign(store::HandSignOf(birth));
    btnShowJulianClick(btnShowJulian);
    // Comes after the steps that call FieldsEdited or can throw, so a date that cannot be entered
    // never reaches the document.
    document_->SetBirth(birth);
}

void TFormTavrel::ShowNewBirth() {
    store::BirthRecord birth;
    birth.name = kDefaultName;
    birth.dateOrder = SelectedDateStyle();
    birth.longSignNames = SwitchSignLength->isChecked();
    ShowBirth(birth);
    btnNowClick(btnNow);
    // btnNowClick changes only the two texts; this brings DateTime and the Julian day field into
    // line with them.
    btnShowJulianClick(btnShowJulian);
    EditName->setFocus(Qt::OtherFocusReason);
    EditName->selectAll();
}

void TFormTavrel::CastBirthChart() {
    const BirthPlaceGroup& place = *BirthPlace;
    const bool placeKnown = !place.LatitudeText().isEmpty() && !place.LongitudeText().isEmpty() &&
                            !place.ZoneText().isEmpty();
    // A lot as the starting point needs a chart, so the cast is tried even when the place is
    // incomplete.
    if (placeKnown || chart::NeedsChart(StartFromGroup->Choice())) {
        btnCastChartClick(StartFromGroup);
    }
}

void TFormTavrel::ListPeriods() {
    if (btnClearList->isEnabled()) {
        btnClearListClick(btnClearList);
    }
    btnCalculateTavrelClick(btnCalculateTavrel);
}

}  // namespace kalvero::app
