#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "app/births/birth_window.h"
#include "app/document/birth_document.h"
#include "app/entry/start_from_choice.h"
#include "app/moment/listing_window.h"
#include "app/output/print_dialog.h"
#include "app/place/birth_chart_caster.h"
#include "app/shell/error_display.h"
#include "calendar/date_style.h"
#include "periods/period_listing.h"

class QDockWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QAction;
class QSettings;
class QActionGroup;
class QMouseEvent;
class QMenu;
class QMenuBar;
class QVBoxLayout;

namespace kalvero::rtl {
class Clock;
}
namespace kalvero::astro {
class TKestDateTime;
}
namespace kalvero::calendar {
class TDate;
}
namespace kalvero::periods {
class TChronocrator;
}
namespace kalvero::chart {
struct Chart;
struct ChartInput;
struct ChartBodies;
}  // namespace kalvero::chart

namespace kalvero::app {

class PeriodsInTime;
class PeriodListView;
class TArcDial;
class TSwitch;
class BirthPlaceGroup;
class ChartBox;
class ChartWheelWidget;
class PeriodNotesPanel;
class PlanetsTable;
class TimeLordsWidget;

// The main window: the birth panel on the left (the birth data, the date style, the place, the
// "Start from" choice, the starting-sign dial, the number of general periods, two switches and
// the commands), the moment and the general and level 3-4 lists in the centre, and the chart,
// the timeline and the time lords as docks the user can rearrange.
//
// Building the window creates the date-time component with its stored values and runs the
// creation step; showing it runs the show step. Every command handler runs through the
// window's error display: an exception that leaves a handler ends it and shows its message.
class TFormTavrel : public QMainWindow, public BirthWindow, public ListingWindow {
    Q_OBJECT

  public:
    explicit TFormTavrel(const rtl::Clock& clock, QWidget* parent = nullptr);
    // The name field's text of a birth not yet named.
    static constexpr const char* kDefaultName = "Your Name Here";
    ~TFormTavrel() override;

    // Where further parts of the window go.
    // The menus: Open and Save go above exportAction() in the File menu.
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
    QMenu* settingsMenu() const { return settingsMenu_; }
    QAction* exportAction() const { return actExport; }
    // The birth panel: a group added with leftColumn()->addWidget(group) goes below the
    // controls already there; the panel scrolls when the window is lower than it.
    QVBoxLayout* leftColumn() const { return leftColumn_; }
    // The centre: a vertical splitter holding the two lists (PanelLists), under the moment. A
    // widget added with rightArea()->addWidget(w) goes below the lists, insertWidget(0, w)
    // above them; the lists keep the extra height.
    QSplitter* rightArea() const { return rightArea_; }
    // Adds a view as a dock the user can move, float, tabify or close, listed in the View
    // menu; its object name keeps its place between runs. Docks added with the same area are
    // stacked as tabs.
    QDockWidget* AddDock(QWidget* view, const QString& objectName, const QString& title,
                         Qt::DockWidgetArea area);

    // Remembers the user's choices in these settings: restores them now, saves them when the
    // window closes. A window without settings remembers nothing.
    void RememberChoicesIn(std::unique_ptr<QSettings> settings);
    void SaveChoices();

    // Puts another error display or print dialog in place (tests record instead of showing).
    void SetErrorDisplay(std::unique_ptr<ErrorDisplay> display);
    void SetPrintDialog(std::unique_ptr<TPrintDialog> dialog);
    // Asked before the window closes (the window's close button or Exit); false keeps it open.
    void SetCloseGuard(std::function<bool()> guard) override { closeGuard_ = std::move(guard); }

