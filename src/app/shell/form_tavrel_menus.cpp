// The menu bar, built here from the actions the window's parts publish: File, Edit, View
// (with the docks), Settings and Help, and what their own commands do.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>

#include "app/entry/toggle_switch.h"
#include "app/listing/list_actions.h"
#include "app/listing/list_text.h"
#include "app/listing/period_list_view.h"
#include "app/listing/period_rows_model.h"
#include "app/moment/periods_in_time.h"
#include "app/output/file_write_error.h"
#include "app/shell/form_tavrel.h"
#include "app/shell/help_texts.h"
#include "reports/empty_report.h"

namespace kalvero::app {

namespace {

// An action whose shortcut is shown in the menu but taken by the focused control itself (the
// lists and the edit fields have their own Copy and Select All keys).
QString WithShownShortcut(const char* text, QKeySequence::StandardKey key) {
    // In Qt menu text a tab starts the shortcut column, so what follows it is display only and
    // binds no key. With Ctrl+C as the platform's copy key, "&Copy" becomes "&Copy", a tab, then
    // "Ctrl+C". A standard key without a binding on the platform leaves nothing after the tab.
    return QString::fromUtf8(text) + QLatin1Char('\t') +
           QKeySequence(key).toString(QKeySequence::NativeText);
}

// The parent owns the action, and the object name lets findChild reach it. When the parent is a
// QActionGroup, as in BuildViewMenu, the QAction constructor also enrols the action in that group.
QAction* MakeAction(QObject* parent, const char* name, const QString& text) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// Each step appends its menu to menuBar_, so the order of these calls is the order of the menus on
// the bar.
void TFormTavrel::BuildMenus() {
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildSettingsMenu();
    BuildHelpMenu();
}

// The settings of the technique; the births session adds Rules… (births/rule_sets_session).
void TFormTavrel::BuildSettingsMenu() {
    settingsMenu_ = menuBar_->addMenu(QStringLiteral("&Settings"));
    settingsMenu_->setObjectName(QStringLiteral("SettingsMenu"));
}

// Dereferences periodsInTime_ for its actions and its submenu, so PlacePeriodsInTime must have
// created that object first.
void TFormTavrel::BuildFileMenu() {
    fileMenu_ = menuBar_->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    actExport = MakeAction(this, "actExport", QStringLiteral("&Export\u2026"));
    actExport->setToolTip(QStringLiteral("Save the rows of both lists to a text file"));
    // ExportClick reports an empty listing by throwing, and Qt does not support exceptions that
    // leave a slot, so the command runs inside RunHandler instead of being connected directly.
    connect(actExport, &QAction::triggered, this,
            [this] { RunHandler([this] { ExportClick(); }); });
    actPrint = MakeAction(this, "actPrint", QStringLiteral("Print\u2026"));
    actPrint->setShortcut(QKeySequence::Print);
    actPrint->setShortcutContext(Qt::WindowShortcut);
    connect(actPrint, &QAction::triggered, this,
            [this] { RunHandler([this] { PrintClick(actPrint); }); });
    actQuit = MakeAction(this, "actQuit", QStringLiteral("&Quit"));
    actQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    actQuit->setShortcutContext(Qt::WindowShortcut);
    // On macOS this role moves the entry to the application menu; elsewhere it stays at the end of
    // File.
    actQuit->setMenuRole(QAction::QuitRole);
    connect(actQuit, &QAction::triggered, this,
            [this] { RunHandler([this] { btnExitClick(actQuit); }); });
    // The reports the periods in time publish go beside the text export and the print.
    fileMenu_->addAction(actExport);
    fileMenu_->addAction(periodsInTime_->exportPdfAction());
    fileMenu_->addMenu(periodsInTime_->exportListingMenu());
    fileMenu_->addSeparator();
    fileMenu_->addAction(actPrint);
    fileMenu_->addAction(periodsInTime_->printLevel34Action());
    fileMenu_->addAction(periodsInTime_->saveTimelineAction());
    fileMenu_->addSeparator();
    fileMenu_->addAction(actQuit);
    // The window owns the shortcuts, so they work whichever control has the focus.
    addAction(actPrint);
    addAction(actQuit);
}

void TFormTavrel::BuildEditMenu() {
    editMenu_ = menuBar_->addMenu(QStringLiteral("&Edit"));
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    actCopy = MakeAction(this, "actCopy", WithShownShortcut("&Copy", QKeySequence::Copy));
    connect(actCopy, &QAction::triggered, this, [this] { RunHandler([this] { CopyClick(); }); });
    actSelectAll =
        MakeAction(this, "actSelectAll", WithShownShortcut("Select &All", QKeySequence::SelectAll));
    connect(actSelectAll, &QAction::triggered, this,
            [this] { RunHandler([this] { SelectAllClick(); }); });
    editMenu_->addAction(actCopy);
    editMenu_->addAction(actSelectAll);
}

void TFormTavrel::BuildViewMenu() {
    viewMenu_ = menuBar_->addMenu(QStringLiteral("&View"));
    viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
    QMenu* dateStyle = viewMenu_->addMenu(QStringLiteral("&Date Style"));
    // The group is exclusive by default, so checking one date style unchecks the one checked
    // before.
    auto* styles = new QActionGroup(this);
    // The radio button holds the choice and the menu entry mirrors it. The entry copies the
    // button's state once, because toggled reports only later changes, and then follows that
    // signal. Choosing an entry clicks the button, so whatever listens to the button runs just as
    // if the user had pressed it. The way back cannot loop: setChecked on an action does not emit
    // triggered.
    const auto styleAction = [&](const char* name, const char* text, QRadioButton* radio) {
        QAction* action = MakeAction(styles, name, QString::fromUtf8(text));
        action->setCheckable(true);
        action->setChecked(radio->isChecked());
        connect(action, &QAction::triggered, radio, [radio] { radio->click(); });
        connect(radio, &QRadioButton::toggled, action, &QAction::setChecked);
        dateStyle->addAction(action);
        return action;
    };
    actEuropean = styleAction("actEuropean", "&European (day/month/year)", rbEuropean);
    actAmerican = styleAction("actAmerican", "&American (month/day/year)", rbAmerican);
    actScientific = styleAction("actScientific", "&Scientific (year/month/day)", rbScientific);

    actLongNames = MakeAction(this, "actLongNames", QStringLiteral("&Long Sign Names"));
    actLongNames->setCheckable(true);
    actLongNames->setChecked(SwitchSignLength->isChecked());
    // triggered carries the entry's new state to the switch, and toggled carries the switch's
    // changes back, including those RememberChoicesIn makes when it restores the saved choice. The
    // exchange stops there, since setting an action to the state it already has emits nothing.
    connect(actLongNames, &QAction::triggered, SwitchSignLength, &TSwitch::setChecked);
    connect(SwitchSignLength, &TSwitch::toggled, actLongNames, &QAction::setChecked);
    viewMenu_->addAction(actLongNames);
}

void TFormTavrel::BuildHelpMenu() {
    helpMenu_ = menuBar_->addMenu(QStringLiteral("&Help"));
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
    actUserGuide = MakeAction(this, "actUserGuide", QStringLiteral("Kalvero &User's Guide"));
    actUserGuide->setShortcut(QKeySequence::HelpContents);
    actUserGuide->setShortcutContext(Qt::WindowShortcut);
    connect(actUserGuide, &QAction::triggered, this,
            [this] { RunHandler([this] { UserGuideClick(); }); });
    actAbout = MakeAction(this, "actAbout", QStringLiteral("&About Kalvero"));
    actAbout->setMenuRole(QAction::AboutRole);
    connect(actAbout, &QAction::triggered, this, [this] { RunHandler([this] { AboutClick(); }); });
    helpMenu_->addAction(actUserGuide);
    helpMenu_->addAction(actAbout);
    addAction(actUserGuide);
}

// The general list is the fallback: it is returned when it has the focus and also when neither
// list has, so callers get a list wherever the focus is.
PeriodListView* TFormTavrel::ActiveList() const {
    if (ListBoxLevel3->hasFocus()) {
        return ListBoxLevel3;
    }
    return ListBoxTavrel;
}

void TFormTavrel::CopyClick() {
    // focusWidget is null when no control has the focus; qobject_cast passes the null on, and the
    // command then goes to the list.
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        edit->copy();
        return;
    }
    CopySelectedRows(*ActiveList());
}

void TFormTavrel::SelectAllClick() {
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        edit->selectAll();
        return;
    }
    ActiveList()->selectAll();
}

