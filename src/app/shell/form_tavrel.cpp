/*
 * Builds the main window, connects its controls, filters events of the dial panel and the general
 * list, and translates between the date style and its radio buttons. Button clicks, dial signals,
 * filtered events and the show step go through RunHandler, so an exception in them ends as a shown
 * message and does not reach Qt's event loop. Edits of fields and signals of the document are
 * connected directly. The constructor's order matters, since later steps use the controls and
 * objects that earlier ones create.
 */
#include "app/shell/form_tavrel.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShowEvent>

#include "app/entry/arc_dial.h"
#include "app/entry/radio_tab_stops.h"
#include "app/entry/stored_component_values.h"
#include "app/entry/toggle_switch.h"
#include "app/listing/period_list_view.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_place_group.h"
#include "astro/kest_date_time.h"
#include "astro/module_settings.h"
#include "calendar/date.h"
#include "periods/chronocrator.h"
#include "zodiac/sign_index.h"

namespace kalvero::app {

TFormTavrel::TFormTavrel(const rtl::Clock& clock, QWidget* parent)
    : QMainWindow(parent),
      PrintDialog1(std::make_unique<QtPrintDialog>(this)),
      clock_(clock),
      errorDisplay_(std::make_unique<MessageBoxErrorDisplay>(this)) {
    document_ = new BirthDocument(this);
    BuildLayout();
    // Reads the radio buttons, so it has to follow BuildLayout.
    astro::SetDateStyle(SelectedDateStyle());
    DateTime = std::make_unique<astro::TKestDateTime>(clock_);
    ApplyStoredComponentValues(*DateTime);
    // Needs the document and the controls: it dereferences the list and the dial panel to install
    // filters.
    ConnectHandlers();
    SetUpKeyboard();
    DescribeControls();
    FormCreate(this);
    TabToCheckedRadios(*this);
}

// Defined here because the owned pointers need complete types to delete, and the header only
// declares several of them.
TFormTavrel::~TFormTavrel() = default;

// Destroys the display held before. The new one must not be null, as RunHandler calls it without a
// test.
void TFormTavrel::SetErrorDisplay(std::unique_ptr<ErrorDisplay> display) {
    errorDisplay_ = std::move(display);
}

// A guard that answers false stops the close before anything is saved. With no guard set, the
// window closes at once.
void TFormTavrel::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    SaveChoices();
    QMainWindow::closeEvent(event);
}

void TFormTavrel::SetPrintDialog(std::unique_ptr<TPrintDialog> dialog) {
    PrintDialog1 = std::move(dialog);
}