    // What the window hands its parts (form_tavrel_parts.cpp, form_tavrel_birth_fields.cpp).
    QWidget& Window() override { return *this; }
    BirthDocument& Document() const override { return *document_; }
    QMenu& FileMenu() const override { return *fileMenu_; }
    QMenu& SettingsMenu() const override { return *settingsMenu_; }
    void RunCommand(const std::function<void()>& command) noexcept override;
    void WhenBirthEdited(QObject& receiver, std::function<void()> edited) override;
    QString PersonName() const override;
    store::BirthRecord ReadBirth(store::BirthRecord base) override;
    void ShowBirth(const store::BirthRecord& birth) override;
    void ShowNewBirth() override;
    void CastBirthChart() override;
    void ListPeriods() override;
    PeriodListView& GeneralList() const override { return *ListBoxTavrel; }
    PeriodListView& Level34List() const override { return *ListBoxLevel3; }
    void OpenSelectedGeneralPeriod() override;
    TPrintDialog& PrintDialog() const override { return *PrintDialog1; }

    // The last listing, and the moment, marks, timeline and reports beside the lists.
    const periods::GeneralList& LastListing() const { return document_->Listing(); }
    // The window's state, which its views show.
    BirthDocument& document() const { return *document_; }
    PeriodsInTime& periodsInTime() const { return *periodsInTime_; }

    // The date style of the Date Style buttons, which is also the component's date order.
    calendar::DateStyle SelectedDateStyle() const override;
    void SelectDateStyle(calendar::DateStyle style);

    // Window steps.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);

    // Commands.
    void btnNowClick(QObject* Sender);
    void btnShowJulianClick(QObject* Sender);
    void btnShowDateClick(QObject* Sender);
    void btnClearListClick(QObject* Sender);
    void btnExitClick(QObject* Sender);
    void btnRestoreDefaultsClick(QObject* Sender);
    void btnSaveSettingsClick(QObject* Sender);
    void btnCalculateTavrelClick(QObject* Sender);
    void ListBoxTavrelDblClick(QObject* Sender);
    void ArcDialZodiacChange(QObject* Sender);
    void ArcDialZodiacMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                              QPointF Position);
    void PrintClick(QObject* Sender);
    // The birth chart: casts it from the birth place and the listing's birth date and time,
    // shows it, and turns the dial to the chosen lot's sign (form_tavrel_chart.cpp).
    void btnCastChartClick(QObject* Sender);
    // Forgets the cast chart: the birth's date, time or place changed.
    void DropChart();
    // Puts a "Start from" choice and a starting sign back (an opened birth), casting nothing.
    void PutStartFrom(StartFrom choice);
    void TurnDialToSign(int signIndex);
    // The starting sign chosen on the dial (or by a lot), as a sign index; lblSign shows its name.
    int ChosenSign() const { return chosenSign_; }
    // The rows' sign names and date style the switches and the date style choose.
    periods::RowStyle SelectedRowStyle() const override;

    // The window's own routines.
    void GetCurrentDateTime();
    void DisableClearListButtons();
    // Snaps the dial to the sector it points into and shows that sign as the chosen one.
    void ChooseDialSign();

    // Runs a handler; an exception that leaves it goes to the error display.
    template <typename Handler>
    void RunHandler(Handler&& handler) noexcept;

