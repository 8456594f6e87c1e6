// The window from the keyboard and for screen readers: the Tab order, Enter in the fields,
// accessible names, tooltips and the placeholder texts, and the date field following the
// date style.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/entry/arc_dial.h"
#include "app/entry/toggle_switch.h"
#include "app/listing/period_list_view.h"
#include "app/moment/periods_in_time.h"
#include "app/place/chart_box.h"
#include "app/shell/form_tavrel.h"
#include "astro/date_text.h"
#include "calendar/date_style.h"
#include "calendar/julian_day.h"
#include "calendar/supported_range.h"

namespace kalvero::app {

namespace {

// Sets up the window for keyboard and screen-reader use, and keeps the date field readable when
// the date style changes. SetUpKeyboard chains the Tab order and connects Enter and the style
// buttons, while DescribeControls gives the controls their names, tooltips and placeholders. Both
// need the controls to exist already. A style button that is switched on leads to DateStyleChosen,
// which passes the style on to the lists and the chart box and then rewrites the date text.
// shownDateStyle_ links one change to the next: it holds the order in which the text now in the
// field is to be read.
void Describe(QWidget* control, const char* accessibleName, const char* toolTip) {
    // Null means the control gets no name of its own here; a button, for one, is then announced by
    // its visible text.
    if (accessibleName != nullptr) {
        control->setAccessibleName(QString::fromUtf8(accessibleName));
    }
    control->setToolTip(QString::fromUtf8(toolTip));
}

// The example day is 24, which cannot be a month, so the order shows at once: 24/2/2016, 2/24/2016
// or 2016/2/24.
QString DatePlaceholder(calendar::DateStyle style) {
    return QString::fromLatin1(calendar::ShortDateFormat(style)) + QStringLiteral(", as ") +
           QString::fromStdString(calendar::FormatDate(2016, 2, 24, style));
}

}  // namespace

void TFormTavrel::SetUpKeyboard() {
    const QList<QWidget*> order = {EditName,
                                   EditNotes,
                                   EditDate,
                                   EditTime,
                                   btnShowDate,
                                   EditJD,
                                   btnShowJulian,
                                   btnNow,
                                   rbEuropean,
                                   rbAmerican,
                                   rbScientific,
                                   SwitchSignLength,
                                   SwitchLooseBondMajor,
                                   EditNumMajPeriods,
                                   ArcDialZodiac,
                                   btnCalculateTavrel,
                                   btnClearList,
                                   ListBoxTavrel,
                                   ListBoxLevel3,
                                   btnExit};
    // Each call places one control directly after its predecessor, so the pairs must run from
    // first to last: 20 controls make 19 pairs. A new control belongs in the list at its place,
    // not in a separate call.
    for (qsizetype index = 1; index < order.size(); ++index) {
        setTabOrder(order[index - 1], order[index]);
    }
    // Enter in a field of the birth lists the periods, when listing is possible.
    for (QLineEdit* field : {EditName, EditDate, EditTime, EditNumMajPeriods}) {
        // EditNotes is left out because Enter starts a new line in a multi-line field.
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // While a listing is shown and the button is disabled, Enter does nothing;
            // btnClearListClick enables the button again.
            if (btnCalculateTavrel->isEnabled()) {
                btnCalculateTavrel->click();
            }
        });
    }
    // Enter in the Julian day field shows its date.
    connect(EditJD, &QLineEdit::returnPressed, btnShowDate, &QPushButton::click);
    for (QRadioButton* style : {rbEuropean, rbAmerican, rbScientific}) {
        connect(style, &QRadioButton::toggled, this, [this](bool chosen) {
            // One change of style toggles two buttons, the old one off and the new one on; only
            // the second may act, or the change would be handled twice.
            if (chosen) {
                DateStyleChosen();
            }
        });
    }
}