void TFormTavrel::ExportClick() {
    // Checked before the file dialog, so the user is not asked for a name when there is nothing to
    // write.
    if (document_->Listing().rows.empty()) {
        throw reports::EEmptyReport(reports::kNothingListed);
    }
    const QString path = periodsInTime_->AskForFile(
        QStringLiteral("Export the Lists"), QStringLiteral("Text files (*.txt)"),
        QStringLiteral("lists"), QStringLiteral(".txt"));
    // An empty path means no file was chosen, and the command ends without writing or reporting an
    // error.
    if (path.isEmpty()) {
        return;
    }
    // The birth data, then both lists with their marks, each followed by an empty line.
    QStringList rows;
    for (const std::string& line : ListBoxTavrel->periodRows().Header()) {
        rows.append(QString::fromStdString(line));
    }
    // Without header lines the separator is left out too, so the file does not open with a blank
    // line.
    if (!rows.isEmpty()) {
        rows.append(QString());
    }
    for (const PeriodListView* list : {ListBoxTavrel, ListBoxLevel3}) {
        for (const std::string& row : MarkedRows(list->periodRows())) {
            rows.append(QString::fromStdString(row));
        }
        // Added even for a list without rows. The join puts line breaks only between entries:
        // header H and lists A and B give H, "", A, "", B, "", written as "H\n\nA\n\nB\n", so the
        // last empty entry supplies the file's closing line break.
        rows.append(QString());
    }
    WriteWholeFile(path, rows.join(QLatin1Char('\n')).toUtf8());
}

void TFormTavrel::UserGuideClick() {
    ShowUserGuide(this);
}

void TFormTavrel::AboutClick() {
    QMessageBox::about(this, QStringLiteral("About Kalvero"), AboutText());
}

}  // namespace kalvero::app