void TFormTavrel::ConnectHandlers() {
    // The button and the handler are captured by value because the connection outlives this call.
    // The inner lambda may capture by reference, as RunHandler runs it before returning.
    const auto wire = [this](QPushButton* button, void (TFormTavrel::*handler)(QObject*)) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { RunHandler([&] { (this->*handler)(button); }); });
    };
    wire(btnNow, &TFormTavrel::btnNowClick);
    wire(btnShowJulian, &TFormTavrel::btnShowJulianClick);
    wire(btnShowDate, &TFormTavrel::btnShowDateClick);
    wire(btnClearList, &TFormTavrel::btnClearListClick);
    wire(btnExit, &TFormTavrel::btnExitClick);
    wire(btnRestoreDefaults, &TFormTavrel::btnRestoreDefaultsClick);
    wire(btnSaveSettings, &TFormTavrel::btnSaveSettingsClick);
    wire(btnCalculateTavrel, &TFormTavrel::btnCalculateTavrelClick);
    // The lists are views of the document.
    connect(document_, &BirthDocument::openedChanged, this, &TFormTavrel::ShowLevel34List);
    // Either side can change whether the fields still match the listing, so a new listing and an
    // edited field both refresh the same line.
    connect(document_, &BirthDocument::listingChanged, this, &TFormTavrel::ShowListedForLine);
    connect(document_, &BirthDocument::fieldsChanged, this, &TFormTavrel::ShowListedForLine);
    for (QLineEdit* field : {EditName, EditDate, EditTime, EditNumMajPeriods}) {
        connect(field, &QLineEdit::textChanged, this, &TFormTavrel::FieldsEdited);
    }
    // The place gives the clock that a listing in universal time is read on.
    connect(BirthPlace, &BirthPlaceGroup::fieldsEdited, this, &TFormTavrel::FieldsEdited);
    // The element type is spelled out because radio buttons and switches are different classes,
    // from which no common list type could be deduced.
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{
             rbEuropean, rbAmerican, rbScientific, SwitchSignLength, SwitchLooseBondMajor}) {
        connect(choice, &QAbstractButton::toggled, this, &TFormTavrel::FieldsEdited);
    }

    connect(ArcDialZodiac, &TArcDial::valueChanged, this,
            [this] { RunHandler([this] { ArcDialZodiacChange(ArcDialZodiac); }); });
    connect(ArcDialZodiac, &TArcDial::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF position) {
                RunHandler([&] { ArcDialZodiacMouseUp(ArcDialZodiac, button, shift, position); });
            });

    connect(ArcDialZodiac, &TArcDial::sectorStepped, this,
            [this] { RunHandler([this] { ChooseDialSign(); }); });
    PnlArcDial->installEventFilter(this);

    // Mouse events reach a scrolling list at its viewport and key presses at the list itself, so
    // both are filtered.
    ListBoxTavrel->viewport()->installEventFilter(this);
    ListBoxTavrel->installEventFilter(this);

    auto* separator = new QAction(ListBoxTavrel);
    separator->setSeparator(true);
    ListBoxTavrel->addAction(separator);
    ListBoxTavrel->addAction(actPrint);
}

// Returning true consumes the event. A double click, Return or keypad Enter on the general list
// runs the same handler and goes no further, even when that handler fails. Other events take the
// base class's path.
bool TFormTavrel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PnlArcDial && event->type() == QEvent::MouseButtonPress) {
        // Stays false when the handler throws, so the press then continues to the panel.
        bool chosen = false;
        RunHandler([&] { chosen = ChooseSignAroundTheDial(*static_cast<QMouseEvent*>(event)); });
        return chosen;
    }
    if (watched == ListBoxTavrel->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        RunHandler([this] { ListBoxTavrelDblClick(ListBoxTavrel); });
        return true;
    }
    if (watched == ListBoxTavrel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunHandler([this] { ListBoxTavrelDblClick(ListBoxTavrel); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormTavrel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them keeps the user's chosen sign; a show made by the program resets the
    // dial to Aries.
    if (!event->spontaneous()) {
        RunHandler([this] { FormShow(this); });
    }
}

void TFormTavrel::FormShow(QObject* /*Sender*/) {
    ArcDialZodiac->SetValue(0.0F);
    // Called directly, so the sign is set even if the dial already stood at 0 and reports no
    // change.
    ShowChosenSign(zodiac::kAries);
}

void TFormTavrel::DisableClearListButtons() {
    btnClearList->setEnabled(false);
}

// Scientific is the answer whenever neither of the other two buttons is checked.
calendar::DateStyle TFormTavrel::SelectedDateStyle() const {
    if (rbEuropean->isChecked()) {
        return calendar::DateStyle::European;
    }
    if (rbAmerican->isChecked()) {
        return calendar::DateStyle::American;
    }
    return calendar::DateStyle::Scientific;
}

// The reverse of SelectedDateStyle. American leaves the switch and is checked at the end, as would
// a value outside the enumeration. Once the handlers are connected, a button that changes state
// here also triggers FieldsEdited.
void TFormTavrel::SelectDateStyle(calendar::DateStyle style) {
    switch (style) {
        case calendar::DateStyle::European:
            rbEuropean->setChecked(true);
            return;
        case calendar::DateStyle::Scientific:
            rbScientific->setChecked(true);
            return;
        case calendar::DateStyle::American:
            break;
    }
    rbAmerican->setChecked(true);
}

}  // namespace kalvero::app