    // Owned objects.
    std::unique_ptr<TPrintDialog> PrintDialog1;
    std::unique_ptr<astro::TKestDateTime> DateTime;
    std::unique_ptr<calendar::TDate> DateInput;
    std::unique_ptr<periods::TChronocrator> Tavrel;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Controls, named as in the layout; Qt parents own them. Outside the window they are found
    // by object name or accessible name.
    QFrame* PanelLists = nullptr;
    QSplitter* SplitMain = nullptr;
    PeriodListView* ListBoxTavrel = nullptr;
    PeriodListView* ListBoxLevel3 = nullptr;
    QLineEdit* EditName = nullptr;
    QLabel* lblName = nullptr;
    QPlainTextEdit* EditNotes = nullptr;  // the birth's notes, saved with it
    QLabel* lblNotes = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTime = nullptr;
    QLineEdit* EditDate = nullptr;
    QLineEdit* EditTime = nullptr;
    QLabel* lblJD = nullptr;
    QLineEdit* EditJD = nullptr;
    QPushButton* btnShowJulian = nullptr;
    QPushButton* btnShowDate = nullptr;
    QPushButton* btnNow = nullptr;
    QPushButton* btnRestoreDefaults = nullptr;
    QPushButton* btnSaveSettings = nullptr;
    QGroupBox* gbDateStyle = nullptr;
    QRadioButton* rbEuropean = nullptr;
    QRadioButton* rbAmerican = nullptr;
    QRadioButton* rbScientific = nullptr;
    QLabel* lblSignNameLength = nullptr;
    QLabel* lblLooseBond = nullptr;
    QLabel* lblNever = nullptr;
    QLabel* lblAlways = nullptr;
    QLabel* lblShort = nullptr;
    QLabel* lblLong = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* lblAries = nullptr;
    QFrame* PnlArcDial = nullptr;
    TArcDial* ArcDialZodiac = nullptr;
    QLabel* ImgCtrlAries = nullptr;
    QLabel* ImgCtrlCan = nullptr;
    QLabel* ImgCtrlLib = nullptr;
    QLabel* ImgCtrlCap = nullptr;
    QLineEdit* EditNumMajPeriods = nullptr;
    QLabel* lblPeriods = nullptr;
    QPushButton* btnCalculateTavrel = nullptr;
    QPushButton* btnClearList = nullptr;
    QPushButton* btnExit = nullptr;
    TSwitch* SwitchSignLength = nullptr;
    TSwitch* SwitchLooseBondMajor = nullptr;
    QLabel* lblSign = nullptr;
    QLabel* lblChosenSign = nullptr;   // the chosen sign's name under the dial
    QLabel* lblLevel3Title = nullptr;  // names the period the level 3-4 list shows
    QAction* actPrint = nullptr;
    QAction* actExport = nullptr;
    QAction* actQuit = nullptr;
    QAction* actCopy = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actEuropean = nullptr;
    QAction* actAmerican = nullptr;
    QAction* actScientific = nullptr;
    QAction* actLongNames = nullptr;
    QAction* actUserGuide = nullptr;
    QAction* actAbout = nullptr;
    BirthPlaceGroup* BirthPlace = nullptr;
    ChartBox* ChartPanel = nullptr;
    StartFromChoice* StartFromGroup = nullptr;
    // The cast chart's views in their docks (form_tavrel_wheel.cpp), built when a dock is first
    // shown: null until then.
    ChartWheelWidget* ChartWheel = nullptr;
    PlanetsTable* PlanetsPanel = nullptr;
    PeriodNotesPanel* NotesPanel = nullptr;
    TimeLordsWidget* TimeLordsPanel = nullptr;  // on the tab beside the planets

    void BuildLayout();
    void BuildNotes();
    void BuildBirthData();
    void BuildDateStyle();
    void BuildOptions();
    void BuildDial();
    void BuildCommands();
    void BuildLists();
    void BuildColumns();
    QWidget* BuildBirthPanel();
    void BuildDocks();
    // Puts a view in its dock, scrolling when the dock is smaller than the view.
    static void SetDockView(QDockWidget& dock, QWidget& view);
    // Shows the chart and time lords docks while a chart is cast, hides them without one.
    void ShowChartDocks(bool shown);
    // Builds the wheel, the planets, the notes and the time lords in their docks, once.
    void FillChartDocks();
    void BuildMenus();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildSettingsMenu();
    void BuildHelpMenu();
    void ConnectHandlers();
    void ShowChosenSign(int signIndex);
    void SetUpKeyboard();
    void DescribeControls();
    void ShowDatePlaceholder();
    // A date style was chosen: the date field's text follows it.
    void DateStyleChosen();
    // A press on the dial's panel, around the dial: chooses the sign in that direction.
    bool ChooseSignAroundTheDial(const QMouseEvent& press);

