// The window's creation step and its date, time and list commands.
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "app/form_tavrel.h"
#include "astro/exceptions.h"
#include "astro/kest_date_time.h"
#include "astro/module_settings.h"
#include "calendar/date.h"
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
    // The error_code overload doesn't throw; a status that can't be read counts as no file. The
    // relative name is looked up in the current working directory.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status("OptionsFile.txt", ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// The Julian days "Show Date" accepts: local dates from 1 January -4712 at midnight up to the
// end of the year 9999, the years a listing can start from.
constexpr double kFirstSupportedJulianDay = -0.5;
constexpr double kEndOfSupportedJulianDays = 5373484.5;  // 1 January 10000 at midnight

void CheckSupportedJulianDay(double julianDay, const std::string& text) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // -0.5 itself is accepted, 5373484.5 is not.
    if (!(julianDay >= kFirstSupportedJulianDay && julianDay < kEndOfSupportedJulianDays)) {
        throw astro::EDateOutOfRange(
            "'" + text + "' lies outside the supported Julian days, -0.5 up to 5373484.5");
    }
}

// For 24 February 2016, style 0 gives 2/24/2016, style 1 gives 24/2/2016 and any other number
// gives 2016/2/24.
const char* ShortDateFormatOf(int dateStyle) {
    switch (dateStyle) {
        case 1:
            return "d/m/yyyy";
        case 0:
            return "m/d/yyyy";
        default:
            return "yyyy/m/d";
    }
}

}  // namespace

// Fills the fields from the clock first and then reads them back into the component, so
// GetCurrentDateTime has to come before the setters. The year, month and day passed to
// BirthJulianDay are in turn read from the component after its date is set.
void TFormTavrel::FormCreate(QObject* /*Sender*/) {
    if (!OptionsFileExists()) {
        btnRestoreDefaults->setEnabled(false);
    }
    DisableClearListButtons();
    GetCurrentDateTime();

    astro::SetDateStyle(static_cast<std::uint8_t>(SelectedDateStyle()));
    DateTime->SetLocalDate(EditDate->text().toStdString());
    DateTime->SetTimeLMT(EditTime->text().toStdString());
    DateTime->SetAllEntered(true);

    // The listing commands dereference these two objects, so this step must have run before them.
    Tavrel = std::make_unique<periods::TChronocrator>();
    DateInput = std::make_unique<calendar::TDate>();
    const double timeOfDay = rtl::StrToTime(EditTime->text().toStdString());
    const double julianDay = periods::BirthJulianDay(
        *DateInput, {DateTime->GetLocalYear(), DateTime->GetLocalMonth(), DateTime->GetLocalDay()},
        timeOfDay);
    EditJD->setText(ToQString(rtl::FloatToStr(julianDay)));
}

// Changes the shared format settings, which stay changed after the call. The clock is read once,
// so date and time belong to the same moment even around midnight. Only the two fields are
// written; the component and the Julian field wait for another command.
void TFormTavrel::GetCurrentDateTime() {
    rtl::FormatSettings& settings = rtl::formatSettings();
    settings.dateSeparator = '/';
    settings.shortDateFormat = ShortDateFormatOf(SelectedDateStyle());
    const double now = clock_.Now();
    EditDate->setText(ToQString(rtl::DateToStr(now)));
    EditTime->setText(ToQString(rtl::TimeToStr(now)));
}

void TFormTavrel::EnterDateAndTime() {
    astro::SetDateStyle(static_cast<std::uint8_t>(SelectedDateStyle()));
    const std::string dateText = EditDate->text().toStdString();
    const std::string timeText = EditTime->text().toStdString();
    // Kept because the new date is already in the component by the time the time text can be
    // refused.
    const double heldMoment = DateTime->GetJulianDate();

    // Cleared first, so that a flag left by an earlier entry can't be taken for a failure of this
    // one.
    DateTime->SetDateException(false);
    DateTime->SetTimeException(false);
    DateTime->SetLocalDate(dateText);
    if (DateTime->GetDateException()) {
        throw rtl::EConvertError("'" + dateText + "' is not a valid date");
    }
    DateTime->SetTimeLMT(timeText);
    if (DateTime->GetTimeException()) {
        // Puts the former moment back, so that a refused time doesn't leave the new date half
        // entered. The throw also skips the update of the Julian field.
        DateTime->SetJulianDate(heldMoment);
        throw rtl::EConvertError("'" + timeText + "' is not a valid time");
    }
    DateTime->SetAllEntered(true);
    EditJD->setText(ToQString(rtl::FloatToStr(DateTime->GetJulianDate())));
}

void TFormTavrel::btnNowClick(QObject* /*Sender*/) {
    GetCurrentDateTime();
}

void TFormTavrel::btnShowJulianClick(QObject* /*Sender*/) {
    EnterDateAndTime();
}

void TFormTavrel::btnShowDateClick(QObject* /*Sender*/) {
    const std::string julianText = EditJD->text().toStdString();
    const double julianDay = rtl::StrToFloat(julianText);
    // Checked before the component is touched: a refused number leaves it and the date and time
    // fields as they were.
    CheckSupportedJulianDay(julianDay, julianText);
    // The style is set before the date text is read back, so that a newly chosen style is in force
    // by then.
    astro::SetDateStyle(static_cast<std::uint8_t>(SelectedDateStyle()));
    DateTime->SetJulianDate(julianDay);
    DateTime->SetAllEntered(true);
    EditDate->setText(ToQString(DateTime->GetLocalDate()));
    EditTime->setText(ToQString(DateTime->GetTimeLMT()));
}

// Reverses the button states set by a finished listing, so that "List Periods" can be used again.
// Only the shown rows are removed here.
void TFormTavrel::btnClearListClick(QObject* /*Sender*/) {
    ListBoxTavrel->clear();
    ListBoxLevel3->clear();
    DisableClearListButtons();
    btnCalculateTavrel->setEnabled(true);
}

void TFormTavrel::btnExitClick(QObject* /*Sender*/) {
    close();
    // Closing this window alone would not end the event loop while another window is open.
    QCoreApplication::quit();
}

void TFormTavrel::btnRestoreDefaultsClick(QObject* /*Sender*/) {}

void TFormTavrel::btnSaveSettingsClick(QObject* /*Sender*/) {}

}  // namespace kalvero::app
