// The window's creation step and its date, time and list commands.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <vector>

#include "app/moment/periods_in_time.h"
#include "app/shell/form_tavrel.h"
#include "astro/date_text.h"
#include "astro/date_time_entry.h"
#include "astro/exceptions.h"
#include "astro/kest_date_time.h"
#include "astro/module_settings.h"
#include "calendar/date.h"
#include "calendar/date_style.h"
#include "calendar/supported_range.h"
#include "periods/birth_moment.h"
#include "periods/chronocrator.h"
#include "rtl/clock.h"
#include "rtl/convert_error.h"
#include "rtl/date_time_format.h"
#include "rtl/format_settings.h"
#include "rtl/text_conversion.h"
#include "rtl/time_text.h"

namespace kalvero::app {

namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// Whether a file (not a folder) of that name exists, symbolic links followed.
bool OptionsFileExists() {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status("OptionsFile.txt", ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// The Julian days "Show Date" accepts: those of the dates the system takes in.
void CheckSupportedJulianDay(double julianDay, const std::string& text) {
    if (!calendar::IsSupportedJulianDay(julianDay)) {
        throw astro::EDateOutOfRange("'" + text + "' lies outside the supported Julian days, " +
                                     rtl::FloatToStr(calendar::kFirstSupportedJulianDay) +
                                     " up to " +
                                     rtl::FloatToStr(calendar::kEndOfSupportedJulianDays));
    }
}

// A date text the component can read but whose numbers name no date of the calendar in force
// (a thirteenth month, a 31 February, a year after 9999) is refused with the system's message;
// the component would carry it over into a neighbouring day.
void CheckReadableDate(const std::string& text, calendar::DateStyle dateStyle) {
    const auto fields = astro::date_text::ReadDateText(text, dateStyle);
    if (fields) {
        calendar::CheckBirthDate({fields->year, fields->month, fields->day});
    }
}

}  // namespace

void TFormTavrel::FormCreate(QObject* /*Sender*/) {
    if (!OptionsFileExists()) {
        btnRestoreDefaults->setEnabled(false);
    }
    DisableClearListButtons();
    GetCurrentDateTime();

    astro::SetDateStyle(SelectedDateStyle());
    DateTime->SetLocalDate(EditDate->text().toStdString());
    DateTime->SetTimeLMT(EditTime->text().toStdString());
    DateTime->SetAllEntered(true);

    Tavrel = std::make_unique<periods::TChronocrator>();
    DateInput = std::make_unique<calendar::TDate>();
    const double timeOfDay = rtl::StrToTime(EditTime->text().toStdString());
    const double julianDay = periods::BirthJulianDay(
        *DateInput, {DateTime->GetLocalYear(), DateTime->GetLocalMonth(), DateTime->GetLocalDay()},
        timeOfDay);
    EditJD->setText(ToQString(rtl::FloatToStr(julianDay)));
}

void TFormTavrel::GetCurrentDateTime() {
    rtl::FormatSettings& settings = rtl::formatSettings();
    settings.dateSeparator = '/';
    settings.shortDateFormat = calendar::ShortDateFormat(SelectedDateStyle());
    const double now = clock_.Now();
    EditDate->setText(ToQString(rtl::DateToStr(now)));
    EditTime->setText(ToQString(rtl::TimeToStr(now)));
}

void TFormTavrel::EnterDateAndTime() {
    astro::SetDateStyle(SelectedDateStyle());
    const std::string dateText = EditDate->text().toStdString();
    CheckReadableDate(dateText, SelectedDateStyle());
    // One message box: the date's message when both texts are unreadable.
    const std::vector<std::string> messages =
        astro::EnterLocalDateAndTime(*DateTime, dateText, EditTime->text().toStdString());
    if (!messages.empty()) {
        throw rtl::EConvertError(messages.front());
    }
    DateTime->SetAllEntered(true);
    EditJD->setText(ToQString(rtl::FloatToStr(DateTime->GetJulianDate())));
}

void TFormTavrel::btnNowClick(QObject* /*Sender*/) {
    const QString date = EditDate->text();
    const QString time = EditTime->text();
    GetCurrentDateTime();
    if (EditDate->text() != date || EditTime->text() != time) {
        DropChart();
    }
}

void TFormTavrel::btnShowJulianClick(QObject* /*Sender*/) {
    EnterDateAndTime();
}

void TFormTavrel::btnShowDateClick(QObject* /*Sender*/) {
    const std::string julianText = EditJD->text().toStdString();
    const double julianDay = rtl::StrToFloat(julianText);
    CheckSupportedJulianDay(julianDay, julianText);
    astro::SetDateStyle(SelectedDateStyle());
    DateTime->SetJulianDate(julianDay);
    DateTime->SetAllEntered(true);
    const QString date = ToQString(DateTime->GetLocalDate());
    const QString time = ToQString(DateTime->GetTimeLMT());
    if (EditDate->text() != date || EditTime->text() != time) {
        DropChart();
    }
    EditDate->setText(date);
    EditTime->setText(time);
}

void TFormTavrel::btnClearListClick(QObject* /*Sender*/) {
    document_->Clear();
    DisableClearListButtons();
    btnCalculateTavrel->setEnabled(true);
    // The next birth is typed next; the focus never lands on "Exit".
    EditDate->setFocus(Qt::OtherFocusReason);
    periodsInTime_->ListsCleared();
}

void TFormTavrel::btnExitClick(QObject* /*Sender*/) {
    if (close()) {
        QCoreApplication::quit();
    }
}

void TFormTavrel::btnRestoreDefaultsClick(QObject* /*Sender*/) {}

void TFormTavrel::btnSaveSettingsClick(QObject* /*Sender*/) {}

}  // namespace kalvero::app