    // Menu commands.
    void ExportClick();
    void CopyClick();
    void SelectAllClick();
    void UserGuideClick();
    void AboutClick();
    // The list Copy and Select All act on: the focused list, else the general list.
    PeriodListView* ActiveList() const;
    void BuildChartGroups();
    // The wheel, the planets and the selected period's notes, drawn from the document.
    void BuildChartView();
    void ShowChartView();
    void ShowNotesOfSelectedRow(const PeriodListView& list,
                                const std::vector<periods::PeriodRow>& periods);
    // What the birth chart is cast for: the birth place and the date and time the fields show.
    chart::ChartInput BirthChartInput();
    // The clock the listing of `listing` is written on: the birth place's zone at its date and
    // time; nothing when the zone field cannot tell it.
    std::optional<double> BirthClockOffsetOf(const periods::GeneralListingInput& listing) const;
    void TurnDialToChosenLot(const chart::ChartInput& input, const chart::Chart& birthChart,
                             const chart::ChartBodies& bodies);
    void StartFromChanged(StartFrom choice);
    void PlacePeriodsInTime();

    // Hands the date and time fields to the component, refusing unreadable text.
    void EnterDateAndTime();
    // The birth the fields show, the date and time as the component holds them, the rest kept
    // from `base` (ReadBirth without entering the date and time). A latitude or longitude
    // field that holds no number raises its message when `strictCoordinates`, and is read as
    // not known otherwise.
    store::BirthRecord BirthOfFields(store::BirthRecord base, bool strictCoordinates) const;
    // What the listing reads from the controls.
    periods::GeneralListingInput GeneralListingInputFromControls() const;
    periods::GeneralListingInput ListingInputBornOn(const periods::BirthDate& birth) const;
    // The same as the fields stand, the date read from its text; nothing while it is unreadable.
    std::optional<periods::GeneralListingInput> FieldsAsEntered() const;
    // A field the listing reads changed: the document hears of it.
    void FieldsEdited();
    // The line above the lists that says the fields no longer give the listing shown.
    void ShowListedForLine();
    // The same moved to the birth's universal date and time, read on the birth place's zone.
    periods::GeneralListingInput UniversalListingInput(
        const periods::GeneralListingInput& input) const;
    // The general list's selected position, -1 when nothing is selected.
    int SelectedGeneralPosition() const;
    void ShowLevel34List();

    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
    QVBoxLayout* leftColumn_ = nullptr;
    // The date style the date field's text is written in.
    calendar::DateStyle shownDateStyle_ = calendar::DateStyle::American;
    QSplitter* rightArea_ = nullptr;
    // A window of its own, never shown, holding the controls that are never shown: so they stay
    // out of the window's accessibility tree (a Qt child).
    QWidget* hiddenControls_ = nullptr;
    QLabel* listedForLine_ = nullptr;
    // The central area above the lists: the moment, the status and the key to the marks.
    QVBoxLayout* centreColumn_ = nullptr;
    QDockWidget* chartDock_ = nullptr;
    QDockWidget* timeLordsDock_ = nullptr;
    QDockWidget* timelineDock_ = nullptr;
    // While a saved arrangement of the docks is put back.
    bool restoringDocks_ = false;

    std::unique_ptr<QSettings> settings_;
    const rtl::Clock& clock_;
    std::function<bool()> closeGuard_;
    std::unique_ptr<ErrorDisplay> errorDisplay_;
    // The birth, the listing and the opened period that the lists show (a Qt child).
    BirthDocument* document_ = nullptr;
    // Until the show step chooses Aries, the design text of lblSign, which names no sign and
    // so counts as Pisces.
    int chosenSign_ = 11;
    // The birth chart's ephemeris, opened on the first chart; the last "Start from" choice that
    // held (put back when casting for a newly chosen lot fails).
    std::unique_ptr<BirthChartCaster> chartCaster_;
    StartFrom lastStartFrom_ = StartFrom::Hand;
    PeriodsInTime* periodsInTime_ = nullptr;  // owned by the window as its Qt child
};

template <typename Handler>
void TFormTavrel::RunHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        errorDisplay_->ShowError(ErrorDisplayText(error.what()));
    } catch (...) {
        errorDisplay_->ShowError(ErrorDisplayText("An unexpected error occurred"));
    }
}

}  // namespace kalvero::app