void TFormTavrel::DescribeControls() {
    Describe(EditName, "Name", "The name written at the top of both lists");
    Describe(EditNotes, "Notes", "Notes on the birth, saved with it and found by the search");
    Describe(EditDate, "Date",
             "The birth date, its numbers in the order of the date style, separated by /, . or "
             "- (add BC for a year before Christ)");
    Describe(EditTime, "Time", "The birth time, as 7:33:46 AM, 7:33 pm or 19:33:46");
    Describe(EditJD, "Julian Date",
             "The Julian day of the date and time: Show Julian fills it in, Show Date reads it");
    Describe(btnShowJulian, nullptr, "Write the Julian day of the date and time");
    Describe(btnShowDate, nullptr, "Write the date and time of the Julian day");
    Describe(btnNow, nullptr, "Put today's date and the current time into the fields");
    Describe(rbEuropean, nullptr, "Dates as day/month/year: 24/2/2016");
    Describe(rbAmerican, nullptr, "Dates as month/day/year: 2/24/2016");
    Describe(rbScientific, nullptr, "Dates as year/month/day: 2016/2/24");
    Describe(gbDateStyle, nullptr, "The order of the numbers in the date field and the lists");
    Describe(SwitchSignLength, "Sign Name Length",
             "Short sign names (Ar) or long ones (Aries) in the lists");
    Describe(SwitchLooseBondMajor, "Loose Bond In Major",
             "Always: the general periods jump to the opposite sign after every twelve; "
             "Never: they go round the zodiac");
    // The limit of 500 is only told to the user here; this call does not restrict what the field
    // accepts.
    Describe(EditNumMajPeriods, "Number of Major Periods",
             "How many general periods to list, a whole number up to 500");
    Describe(ArcDialZodiac, "Starting Sign",
             "The sign the periods start from: drag the pointer, click a sign, or use the "
             "arrow keys, Home for Aries, and the mouse wheel");
    Describe(PnlArcDial, "Starting Sign dial", "Click a sign's glyph to start from it");
    Describe(lblChosenSign, nullptr, "The sign the periods start from");
    Describe(btnCalculateTavrel, nullptr,
             "List the general periods and their sub-periods from the date and time (Enter)");
    Describe(btnClearList, nullptr, "Empty both lists, so that another listing can be made");
    Describe(btnExit, nullptr, "Leave the program");
    Describe(ListBoxTavrel, "General list",
             "The general periods and their sub-periods: double-click a row, or press Enter, "
             "to see its third- and fourth-level periods");
    Describe(ListBoxLevel3, "Level 3 - 4 list",
             "The third- and fourth-level periods of the opened sub-period, with times of day");
    Describe(lblLevel3Title, nullptr, "The sub-period the right list shows");
    EditTime->setPlaceholderText(QStringLiteral("h:mm:ss AM, as 7:33:46 AM"));
    // The example matches the other two placeholders: 2457442.5 is the start of 24 February 2016,
    // and the remaining 0.31512369 of a day is 27226 full seconds, or 7:33:46 AM.
    EditJD->setPlaceholderText(QStringLiteral("as 2457442.81512369"));
    // Kept apart from the fixed texts above because DateStyleChosen has to write it anew for each
    // style.
    ShowDatePlaceholder();
}

void TFormTavrel::ShowDatePlaceholder() {
    EditDate->setPlaceholderText(DatePlaceholder(SelectedDateStyle()));
}

void TFormTavrel::DateStyleChosen() {
    // Every date beside the lists and in the chart box is written in the date style chosen.
    RunHandler([this] { periodsInTime_->DateStyleChosen(); });
    ChartPanel->SetDateStyle(SelectedDateStyle());
    const calendar::DateStyle chosen = SelectedDateStyle();
    // The former style is taken out in the same step that stores the new one, since the text in
    // the field is still written in the former order.
    const calendar::DateStyle before = std::exchange(shownDateStyle_, chosen);
    ShowDatePlaceholder();
    if (before == chosen) {
        return;
    }
    // A readable date is written again in the new order, so the date itself stays the same.
    const auto fields = astro::date_text::ReadDateText(EditDate->text().toStdString(), before);
    // A half-typed text, an unsupported year or a day such as 31/2/2016 stays exactly as typed,
    // for the user to correct; EnterDateAndTime checks it when it is used.
    if (!fields || !calendar::IsSupportedYear(fields->year) ||
        !calendar::DateExists(fields->year, fields->month, fields->day)) {
        return;
    }
    const std::string rewritten =
        calendar::FormatDate(fields->year, fields->month, fields->day, chosen);
    // The new text replaces the old one only if it reads back as the same year, month and day, so
    // a date that would not survive the rewriting keeps its former text.
    const auto readBack = astro::date_text::ReadDateText(rewritten, chosen);
    if (readBack && readBack->year == fields->year && readBack->month == fields->month &&
        readBack->day == fields->day) {
        // setText does not emit textEdited, so the chart is kept: the birth moment is the same,
        // only its spelling differs.
        EditDate->setText(QString::fromStdString(rewritten));
    }
}

}  // namespace kalvero::app
