// Saved births in the window: save, reopen, delete, the title mark, the question before
// closing, a damaged births file and the lazy opening, offscreen on a births file in a
// temporary folder. Settings and standard paths point into that folder too.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "app/births/birth_session.h"
#include "app/births/births_dialog.h"
#include "app/births/rule_sets_session.h"
#include "app/entry/arc_dial.h"
#include "app/entry/start_from_choice.h"
#include "app/entry/toggle_switch.h"
#include "app/listing/periods_info.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/output/report_pdf.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "app/rules/rules_dialog.h"
#include "app/shell/settings_file.h"
#include "chart/chart.h"
#include "chart/chart_lots.h"
#include "chart/zodiac_position.h"
#include "pdf_text.h"
#include "periods/period_listing.h"
#include "periods/rule_choices.h"
#include "queens_chart.h"
#include "store/birth_store.h"
#include "store/utc_clock.h"
#include "window_fixture.h"
#include "zodiac/sign_names.h"

namespace kalvero::app::testing {
namespace {

// Answers the questions as a test says, and remembers what was asked.
class ScriptedQuestions final : public BirthQuestions {
  public:
    // The answers start at the choice that changes nothing, except that a delete is confirmed
    // unless a test says otherwise. Each is read at the moment of the call, so a test must set it
    // before the click or key that leads to the question.
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    bool deleteAnswer = true;
    QString fileAnswer;
    ConflictAnswer conflictAnswer = ConflictAnswer::Cancel;
    // One entry for each question: a word for its kind and the names it was given, such as "save
    // Queens 1946". The tests compare the whole list, so an extra question, a missing one or a
    // wrong name fails them. The list keeps growing until a test clears it.
    QStringList asked;

    SaveAnswer AskToSaveChanges(const QString& name) override {
        asked.append(QStringLiteral("save ") + name);
        return saveAnswer;
    }
    bool ConfirmDelete(const QString& name) override {
        asked.append(QStringLiteral("delete ") + name);
        return deleteAnswer;
    }
    QString ChooseStoreFile(const QString&) override {
        asked.append(QStringLiteral("file"));
        return fileAnswer;
    }
    // The message goes into lastMessage and not into the log. A test can then compare the log
    // exactly and look for just a few words in the longer message.
    ConflictAnswer AskAboutConflict(const QString& name, const QString& message) override {
        asked.append(QStringLiteral("conflict ") + name);
        lastMessage = message;
        return conflictAnswer;
    }
    // Both names are logged in the order opened, typed: "replace Ada Lovelace with Grace Hopper".
    // If the session passed them the wrong way round, the comparison of the log would fail.
    ReplaceAnswer AskReplaceOrNew(const QString& opened, const QString& typed) override {
        asked.append(QStringLiteral("replace ") + opened + QStringLiteral(" with ") + typed);
        return replaceAnswer;
    }
    QString lastMessage;
    ReplaceAnswer replaceAnswer = ReplaceAnswer::Cancel;
};

// A window with its births session on a given births file.
struct BirthsWindow {
    // Sets up the session as a test needs it before it is used: scripted questions in place of
    // dialogs that would wait for a user, and the births file of the test. Building two of these
    // on one path, one after the other, stands for closing the program and starting it again.
    explicit BirthsWindow(const QString& path) {
        session = new TBirthSession(window.form(), clock);
        auto scripted = std::make_unique<ScriptedQuestions>();
        // The plain pointer is taken before the move, because the move leaves the unique_ptr
        // empty. The session then owns the questions, and `questions` is just the tests' way to
        // set answers and read the log, valid for as long as the session keeps that object.
        questions = scripted.get();
        session->SetQuestions(std::move(scripted));
        session->SetStorePath(path.toStdString());
    }

    OpenWindow window;
    store::ManualUtcClock clock{1767323045006, 1000};
    TBirthSession* session = nullptr;
    ScriptedQuestions* questions = nullptr;
};

// Sets the dial from code and then delivers the release of the mouse button in two ways, by
// calling the form's own handler and by emitting the dial's signal, so that what follows a turn by
// hand runs as well. The degrees are zodiac longitude, 30 to a sign: 120 / 30 = 4, the sign index
// of Leo.
void TurnDialTo(TFormTavrel& form, double degrees) {
    form.findChild<kalvero::app::TArcDial*>(QStringLiteral("ArcDialZodiac"))
        ->SetValue(static_cast<float>(degrees));
    form.ArcDialZodiacMouseUp(
        form.findChild<kalvero::app::TArcDial*>(QStringLiteral("ArcDialZodiac")), Qt::LeftButton,
        {}, {});
    emit form.findChild<kalvero::app::TArcDial*>(QStringLiteral("ArcDialZodiac"))
        ->mouseReleased(Qt::LeftButton, {}, {});
}

// Saves a new birth under each name in turn; false when one is not saved.
bool SaveEachAsNew(BirthsWindow& birth, const QStringList& names) {
    // SaveAs and not Save: after the first round a birth is open, and Save with a different name
    // typed would ask whether to replace it. The loop stops at the first failure, so births saved
    // before it stay in the file.
    for (const QString& name : names) {
        TypeInto(birth.window.form().findChild<QLineEdit*>(QStringLiteral("EditName")), name);
        if (!birth.session->SaveAs()) {
            return false;
        }
    }
    return true;
}

// The dialog of Settings \u25b8 Rules\u2026, opened from the menu.
TRulesDialog* OpenRulesDialog(TFormTavrel& form) {
    auto* settings = form.findChild<QMenu*>(QStringLiteral("SettingsMenu"));
    if (settings == nullptr) {
        return nullptr;
    }
    // The action is found by its object name, so the wording and the place of the menu entry may
    // change without breaking the tests. The dialog is looked up after the trigger. The result is
    // null when there is no settings menu or no such dialog.
    for (QAction* action : settings->actions()) {
        if (action->objectName() == QStringLiteral("actRules")) {
            action->trigger();
        }
    }
    return form.findChild<TRulesDialog*>(QStringLiteral("RulesDialog"));
}

// Finds a radio button by the name built from a rule's key and a choice's token: "year" and
// "365.25-30" give "rbRule_year_365.25-30". It returns null when no button has that name, and most
// callers click the result at once, so a renamed key or token must be changed in the tests too.
QRadioButton* RuleChoice(TRulesDialog& dialog, std::string_view key, std::string_view token) {
    return dialog.findChild<QRadioButton*>(
        QStringLiteral("rbRule_%1_%2").arg(QLatin1String(key), QLatin1String(token)));
}

// The button box is found by its type alone, without an object name. A second QDialogButtonBox in
// the dialog would make it uncertain which one is clicked.
void ClickOk(TRulesDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Saves the dialog's choices as a set of that name.
void SaveRuleSet(TRulesDialog& dialog, const QString& name) {
    // Saving a set and putting it in force are separate steps. This click writes the set to the
    // births file while the dialog stays open; the document takes the rules over when OK is
    // clicked, so a test that needs them in force calls ClickOk afterwards.
    TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("editRuleSetName")), name);
    dialog.findChild<QPushButton*>(QStringLiteral("btnSaveRuleSet"))->click();
}

// Chooses the 365.25-day year in the rules dialog, saves the choices as "Calendar years" and
// closes the dialog with OK.
void ChooseCalendarYearsSet(TFormTavrel& form) {
    // The order matters: the choice is made first because the save takes the dialog's choices as
    // they stand, and OK comes last so that the document receives rules that already bear the name
    // "Calendar years". OK without the save would leave the name "default (changed)".
    TRulesDialog* dialog = OpenRulesDialog(form);
    RuleChoice(*dialog, "year", "365.25-30")->click();
    SaveRuleSet(*dialog, QStringLiteral("Calendar years"));
    ClickOk(*dialog);
}

// The rules of the 365.25-day year, all else as by default.
periods::PeriodRules CalendarYearRules() {
    // This must name the same choice as the token "365.25-30" clicked in ChooseCalendarYearsSet.
    // The tests compare the document's rules and the listed rows with what follows from this
    // value.
    periods::PeriodRules rules;
    rules.year = periods::YearRule::Days365Capricorn30;
    return rules;
}

// Ada's listing as the core writes it under the rules, from the texts EnterAda types.
periods::GeneralList AdaListing(const periods::PeriodRules& rules) {
    // Each value here mirrors a text or a switch set by EnterAda: Leo from the dial at 120
    // degrees, five general periods, long sign names and American dates. The two must be changed
    // together, or the comparisons of the window's rows with the core's rows fail for a reason
    // that has nothing to do with the window.
    periods::GeneralListingInput input;
    input.name = "Ada Lovelace";
    input.startSignName = "Leo";
    input.birth = {1815, 12, 10};
    input.timeText = "1:30:00 PM";
    input.numberText = "5";
    input.style = {true, calendar::DateStyle::American};
    input.rules = rules;
    periods::GeneralList list;
    periods::ListGeneralPeriods(input, list);
    return list;
}

QStringList Texts(const std::vector<std::string>& rows) {
    QStringList texts;
    for (const std::string& row : rows) {
        texts.append(QString::fromStdString(row));
    }
    return texts;
}

// Types Ada's birth into the window.
void EnterAda(TFormTavrel& form) {
    // Expects the American date style to be in force: "12/10/1815" is 10 December there and would
    // be 12 October in the European style. It leaves the birth place and the notes as they are, so
    // a test that types Ada over another birth has to empty the place itself.
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditName")),
             QStringLiteral("Ada Lovelace"));
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditDate")), QStringLiteral("12/10/1815"));
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditTime")), QStringLiteral("1:30:00 PM"));
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditNumMajPeriods")), QStringLiteral("5"));
    form.findChild<kalvero::app::TSwitch*>(QStringLiteral("SwitchSignLength"))->setChecked(true);
    // The turn does more than choose the sign: it also counts as choosing it by hand, so a Start
    // from choice made earlier no longer holds. fortunesSignFollowsTheOpenedBirth relies on this
    // when it types Ada over a birth released from Fortune.
    TurnDialTo(form, 120.0);  // Leo
}

// Types a birth in Queens, New York, on 14 June 1946 at 10:54 AM (daylight saving time). The
// command line's chart of that birth has Fortune at 328.2 degrees (Aquarius) and Spirit at
// 331.6 degrees (Pisces).
void EnterQueens(OpenWindow& window) {
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Queens 1946"));
    TypeQueensBirth(window);
    // Named after the coordinates are typed: a name put before them would be marked edited.
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")
        ->SetPlaceName(QStringLiteral("Queens, New York, United States"));
}

}  // namespace

// QtTest runs the private slots as tests: initTestCase() once at the start, and init() before each
// test and before each row of a test with data. A slot whose name ends in _data fills the table
// for the test of the same name without that ending. The tests share the temporary folder and the
// settings, and init() renews what one could leave behind for the next.
class BirthsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void aBirthIsSavedReopenedAndDeleted();
    void theTitleNamesThePersonAndMarksUnsavedChanges();
    void theNotesAreSavedAndComeBack();
    void newBirthAsksThenStartsFromTheDefaultBirth_data();
    void newBirthAsksThenStartsFromTheDefaultBirth();
    void saveAsKeepsTheOpenedBirthAndAddsANewOne();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void aDamagedFileIsReportedAndSavingWaitsForAnotherFile();
    void aSaveOverAChangeMadeElsewhereAsks_data();
    void aSaveOverAChangeMadeElsewhereAsks();
    void theBirthsCommandsAreInTheFileMenu();
    void oneSettingsFileHoldsTheChoicesAndTheBirths();
    void returnInTheDialogOpensTheHighlightedBirthAfterADelete();
    void aDoubleClickOnASavedBirthOpensIt();
    void saveAsNewHasItsKeyOnEveryPlatform();
    void theFileIsOpenedOnlyOnFirstUse();
    void theLastOpenedBirthReopensAtStart();
    void theUnsavedChangesAnswersHaveAltKeys();
    void savingAnotherNameOverAnOpenedBirthAsks_data();
    void savingAnotherNameOverAnOpenedBirthAsks();
    void aRestartWithRememberedChoicesAsksNothing_data();
    void aRestartWithRememberedChoicesAsksNothing();
    void theDialogSearchesAsYouTypeAndSorts();
    void theDialogWritesDatesInTheDateStyle();
    void thePlaceAndStartFromComeBack_data();
    void thePlaceAndStartFromComeBack();
    void aBirthSavedFromAnotherLotReopensWithIt();
    void editingThePlaceOrStartFromMarksTheTitle_data();
    void editingThePlaceOrStartFromMarksTheTitle();
    void anUnreadableLatitudeSavesNothing();
    void fortunesSignFollowsTheOpenedBirth();
    void theRulesDialogListsEveryRuleChoiceAndSource();
    void anotherYearRuleListsWhatTheCoreListsUnderIt();
    void ruleSetsAreSavedAndDeletedInTheBirthsFile();
    void theDefaultSetCannotBeChangedOrRemoved();
    void aBirthSavedWithARuleSetReopensWithIt();
    void universalTimeListsFromTheBirthsUniversalMoment();
    void thePeaksFollowTheRulesOfCountingAndGrading();

  private:
    QString File(const QString& name) const { return folder_.filePath(name); }
    // QTemporaryDir removes the folder with its contents when the test object is destroyed, so
    // births files, settings and PDFs need no cleaning up in the single tests.
    QTemporaryDir folder_;
    // The births file of the running test. init() sets the path without creating the file, and the
    // absence of the file is itself checked by some tests.
    QString path_;
};

void BirthsWindowTest::initTestCase() {
    QVERIFY(folder_.isValid());
    // The variables must point into the folder before the first window or settings object is made.
    // Set later, a path worked out earlier could still lead to the settings of the person who runs
    // the tests.
    qputenv("HOME", folder_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", File(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", File(QStringLiteral("data")).toUtf8());
    // The shell that starts the tests may have this variable set. It is removed so that its value
    // cannot reach the code under test.
    qunsetenv("KALVERO_DB");
    QStandardPaths::setTestModeEnabled(true);
    // QSettings made without arguments builds its file name from the application's name. A name of
    // its own keeps the file that oneSettingsFileHoldsTheChoicesAndTheBirths writes and sees
    // removed apart from that of any other program.
    QCoreApplication::setApplicationName(QStringLiteral("kalvero-births-window-test"));
}

// Gives each run a births file of its own. The counter is static and raised before use, so the
// first run gets births-1.sqlite, the next births-2.sqlite, and each data row gets a new number
// too. No row can therefore find the births of an earlier one.
void BirthsWindowTest::init() {
    static int round = 0;
    path_ = File(QStringLiteral("births-%1.sqlite").arg(++round));
    // The settings are one file shared by all the tests. Without the clearing, the last opened
    // birth, the date style or a switched-off reopening left by one test would change how the next
    // one starts.
    KalveroSettings()->clear();
}

// Follows one birth through three stages, each in its own scope: a window saves it, a separate
// store reads the file, and a second window opens and deletes it. Only the id passes from stage to
// stage, so whatever the second window shows must have come from the file.
void BirthsWindowTest::aBirthIsSavedReopenedAndDeleted() {
    std::int64_t id = 0;
    {
        BirthsWindow first(path_);
        EnterAda(first.window.form());
        // The save goes through the keyboard and not through a call of Save(), so the shortcut and
        // its action are covered along with the session.
        QTest::keySequence(&first.window.form(), QKeySequence::Save);
        QVERIFY2(first.window.errors().isEmpty(), qPrintable(first.window.errors().join('\n')));
        id = first.session->OpenedId();
        QVERIFY(id > 0);
        QVERIFY(!first.session->IsModified());
    }
    {
        // The first window is gone by now, and this store opens the file by itself, so the checks
        // see what was written and not what the session still holds in memory. Read-only mode
        // keeps the check from changing the file that the next stage opens.
        const store::ManualUtcClock clock(0);
        const store::BirthStore births(path_.toStdString(), clock, store::OpenMode::ReadOnly);
        const store::BirthRecord saved = births.Get(id);
        QCOMPARE(saved.name, std::string("Ada Lovelace"));
        QCOMPARE(saved.year, 1815);
        QCOMPARE(saved.month, 12);
        QCOMPARE(saved.day, 10);
        // The store keeps the time on the 24-hour clock with seconds, whatever the user typed:
        // "1:30:00 PM" becomes "13:30:00". Further down, the window shows it again in the form it
        // had when typed.
        QCOMPARE(saved.time, std::string("13:30:00"));
        QCOMPARE(saved.sign, std::string("Leo"));
        QCOMPARE(saved.generalPeriods, 5);
        QVERIFY(saved.longSignNames);
    }

    BirthsWindow second(path_);
    TFormTavrel& form = second.window.form();
    QTest::keySequence(&form, QKeySequence::Open);
    TBirthsDialog* dialog = second.session->Dialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->ListBirths->model()->rowCount(), 1);
    // No row is chosen first, so the dialog itself must have made the sole birth its current one.
    // The button closes the dialog as well as opening the birth.
    Click(dialog->btnOpen);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditName"))->text(),
             QStringLiteral("Ada Lovelace"));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditDate"))->text(),
             QStringLiteral("12/10/1815"));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditTime"))->text(),
             QStringLiteral("1:30:00 PM"));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditNumMajPeriods"))->text(),
             QStringLiteral("5"));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSign"))->text(), QStringLiteral("Leo"));
    QVERIFY(
        form.findChild<kalvero::app::TSwitch*>(QStringLiteral("SwitchSignLength"))->isChecked());
    // The test clicks no button to calculate: opening a birth lists its periods at once. Row 1
    // bears the name and row 3 is the first period, which is why a count above 3 serves elsewhere
    // as the sign of a filled list.
    QCOMPARE(
        RowText(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel")), 1),
        QStringLiteral("Ada Lovelace"));
    QCOMPARE(
        RowText(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel")), 3),
        QStringLiteral("Leo major and sub begin 12/10/1815"));
    // Opening fills the same fields that a user types into. Those changes must not count as edits,
    // or closing a birth that was merely looked at would ask whether to save it.
    QVERIFY(!second.session->IsModified());

    QTest::keySequence(&form, QKeySequence::Open);
    // The refusal comes first and must leave the row in place; the same button with a yes then
    // removes it. The log has to show the question twice, which proves that the delete did not go
    // ahead unasked in either case.
    second.questions->deleteAnswer = false;
    Click(dialog->btnDelete);
    QCOMPARE(dialog->ListBirths->model()->rowCount(), 1);
    second.questions->deleteAnswer = true;
    Click(dialog->btnDelete);
    QCOMPARE(second.questions->asked, QStringList({QStringLiteral("delete Ada Lovelace"),
                                                   QStringLiteral("delete Ada Lovelace")}));
    QCOMPARE(dialog->ListBirths->model()->rowCount(), 0);
    // An id of 0 means that no saved birth is open. Deleting the opened birth must bring the
    // session back to this, since a later save would otherwise aim at a record that is no longer
    // there, and the title loses the name for the same reason.
    QCOMPARE(second.session->OpenedId(), std::int64_t{0});
    QCOMPARE(second.session->Store()->Count(), std::int64_t{0});
    QCOMPARE(form.windowTitle(), QStringLiteral("Kalvero 2.0.0.2"));
    QVERIFY(second.window.errors().isEmpty());
}

void BirthsWindowTest::theTitleNamesThePersonAndMarksUnsavedChanges() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Kalvero 2.0.0.2"));
    EnterAda(form);
    QVERIFY(form.isWindowModified());
    // "[*]" is Qt's placeholder for the mark of unsaved changes, and windowTitle() returns it as
    // written whether or not the mark is shown. The title is therefore compared for its words, and
    // isWindowModified() tells whether the mark is on. Before the first save the title says "New
    // birth" although a name has been typed.
    QCOMPARE(form.windowTitle(), QStringLiteral("New birth[*] \u2014 Kalvero 2.0.0.2"));
    QVERIFY(birth.session->Save());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ada Lovelace[*] \u2014 Kalvero 2.0.0.2"));
    QVERIFY(!form.isWindowModified());
    // The time is typed without seconds this time. The save still writes the full form,
    // "14:00:00", which the last line of the test reads back from the store.
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditTime")), QStringLiteral("2:00 PM"));
    QVERIFY(form.isWindowModified());
    QVERIFY(birth.session->Save());
    QVERIFY(!form.isWindowModified());
    QCOMPARE(birth.session->Store()->Get(birth.session->OpenedId()).time, std::string("14:00:00"));
}

// The notes typed in the window are saved with the birth, mark it changed and come back when it
// is opened again; the search of the Births dialog finds them.
void BirthsWindowTest::theNotesAreSavedAndComeBack() {
    // The line break stands for the Return key pressed between the two sentences below. Return
    // must go into the text, and not trigger a button or leave the field.
    const QString notes = QStringLiteral("Rectified from the accession.\nAsk about 1843.");
    std::int64_t id = 0;
    {
        BirthsWindow first(path_);
        TFormTavrel& form = first.window.form();
        QCOMPARE(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->accessibleName(),
                 QStringLiteral("Notes"));
        EnterAda(form);
        QVERIFY(first.session->Save());
        QVERIFY(!form.isWindowModified());
        // The birth has just been saved, so the mark that appears after the first sentence can
        // come from the notes alone. This is why it is checked before the second line is typed.
        form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->setFocus();
        QTest::keyClicks(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes")),
                         QStringLiteral("Rectified from the accession."));
        QVERIFY(form.isWindowModified());
        QTest::keyClick(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes")),
                        Qt::Key_Return);
        QTest::keyClicks(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes")),
                         QStringLiteral("Ask about 1843."));
        QTest::keySequence(&form, QKeySequence::Save);
        QVERIFY2(first.window.errors().isEmpty(), qPrintable(first.window.errors().join('\n')));
        QVERIFY(!form.isWindowModified());
        id = first.session->OpenedId();
        QCOMPARE(QString::fromStdString(first.session->Store()->Get(id).notes), notes);
    }
    BirthsWindow second(path_);
    TFormTavrel& form = second.window.form();
    // A new window starts with empty notes, so the text found after OpenBirth further down must
    // have come from the file.
    QVERIFY(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->toPlainText().isEmpty());
    second.session->ShowBirths();
    TBirthsDialog* dialog = second.session->Dialog();
    // The word stands in the notes and not in Ada's name, so the row is found only if the search
    // reads the notes. The dialog is then hidden and the birth opened by its id, which tests the
    // loading apart from the dialog's own button.
    TypeInto(dialog->EditSearch, QStringLiteral("accession"));
    QCOMPARE(dialog->ListBirths->model()->rowCount(), 1);
    dialog->hide();
    second.session->OpenBirth(id);
    QCOMPARE(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->toPlainText(), notes);
    QVERIFY(!second.session->IsModified());
    // Tab leaves the notes for the date rather than typing a tab into them.
    form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->setFocus();
    QTest::keyClick(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes")), Qt::Key_Tab);
    QCOMPARE(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->toPlainText(), notes);
    QVERIFY(!form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->hasFocus());
}

void BirthsWindowTest::newBirthAsksThenStartsFromTheDefaultBirth_data() {
    // The answers travel as int and are cast back in the test. `timeInFile` tells the three cases
    // apart in the store: the birth is saved at 10:54 and then edited to 11:00, so "11:00:00"
    // appears in the file if the answer was to save, and "10:54:00" stays in the other two cases.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<QString>("timeInFile");
    QTest::newRow("save, then new") << int(SaveAnswer::Save) << true << "11:00:00";
    QTest::newRow("discard, then new") << int(SaveAnswer::Discard) << true << "10:54:00";
    QTest::newRow("cancel keeps the birth") << int(SaveAnswer::Cancel) << false << "10:54:00";
}

// Ctrl+N asks about the unsaved changes, then empties the birth, the lists and the chart; the
// rules in force stay.
void BirthsWindowTest::newBirthAsksThenStartsFromTheDefaultBirth() {
    QFETCH(int, answer);
    QFETCH(bool, emptied);
    QFETCH(QString, timeInFile);
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterQueens(birth.window);
    // The rules are changed before the first save so that they are not among the unsaved changes.
    // The end of the test looks for them again, because emptying the birth must leave them alone.
    ChooseCalendarYearsSet(form);
    QVERIFY(birth.session->Save());
    const std::int64_t id = birth.session->OpenedId();
    // From here to the calculation the test makes something to lose: an edited time, notes, a
    // Start from choice, a listing and a chart. Were these not there beforehand, the later checks
    // for an emptied window would pass without showing anything.
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditTime")), QStringLiteral("11:00:00 AM"));
    form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))
        ->setPlainText(QStringLiteral("Twin?"));
    Click(form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
              ->rbStartFortune);
    Click(form.findChild<QPushButton*>(QStringLiteral("btnCalculateTavrel")));
    QVERIFY(form.findChild<kalvero::app::ChartBox*>(QStringLiteral("gbChart"))->HasChart());
    QVERIFY(
        form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))->count() >
        3);
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));

    birth.questions->saveAnswer = static_cast<SaveAnswer>(answer);
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(birth.questions->asked, QStringList({QStringLiteral("save Queens 1946")}));
    // This check holds for all three answers, because New Birth leaves the saved record in the
    // file; the answer decides only whether the edit reached it.
    QCOMPARE(QString::fromStdString(birth.session->Store()->Get(id).time), timeInFile);
    // After Cancel the window must be as it was, with the edit, the listing and the chart still
    // there and still unsaved. The rest of the test describes the emptied window, so this case
    // ends here.
    if (!emptied) {
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditName"))->text(),
                 QStringLiteral("Queens 1946"));
        QCOMPARE(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->toPlainText(),
                 QStringLiteral("Twin?"));
        QVERIFY(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))
                    ->count() > 3);
        QVERIFY(form.findChild<kalvero::app::ChartBox*>(QStringLiteral("gbChart"))->HasChart());
        QVERIFY(birth.session->IsModified());
        return;
    }
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditName"))->text(),
             QStringLiteral("Your Name Here"));
    QVERIFY(form.findChild<QPlainTextEdit*>(QStringLiteral("EditNotes"))->toPlainText().isEmpty());
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditDate"))->text(),
             QStringLiteral("2/24/2016"));  // the fixed clock's today
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditTime"))->text(),
             QStringLiteral("7:33:46 AM"));
    QVERIFY(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                ->PlaceName()
                .isEmpty());
    QVERIFY(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                ->LatitudeText()
                .isEmpty());
    QVERIFY(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                ->LongitudeText()
                .isEmpty());
    QVERIFY(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                ->ZoneText()
                .isEmpty());
    QCOMPARE(
        form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))->Choice(),
        StartFrom::Hand);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSign"))->text(), QStringLiteral("Aries"));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditNumMajPeriods"))->text(),
             QStringLiteral("12"));
    QCOMPARE(
        form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))->count(), 0);
    QCOMPARE(
        form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxLevel3"))->count(), 0);
    // The emptied window is ready for use: a listing can be calculated from the default birth,
    // while there is nothing in the lists to clear.
    QVERIFY(form.findChild<QPushButton*>(QStringLiteral("btnCalculateTavrel"))->isEnabled());
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("btnClearList"))->isEnabled());
    QVERIFY(!form.findChild<kalvero::app::ChartBox*>(QStringLiteral("gbChart"))->HasChart());
    QVERIFY(!form.document().Chart());
    QCOMPARE(birth.session->OpenedId(), std::int64_t{0});
    QVERIFY(!birth.session->IsModified());
    QCOMPARE(form.windowTitle(), QStringLiteral("Kalvero 2.0.0.2"));
    QCOMPARE(form.document().RuleSetName(), std::string("Calendar years"));
    QVERIFY(form.document().Rules() == CalendarYearRules());
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));

    // Nothing is unsaved now: the next New Birth asks nothing, and saving adds a new birth.
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_N));
    // The log is not cleared between the two key presses, so a size that stays at 1 means that the
    // second one asked nothing.
    QCOMPARE(birth.questions->asked.size(), 1);
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditName")), QStringLiteral("Zurich 1933"));
    QVERIFY(birth.session->Save());
    // With the opened id back at 0, Save adds a record. A new id and a count of 2 show that the
    // Queens birth was not overwritten by the name typed after New Birth.
    QVERIFY(birth.session->OpenedId() != id);
    QCOMPARE(birth.session->Store()->Count(), std::int64_t{2});
}

void BirthsWindowTest::saveAsKeepsTheOpenedBirthAndAddsANewOne() {
    BirthsWindow birth(path_);
    EnterAda(birth.window.form());
    QVERIFY(birth.session->Save());
    const std::int64_t first = birth.session->OpenedId();
    TypeInto(birth.window.find<QLineEdit>("EditName"), QStringLiteral("Ada's twin"));
    // The new name is typed over an opened birth, just as in
    // savingAnotherNameOverAnOpenedBirthAsks, but here through the command that adds a birth. The
    // first record must keep its name, and the session must go on with the new id.
    birth.session->actSaveAs->trigger();
    QVERIFY(birth.session->OpenedId() != first);
    QCOMPARE(birth.session->Store()->Count(), std::int64_t{2});
    QCOMPARE(birth.session->Store()->Get(first).name, std::string("Ada Lovelace"));
}

void BirthsWindowTest::closingWithUnsavedChangesAsks_data() {
    // `savedBirths` of 0 stands for no births file at all, not for an empty one. Discarding or
    // cancelling must not bring the file into being.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<qlonglong>("savedBirths");
    QTest::newRow("save, then close") << int(SaveAnswer::Save) << true << 1LL;
    QTest::newRow("discard, then close") << int(SaveAnswer::Discard) << true << 0LL;
    QTest::newRow("cancel keeps the window") << int(SaveAnswer::Cancel) << false << 0LL;
}

void BirthsWindowTest::closingWithUnsavedChangesAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(qlonglong, savedBirths);
    // The window can be left by closing it or by its Exit button, and both must ask. The second
    // pass gets a path of its own, since init() does not run between the passes and the first one
    // may have left a saved birth in the file.
    for (const bool byExit : {false, true}) {
        const QString path = path_ + (byExit ? QStringLiteral("-exit") : QString());
        BirthsWindow birth(path);
        EnterAda(birth.window.form());
        birth.questions->saveAnswer = static_cast<SaveAnswer>(answer);
        if (byExit) {
            Click(birth.window.find<QPushButton>("btnExit"));
        } else {
            birth.window->close();
        }
        QCOMPARE(birth.questions->asked, QStringList({QStringLiteral("save Ada Lovelace")}));
        QCOMPARE(birth.window->isVisible(), !closes);
        if (savedBirths > 0) {
            QCOMPARE(birth.session->Store()->Count(), savedBirths);
        } else {
            // The file system is asked and not the store, because a count of 0 would look the same
            // for an empty births file and for one that was never made.
            QVERIFY(!std::filesystem::exists(path.toStdString()));
        }
    }
}

void BirthsWindowTest::aDamagedFileIsReportedAndSavingWaitsForAnotherFile() {
    // The stream is a temporary and is closed at the end of this statement, so the text is on the
    // disk before the window is built.
    std::ofstream(path_.toStdString()) << "these are not births";
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterAda(form);
    QVERIFY(!birth.session->Save());
    // The first save gives two messages: one about the file that cannot be used, which comes
    // first, and one about the save. The second save adds just one, making three, so the trouble
    // with the file is told once while each failed save is still reported.
    QCOMPARE(birth.window.errors().size(), 2);
    QVERIFY2(birth.window.errors().front().contains(QStringLiteral("not a Kalvero births file")),
             qPrintable(birth.window.errors().front()));
    QVERIFY(birth.window.errors().front().contains(QStringLiteral("Saving is off")));
    QVERIFY(!birth.session->Save());
    QCOMPARE(birth.window.errors().size(), 3);
    QVERIFY(birth.window.errors().last().startsWith(QStringLiteral("Nothing was saved")));

    // A births file that cannot be read stops the saving and nothing else: the periods can still
    // be calculated and listed.
    Click(form.findChild<QPushButton*>(QStringLiteral("btnCalculateTavrel")));
    QVERIFY(
        form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))->count() >
        3);

    // The answer is set before the action is triggered, because ChooseStoreFile hands it back
    // during that call. Saving then works in the same session, without a restart.
    birth.questions->fileAnswer = File(QStringLiteral("another.sqlite"));
    birth.session->actChooseFile->trigger();
    QVERIFY(birth.session->Save());
    QCOMPARE(birth.session->Store()->Count(), std::int64_t{1});
    std::ifstream damaged(path_.toStdString());
    // The extra brackets around the first iterator are needed: without them the line would declare
    // a function and not a string. The comparison after it shows that the damaged file was left
    // exactly as found, so its owner can still try to rescue it.
    const std::string kept((std::istreambuf_iterator<char>(damaged)),
                           std::istreambuf_iterator<char>());
    QCOMPARE(kept, std::string("these are not births"));
}

void BirthsWindowTest::aSaveOverAChangeMadeElsewhereAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("nameInFile");
    QTest::addColumn<QString>("nameInWindow");
    QTest::addColumn<bool>("modified");
    // The three rows differ in who wins. Reload puts the other name into the window and drops the
    // typed time, saving over it puts the window's birth into the file, and Cancel leaves the two
    // different, with the window still marked as changed.
    QTest::newRow("reload") << static_cast<int>(ConflictAnswer::Reload) << false << "Ada elsewhere"
                            << "Ada elsewhere" << false;
    QTest::newRow("save over it") << static_cast<int>(ConflictAnswer::SaveOver) << true
                                  << "Ada Lovelace"
                                  << "Ada Lovelace" << false;
    QTest::newRow("cancel") << static_cast<int>(ConflictAnswer::Cancel) << false << "Ada elsewhere"
                            << "Ada Lovelace" << true;
}

void BirthsWindowTest::aSaveOverAChangeMadeElsewhereAsks() {
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(QString, nameInFile);
    QFETCH(QString, nameInWindow);
    QFETCH(bool, modified);
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterAda(form);
    QVERIFY(birth.session->Save());
    const std::int64_t id = birth.session->OpenedId();
    {
        // A second store on the same file plays the other program. It changes the record while the
        // window still holds the state from its own save, and its scope ends before the window
        // saves again.
        store::BirthStore other(path_.toStdString(), birth.clock);
        store::BirthRecord changed = other.Get(id);
        changed.name = "Ada elsewhere";
        other.Update(changed);
    }
    // The time is edited and not the name. A new name would also raise the question about
    // replacing another person's birth, and the log below expects the conflict alone.
    TypeInto(form.findChild<QLineEdit*>(QStringLiteral("EditTime")), QStringLiteral("2:00 PM"));
    birth.questions->conflictAnswer = static_cast<ConflictAnswer>(answer);
    QCOMPARE(birth.session->Save(), saved);
    QCOMPARE(birth.questions->asked, QStringList({QStringLiteral("conflict Ada Lovelace")}));
    QVERIFY2(birth.questions->lastMessage.contains(QStringLiteral("was changed elsewhere")),
             qPrintable(birth.questions->lastMessage));
    const store::BirthRecord inFile = birth.session->Store()->Get(id);
    QCOMPARE(QString::fromStdString(inFile.name), nameInFile);
    // Only saving over the other change writes the typed time, so "14:00:00" belongs to that row.
    // The other two leave "13:30:00" from the first save, because the other store changed nothing
    // but the name.
    QCOMPARE(inFile.time, std::string(saved ? "14:00:00" : "13:30:00"));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditName"))->text(), nameInWindow);
    QCOMPARE(birth.session->IsModified(), modified);
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
}

void BirthsWindowTest::theBirthsCommandsAreInTheFileMenu() {
    BirthsWindow birth(path_);
    const QList<QAction*> file = birth.window->fileMenu()->actions();
    // The check comes before the entries are read by their position; QVERIFY leaves the test when
    // it fails, so a menu that is too short gives a failure and not a crash.
    QVERIFY(file.size() > 5);
    QCOMPARE(file[0], birth.session->actNew);
    QCOMPARE(file[1], birth.session->actBirths);
    QCOMPARE(file[2], birth.session->actSave);
    QCOMPARE(birth.session->actNew->text(), QStringLiteral("New Birth"));
    QCOMPARE(birth.session->actNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(birth.session->actBirths->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(birth.session->actSave->shortcut(), QKeySequence(QKeySequence::Save));
}

void BirthsWindowTest::theFileIsOpenedOnlyOnFirstUse() {
    BirthsWindow birth(path_);
    QVERIFY(birth.window->isVisible());
    // Building the window, the session and setting the path must not create the file; showing the
    // saved births does. closingWithUnsavedChangesAsks depends on the same rule when it expects no
    // file after a discard.
    QVERIFY(!std::filesystem::exists(path_.toStdString()));
    birth.session->ShowBirths();
    QVERIFY(std::filesystem::exists(path_.toStdString()));
}

void BirthsWindowTest::theLastOpenedBirthReopensAtStart() {
    {
        BirthsWindow first(path_);
        EnterAda(first.window.form());
        QVERIFY(first.session->Save());
    }
    BirthsWindow again(path_);
    // A new window does not reopen anything by itself; ReopenLastBirth() is a separate step at the
    // start of the program. The comparison before the call shows that the name after it comes from
    // that step.
    QCOMPARE(again.window.find<QLineEdit>("EditName")->text(), QStringLiteral("Your Name Here"));
    again.session->ReopenLastBirth();
    QCOMPARE(again.window.find<QLineEdit>("EditName")->text(), QStringLiteral("Ada Lovelace"));
    QVERIFY(again.window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count() > 3);

    // The id of the last birth is still in the settings, so this switch alone keeps the third
    // window from reopening it. The first half of the test has the key missing, since init()
    // cleared the settings, and that counts as on.
    KalveroSettings()->setValue(QStringLiteral("births/reopenLast"), false);
    BirthsWindow off(path_);
    off.session->ReopenLastBirth();
    QCOMPARE(off.window.find<QLineEdit>("EditName")->text(), QStringLiteral("Your Name Here"));
}

void BirthsWindowTest::theUnsavedChangesAnswersHaveAltKeys() {
    const std::unique_ptr<QMessageBox> box = UnsavedChangesBox(nullptr, QStringLiteral("Ada"));
    // Save is the default button, so a Return pressed in haste keeps the work. The ampersand
    // looked for below is how Qt marks the letter that works together with Alt.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
    for (const QMessageBox::StandardButton answer : {QMessageBox::Save, QMessageBox::Discard}) {
        const QString text = box->button(answer)->text();
        QVERIFY2(text.contains(QLatin1Char('&')), qPrintable(text));
    }
}

void BirthsWindowTest::savingAnotherNameOverAnOpenedBirthAsks_data() {
    // The expected names show what became of Ada's record: replaced, kept beside the new one, or
    // left alone. They stand in the order in which the store lists them.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("savedNames");
    QTest::newRow("replace") << static_cast<int>(ReplaceAnswer::Replace)
                             << QStringList{QStringLiteral("Grace Hopper")};
    QTest::newRow("save as new") << static_cast<int>(ReplaceAnswer::SaveNew)
                                 << QStringList{QStringLiteral("Ada Lovelace"),
                                                QStringLiteral("Grace Hopper")};
    QTest::newRow("cancel") << static_cast<int>(ReplaceAnswer::Cancel)
                            << QStringList{QStringLiteral("Ada Lovelace")};
}

// Ctrl+S after another client's name is typed over an opened birth asks before it replaces
// the first client's record.
void BirthsWindowTest::savingAnotherNameOverAnOpenedBirthAsks() {
    QFETCH(int, answer);
    QFETCH(QStringList, savedNames);
    BirthsWindow birth(path_);
    EnterAda(birth.window.form());
    QVERIFY(birth.session->Save());
    const std::int64_t ada = birth.session->OpenedId();
    birth.questions->replaceAnswer = static_cast<ReplaceAnswer>(answer);

    TypeInto(birth.window.find<QLineEdit>("EditName"), QStringLiteral("Grace Hopper"));
    QTest::keySequence(&birth.window.form(), QKeySequence::Save);
    QCOMPARE(birth.questions->asked,
             QStringList{QStringLiteral("replace Ada Lovelace with Grace Hopper")});
    // The window counts as changed after Cancel alone, because both other answers write the typed
    // name to the file.
    QCOMPARE(birth.session->IsModified(), answer == static_cast<int>(ReplaceAnswer::Cancel));
    QStringList names;
    for (const store::BirthRecord& saved : birth.session->Store()->List()) {
        names.append(QString::fromStdString(saved.name));
    }
    QCOMPARE(names, savedNames);
    // Two conditions are compared in one line. The opened id is still Ada's after Replace and
    // after Cancel; saving as new moves the session to the added record.
    QCOMPARE(birth.session->OpenedId() == ada, answer != static_cast<int>(ReplaceAnswer::SaveNew));

    if (answer != static_cast<int>(ReplaceAnswer::Cancel)) {
        // Saved under the new name, saving again asks nothing more.
        birth.questions->asked.clear();
        QVERIFY(birth.session->Save());
        QCOMPARE(birth.questions->asked, QStringList());
    }
}

void BirthsWindowTest::aRestartWithRememberedChoicesAsksNothing_data() {
    QTest::addColumn<bool>("birthSaved");
    QTest::newRow("a saved birth was open") << true;
    QTest::newRow("nothing was saved") << false;
}

// The window's remembered choices (here the European date style and long names) are put back
// at start; that is no change of the birth, so the start neither asks nor marks the title.
void BirthsWindowTest::aRestartWithRememberedChoicesAsksNothing() {
    QFETCH(bool, birthSaved);
    // Ada is typed before the European style is stored, because EnterAda's date needs the American
    // order. Stored earlier, the style could turn 10 December into 12 October.
    if (birthSaved) {
        BirthsWindow first(path_);
        EnterAda(first.window.form());
        QVERIFY(first.session->Save());
    }
    const std::unique_ptr<QSettings> choices = KalveroSettings();
    choices->setValue(QStringLiteral("dateStyle"), static_cast<int>(calendar::DateStyle::European));
    choices->setValue(QStringLiteral("longSignNames"), true);
    choices->sync();

    BirthsWindow again(path_);
    // The choices are put back first and the birth is reopened afterwards. Each step alters
    // controls in the window, and neither may count as an edit by the user.
    again.window->RememberChoicesIn(KalveroSettings());
    again.session->ReopenLastBirth();
    QCOMPARE(again.questions->asked, QStringList());
    QVERIFY(!again.session->IsModified());
    QVERIFY(!again.window->isWindowModified());
    QCOMPARE(again.window.find<QLineEdit>("EditName")->text(),
             birthSaved ? QStringLiteral("Ada Lovelace") : QStringLiteral("Your Name Here"));
    // MayClose() is the step that would ask about unsaved changes. The log is compared a second
    // time after it, since a question asked here would not show in the comparison above.
    QVERIFY(again.session->MayClose());
    QCOMPARE(again.questions->asked, QStringList());
}

void BirthsWindowTest::oneSettingsFileHoldsTheChoicesAndTheBirths() {
    // What an earlier version kept in its second file comes over once; the one file's own
    // values win.
    const QString earlierFile = QSettings().fileName();
    {
        // The inner scope matters: QSettings writes its file at the latest when it is destroyed,
        // so the file is there for the check that follows.
        QSettings earlier;
        earlier.setValue(QStringLiteral("births/reopenLast"), false);
        earlier.setValue(QStringLiteral("births/file"), File(QStringLiteral("old.sqlite")));
    }
    QVERIFY(QFile::exists(earlierFile));
    // The key "births/file" is now in both places with different values, while "births/reopenLast"
    // is in the earlier file alone. After the move the first must keep the value set here and the
    // second must have come over. The earlier file is removed, so a later start finds nothing to
    // move.
    KalveroSettings()->setValue(QStringLiteral("births/file"), path_);
    MoveEarlierSettings();
    QVERIFY(!QFile::exists(earlierFile));
    QCOMPARE(KalveroSettings()->value(QStringLiteral("births/reopenLast")).toBool(), false);
    QCOMPARE(KalveroSettings()->value(QStringLiteral("births/file")).toString(), path_);

    // The window's choices and the births session then write to that file alone.
    {
        BirthsWindow birth(path_);
        birth.window->RememberChoicesIn(KalveroSettings());
        EnterAda(birth.window.form());
        QVERIFY(birth.session->Save());
        birth.window->SaveChoices();
    }
    QStringList files;
    // Home, configuration and data all lie under this folder, so a settings file written to an
    // unexpected place turns up in the search. Both usual endings, hidden files and subfolders are
    // included for that reason.
    QDirIterator found(folder_.path(), {QStringLiteral("*.ini"), QStringLiteral("*.conf")},
                       QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        files << QDir(folder_.path()).relativeFilePath(found.next());
    }
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.front().endsWith(QStringLiteral("Kalvero/kalvero.ini")),
             qPrintable(files.front()));
    const auto settings = KalveroSettings();
    // One key comes from the births session and the other from the window's choices. Finding both
    // here shows that the two parts write to the same file.
    QVERIFY(settings->contains(QStringLiteral("births/lastOpened")));
    QVERIFY(settings->contains(QStringLiteral("dateStyle")));
}

void BirthsWindowTest::theDialogSearchesAsYouTypeAndSorts() {
    BirthsWindow birth(path_);
    // The names mix upper and lower case on purpose. Sorted by name without regard to case, "adam"
    // comes first; by plain character codes the small letter would put it after "Zora". The order
    // of saving differs from the order by name, so the second sort has something to show.
    QVERIFY(SaveEachAsNew(
        birth, {QStringLiteral("Zora"), QStringLiteral("adam"), QStringLiteral("Bert")}));
    birth.session->ShowBirths();
    TBirthsDialog* dialog = birth.session->Dialog();
    QCOMPARE(Rows(dialog->ListBirths).size(), 3);
    QVERIFY(Rows(dialog->ListBirths).front().startsWith(QStringLiteral("adam")));
    // The second way of sorting puts the birth saved last at the top. Bert was saved after Zora
    // and adam.
    dialog->ComboSort->setCurrentIndex(1);
    QVERIFY(Rows(dialog->ListBirths).front().startsWith(QStringLiteral("Bert")));
    // Capital letters are typed to find "Zora", so the search must ignore case, and no button is
    // pressed to start it. With one row left, the count has to use the singular.
    QTest::keyClicks(dialog->EditSearch, QStringLiteral("ZO"));
    QCOMPARE(Rows(dialog->ListBirths).size(), 1);
    QVERIFY(Rows(dialog->ListBirths).front().startsWith(QStringLiteral("Zora")));
    QCOMPARE(dialog->lblCount->text(), QStringLiteral("1 birth"));
    dialog->close();
    // Showing the dialog again must empty the search field. A text left over from the last time
    // would hide births without the user knowing why.
    birth.session->ShowBirths();
    QCOMPARE(dialog->EditSearch->text(), QString());
    QCOMPARE(dialog->lblCount->text(), QStringLiteral("3 births"));
}

// Ada Lovelace, 10 December 1815 at 1:30 PM: the row writes her date as the window's date style
// does and the time on the 24-hour clock.
void BirthsWindowTest::theDialogWritesDatesInTheDateStyle() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterAda(form);
    QVERIFY(birth.session->Save());
    const QString lead = QStringLiteral("Ada Lovelace  \u2014  ");
    // 10 December is a useful date here because day and month can both be read either way: a
    // mixed-up order would show as 12/10 in place of 10/12 and not as an impossible date.
    const struct {
        QRadioButton* style;
        const char* date;
    } styles[] = {{form.findChild<QRadioButton*>(QStringLiteral("rbAmerican")), "12/10/1815"},
                  {form.findChild<QRadioButton*>(QStringLiteral("rbEuropean")), "10/12/1815"},
                  {form.findChild<QRadioButton*>(QStringLiteral("rbScientific")), "1815/12/10"}};
    for (const auto& shown : styles) {
        // The style is changed while the dialog is closed, and the rows are read after it is shown
        // again, so the dialog must write its rows anew each time and not keep those of the
        // previous style.
        shown.style->click();
        birth.session->ShowBirths();
        TBirthsDialog* dialog = birth.session->Dialog();
        QCOMPARE(Rows(dialog->ListBirths),
                 QStringList({lead + QLatin1String(shown.date) + QStringLiteral(" 13:30")}));
        dialog->close();
    }
}

void BirthsWindowTest::returnInTheDialogOpensTheHighlightedBirthAfterADelete() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    QVERIFY(SaveEachAsNew(birth,
                          {QStringLiteral("Ann"), QStringLiteral("Bea"), QStringLiteral("Cid")}));
    birth.session->ShowBirths();
    TBirthsDialog* dialog = birth.session->Dialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->ListBirths->setCurrentIndex(dialog->ListBirths->model()->index(0, 0));  // Ann
    // The delete button keeps the focus after the click, which is the point of the test: a Return
    // pressed next must open the highlighted birth and must not press the button again.
    dialog->btnDelete->setFocus();
    QTest::mouseClick(dialog->btnDelete, Qt::LeftButton);
    QCOMPARE(Rows(dialog->ListBirths).size(), 2);
    dialog->ListBirths->setCurrentIndex(
        dialog->ListBirths->model()->index(0, 0));  // Bea; the window still shows Cid, saved last
    // The key goes to whatever has the focus, as it would for a user, and to the dialog when
    // nothing has. The window still shows Cid before this line, so the name Bea can come only from
    // the highlighted row.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                    Qt::Key_Return);
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditName"))->text(), QStringLiteral("Bea"));
}

void BirthsWindowTest::aDoubleClickOnASavedBirthOpensIt() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    QVERIFY(SaveEachAsNew(birth,
                          {QStringLiteral("Ann"), QStringLiteral("Bea"), QStringLiteral("Cid")}));
    birth.session->ShowBirths();
    TBirthsDialog* dialog = birth.session->Dialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The row is checked before it is double-clicked, so a change in the order of the list fails
    // here and is not mistaken for a double click that opened the wrong birth.
    QVERIFY(Rows(dialog->ListBirths).at(1).startsWith(QStringLiteral("Bea")));
    DoubleClickRow(dialog->ListBirths, 1);
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditName"))->text(), QStringLiteral("Bea"));
}

void BirthsWindowTest::saveAsNewHasItsKeyOnEveryPlatform() {
    BirthsWindow birth(path_);
    QAction* saveAs = birth.window->findChild<QAction*>(QStringLiteral("actSaveBirthAs"));
    QVERIFY(saveAs != nullptr);
    // The keys are compared one by one and not with QKeySequence::SaveAs, because Qt gives that
    // standard key no binding on some platforms.
    QCOMPARE(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

void BirthsWindowTest::thePlaceAndStartFromComeBack_data() {
    // Each row pairs a way to start with a different setting for a doubled hour, so three rows
    // cover the three values of both. The signs follow from the longitudes noted at EnterQueens:
    // 328.2 / 30 is 10.9, index 10, Aquarius, and 331.6 / 30 is 11.1, index 11, Pisces.
    QTest::addColumn<int>("startFrom");
    QTest::addColumn<int>("fold");
    QTest::addColumn<QString>("sign");
    QTest::newRow("Fortune, the later hour")
        << int(StartFrom::Fortune) << int(chart::Fold::Later) << QStringLiteral("Aquarius");
    QTest::newRow("Spirit, the earlier hour")
        << int(StartFrom::Spirit) << int(chart::Fold::Earlier) << QStringLiteral("Pisces");
    QTest::newRow("by hand, no hour chosen")
        << int(StartFrom::Hand) << int(chart::Fold::Refuse) << QStringLiteral("Leo");
}

void BirthsWindowTest::thePlaceAndStartFromComeBack() {
    QFETCH(int, startFrom);
    QFETCH(int, fold);
    QFETCH(QString, sign);
    const auto choice = static_cast<StartFrom>(startFrom);
    std::int64_t id = 0;
    {
        BirthsWindow first(path_);
        TFormTavrel& form = first.window.form();
        EnterQueens(first.window);
        form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
            ->SetFold(static_cast<chart::Fold>(fold));
        if (choice == StartFrom::Hand) {
            TurnDialTo(form, 120.0);  // Leo
        } else {
            Click(
                choice == StartFrom::Fortune
                    ? form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
                          ->rbStartFortune
                    : form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
                          ->rbStartSpirit);
        }
        // The sign is there right after the click on Fortune or Spirit, with no button pressed to
        // calculate, so the choice itself must cast the chart.
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSign"))->text(), sign);
        QVERIFY(first.session->Save());
        QVERIFY2(first.window.errors().isEmpty(), qPrintable(first.window.errors().join('\n')));
        id = first.session->OpenedId();
    }
    // The window and the store have enumerations of their own, so the expected values are
    // translated here name by name and not cast. "Refuse" in the chart's terms, no hour chosen, is
    // "Unset" in the file.
    const store::StartFrom stored = choice == StartFrom::Fortune  ? store::StartFrom::Fortune
                                    : choice == StartFrom::Spirit ? store::StartFrom::Spirit
                                                                  : store::StartFrom::Hand;
    const store::Fold storedFold = fold == int(chart::Fold::Earlier) ? store::Fold::Earlier
                                   : fold == int(chart::Fold::Later) ? store::Fold::Later
                                                                     : store::Fold::Unset;
    store::BirthRecord opened;  // the record as the store holds it when it is opened
    {
        const store::ManualUtcClock clock(1767323999000);
        store::BirthStore births(path_.toStdString(), clock);
        store::BirthRecord saved = births.Get(id);
        QCOMPARE(saved.place, std::string("Queens, New York, United States"));
        QCOMPARE(saved.latitude, std::optional<double>(40.7));
        QCOMPARE(saved.longitude, std::optional<double>(-73.83));
        QCOMPARE(saved.zone, std::string("America/New_York"));
        QCOMPARE(saved.fold, storedFold);
        QCOMPARE(saved.startFrom, stored);
        QCOMPARE(saved.sign, sign.toStdString());
        // The wrong sign is put in just for the births whose sign follows from the chart. With a
        // sign chosen by hand the saved one is all there is, and opening must give it back
        // unchanged.
        if (choice != StartFrom::Hand) {
            // Opening must cast the chart again, not trust the saved sign.
            saved.sign = "Aries";
            births.Update(saved);
        }
        // The record is read again after the update, so that it holds whatever the store itself
        // changed while writing. The last comparison of the test needs exactly this state.
        opened = births.Get(id);
    }

    BirthsWindow second(path_);
    TFormTavrel& form = second.window.form();
    second.session->OpenBirth(id);
    QVERIFY2(second.window.errors().isEmpty(), qPrintable(second.window.errors().join('\n')));
    QCOMPARE(
        form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))->PlaceName(),
        QStringLiteral("Queens, New York, United States"));
    QCOMPARE(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                 ->LatitudeText(),
             QStringLiteral("40.7"));
    QCOMPARE(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                 ->LongitudeText(),
             QStringLiteral("-73.83"));
    QCOMPARE(
        form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))->ZoneText(),
        QStringLiteral("America/New_York"));
    QCOMPARE(
        int(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))->Fold()),
        fold);
    QCOMPARE(
        form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))->Choice(),
        choice);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSign"))->text(), sign);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblChosenSign"))->text(), sign);
    // The place is known, so the chart is cast on opening even when the sign was chosen by
    // hand, and the peaks count from its Fortune (Aquarius), not from the starting sign.
    QVERIFY(form.findChild<kalvero::app::ChartBox*>(QStringLiteral("gbChart"))->HasChart());
    QCOMPARE(form.periodsInTime().momentBar()->cbFortuneSign->currentText(),
             QStringLiteral("Aquarius"));
    // The sign names are short here, since EnterQueens does not set the switch for long ones as
    // EnterAda does. The first two letters give the short form for the signs of this test (Aq, Pi,
    // Le) but not for each sign: Cancer is "Cn" and Capricorn "Cp", so a new row with one of these
    // needs another way.
    QCOMPARE(
        RowText(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel")), 3),
        sign.left(2) + QStringLiteral(" major and sub begin 6/14/1946"));
    QVERIFY(!second.session->IsModified());
    // The document holds the birth listed: the opened record, its id and stamps kept, with the
    // starting sign the listing started from.
    opened.sign = sign.toStdString();
    QVERIFY(form.document().Birth() == opened);
}

void BirthsWindowTest::aBirthSavedFromAnotherLotReopensWithIt() {
    // Eros of the Queens birth, from the chart core's lots of that chart (Paulus's formula).
    const kalvero::testing::QueensChart queens = kalvero::testing::CastQueensChart();
    const auto lots = chart::ChartLots(queens.chart, queens.bodies, {});
    // The lots come as an array in the order of the Lot enumeration, so the enumerator serves as
    // the index. The expected sign is worked out from the chart and not written down, while the
    // default formulas, given as {}, must be those that the window uses by default.
    const QString eros = QString::fromUtf8(zodiac::LongSignName(
        chart::SignOfLongitude(lots[static_cast<std::size_t>(chart::Lot::Eros)])));
    std::int64_t id = 0;
    {
        BirthsWindow first(path_);
        TFormTavrel& form = first.window.form();
        EnterQueens(first.window);
        // Only the radio button is clicked; the list beside it is not touched. The test therefore
        // relies on Eros being the lot that the list shows at first.
        Click(form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
                  ->rbStartLot);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSign"))->text(), eros);
        QVERIFY(first.session->Save());
        QVERIFY2(first.window.errors().isEmpty(), qPrintable(first.window.errors().join('\n')));
        id = first.session->OpenedId();
    }
    {
        const store::ManualUtcClock clock(1767323999000);
        store::BirthStore births(path_.toStdString(), clock);
        store::BirthRecord saved = births.Get(id);
        QCOMPARE(saved.startFrom, store::StartFrom::Eros);
        saved.sign = "Aries";  // opening casts the chart again
        births.Update(saved);
    }
    BirthsWindow second(path_);
    TFormTavrel& form = second.window.form();
    second.session->OpenBirth(id);
    QVERIFY2(second.window.errors().isEmpty(), qPrintable(second.window.errors().join('\n')));
    QCOMPARE(
        form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))->Choice(),
        StartFrom::Eros);
    // Both controls must come back: the radio button for "another lot" and the list that names it.
    // Either one alone would leave the choice unclear to the user.
    QVERIFY(form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
                ->rbStartLot->isChecked());
    QCOMPARE(form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
                 ->cbStartLot->currentText(),
             QStringLiteral("Eros"));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSign"))->text(), eros);
    QVERIFY(!second.session->IsModified());
}

void BirthsWindowTest::editingThePlaceOrStartFromMarksTheTitle_data() {
    QTest::addColumn<QString>("edit");
    for (const char* edit :
         {"place name", "latitude", "longitude", "zone", "doubled hour", "Start from Spirit"}) {
        QTest::newRow(edit) << QString::fromLatin1(edit);
    }
}

void BirthsWindowTest::editingThePlaceOrStartFromMarksTheTitle() {
    QFETCH(QString, edit);
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterQueens(birth.window);
    QVERIFY(birth.session->Save());
    // The birth is opened again after the save so that the edit is made on a birth as loaded from
    // the file, and the check below shows that loading alone set no mark.
    birth.session->OpenBirth(birth.session->OpenedId());
    QVERIFY(!form.isWindowModified());
    BirthPlaceGroup& place =
        *form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"));
    if (edit == QStringLiteral("place name")) {
        TypeInto(place.EditPlaceSearch, QStringLiteral("Queens"));
    } else if (edit == QStringLiteral("latitude")) {
        TypeInto(place.EditLatitude, QStringLiteral("40.71"));
    } else if (edit == QStringLiteral("longitude")) {
        TypeInto(place.EditLongitude, QStringLiteral("-73.8"));
    } else if (edit == QStringLiteral("zone")) {
        TypeInto(place.EditZone, QStringLiteral("-5"));
    } else if (edit == QStringLiteral("doubled hour")) {
        // The list needs the focus for the key to act as it does for a user. One step down from
        // the entry that chooses no hour leads to the earlier hour, and the check makes sure that
        // the key really changed something before the mark is looked at.
        place.ComboFold->setFocus();
        QTest::keyClick(place.ComboFold, Qt::Key_Down);
        QCOMPARE(place.Fold(), chart::Fold::Earlier);
    } else {
        Click(form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
                  ->rbStartSpirit);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblSign"))->text(),
                 QStringLiteral("Pisces"));
    }
    QVERIFY(form.isWindowModified());
    // The title keeps the name of the person through each of these edits, including that of the
    // place name, which is a different field.
    QCOMPARE(form.windowTitle(), QStringLiteral("Queens 1946[*] \u2014 Kalvero 2.0.0.2"));
    QVERIFY(birth.window.errors().isEmpty());
}

void BirthsWindowTest::anUnreadableLatitudeSavesNothing() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterQueens(birth.window);
    TypeInto(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                 ->EditLatitude,
             QStringLiteral("forty"));
    QVERIFY(!birth.session->Save());
    // The whole list is compared, so the message must come once and with nothing else beside it.
    // It quotes the text as typed, which helps the user find the field.
    QCOMPARE(birth.window.errors(),
             QStringList{QStringLiteral("'forty' is not a latitude in decimal degrees.")});
    QCOMPARE(birth.session->Store()->Count(), std::int64_t{0});
    // An empty pair of coordinates is a birth without a place.
    TypeInto(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                 ->EditLatitude,
             QString());
    TypeInto(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                 ->EditLongitude,
             QString());
    QVERIFY(birth.session->Save());
    QCOMPARE(birth.session->Store()->Get(birth.session->OpenedId()).latitude,
             std::optional<double>());
}

void BirthsWindowTest::fortunesSignFollowsTheOpenedBirth() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterQueens(birth.window);
    Click(form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))
              ->rbStartFortune);
    QVERIFY(birth.session->SaveAs());
    const std::int64_t queens = birth.session->OpenedId();
    EnterAda(form);  // turned by hand: Start from "By hand"
    // EnterAda leaves the place alone, so the Queens coordinates and zone are still in the window.
    // They are emptied here, or Ada would be saved with a place and her opening would cast a
    // chart.
    form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
        ->SetPlaceName(QString());
    form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
        ->SetCoordinates(std::nullopt, std::nullopt);
    form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
        ->SetZoneText(QString());
    QVERIFY(birth.session->SaveAs());
    const std::int64_t ada = birth.session->OpenedId();

    QComboBox* fortune = form.periodsInTime().momentBar()->cbFortuneSign;
    birth.session->OpenBirth(queens);
    QCOMPARE(fortune->currentText(), QStringLiteral("Aquarius"));  // Fortune at 328.2 degrees
    QVERIFY(form.findChild<kalvero::app::ChartBox*>(QStringLiteral("gbChart"))->HasChart());
    const PeriodsReport report = form.periodsInTime().Report();
    // The fact is taken by its position in the report, so a line added before it shifts the index.
    // The text has to say where the sign came from as well as which sign it is.
    QCOMPARE(report.facts[3], std::make_pair(QStringLiteral("Starting sign"),
                                             QStringLiteral("Aquarius, the Lot of Fortune's sign "
                                                            "in the birth chart")));
    birth.session->OpenBirth(ada);
    QCOMPARE(
        form.findChild<kalvero::app::StartFromChoice*>(QStringLiteral("gbStartFrom"))->Choice(),
        StartFrom::Hand);
    // Ada has no place and so no chart. The list must fall back to the starting sign; if Aquarius
    // stayed from the birth opened before, her peaks would be counted from someone else's Fortune.
    QCOMPARE(fortune->currentText(), QStringLiteral("The starting sign"));
    QVERIFY(!form.findChild<kalvero::app::ChartBox*>(QStringLiteral("gbChart"))
                 ->HasChart());  // the chart of Queens is not shown for Ada
    QCOMPARE(form.findChild<kalvero::app::ChartBox*>(QStringLiteral("gbChart"))->lblFortune->text(),
             QStringLiteral("\u2014"));
    QCOMPARE(form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))
                 ->LatitudeText(),
             QString());
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
}

void BirthsWindowTest::theRulesDialogListsEveryRuleChoiceAndSource() {
    BirthsWindow birth(path_);
    TRulesDialog* dialog = OpenRulesDialog(birth.window.form());
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QStringList notes;
    // The texts of all labels are gathered first, because the notes on the sources have no names
    // to look them up by. Each note must then equal the full text of some label.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        notes.append(label->text());
    }
    for (const periods::RuleDescription& rule : periods::RuleDescriptions()) {
        for (std::size_t choice = 0; choice < rule.choices.size(); ++choice) {
            const periods::RuleChoice& made = rule.choices[choice];
            // The rules and their choices come from the core's own table, so a rule added there
            // without a button in the dialog fails this test. The pointer is checked before it is
            // used, with the token as the message.
            QRadioButton* radio = RuleChoice(*dialog, rule.key, made.token);
            QVERIFY2(radio != nullptr, made.token.data());
            QCOMPARE(radio->text(), QString::fromUtf8(made.label.data(),
                                                      static_cast<qsizetype>(made.label.size())));
            // The first choice in the table is the default one. That holds in the dialog because
            // init() cleared the settings and this window has had no rules chosen.
            QCOMPARE(radio->isChecked(), choice == 0);  // the default rules are in force
            QVERIFY(notes.contains(
                QString::fromUtf8(made.note.data(), static_cast<qsizetype>(made.note.size()))));
        }
    }
    // Whatever can take the focus, and each label too, needs a name that a screen reader can
    // speak. The message gives the class, the object name and a label's text, since a bare failure
    // in a loop would not tell which control it was.
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus || qobject_cast<const QLabel*>(control)) {
            QVERIFY2(!control->accessibleName().isEmpty(),
                     qPrintable(control->metaObject()->className() + QStringLiteral(" ") +
                                control->objectName() + QStringLiteral(" ") +
                                (qobject_cast<const QLabel*>(control)
                                     ? qobject_cast<const QLabel*>(control)->text()
                                     : QString())));
        }
    }
    QVERIFY(birth.window.errors().isEmpty());
}

void BirthsWindowTest::anotherYearRuleListsWhatTheCoreListsUnderIt() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterAda(form);
    Click(form.findChild<QPushButton*>(QStringLiteral("btnCalculateTavrel")));
    const QStringList byDefault =
        Rows(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel")));
    QCOMPARE(byDefault, Texts(AdaListing({}).rows));

    TRulesDialog* dialog = OpenRulesDialog(form);
    RuleChoice(*dialog, "year", "365.25-30")->click();
    ClickOk(*dialog);
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
    const periods::GeneralList calendarYears = AdaListing(CalendarYearRules());
    // OK alone must bring the list up to date; the button that calculates is not clicked again
    // after the rules change.
    QCOMPARE(Rows(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))),
             Texts(calendarYears.rows));
    // Guards the comparison above: if the two year rules gave the same rows for this birth, the
    // test would pass even with a window that ignored the change.
    QVERIFY(Rows(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))) !=
            byDefault);
    // The drill-down of the third period row follows the same rules.
    DoubleClickRow(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel")),
                   periods::kFirstPeriodPosition + 2);
    QCOMPARE(Rows(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxLevel3"))),
             Texts(periods::OpenListedPeriod(2, calendarYears, "Ada Lovelace",
                                             {true, calendar::DateStyle::American})
                       .rows));
    // The rules were confirmed without being saved under a name, so the line calls them "default
    // (changed)" and spells out the one rule that differs.
    QCOMPARE(form.periodsInTime().info()->lblRuleSet->text(),
             QStringLiteral("Rule set: default (changed); Year and Capricorn: 365.25-day year, "
                            "Capricorn 30 years (calendar years of 365.25 days at every level: "
                            "modern practice)"));
    QVERIFY(birth.session->IsModified());
}

void BirthsWindowTest::ruleSetsAreSavedAndDeletedInTheBirthsFile() {
    periods::PeriodRules neverLoosed;
    neverLoosed.loosing = periods::LoosingRule::Never;
    neverLoosed.peakGrades = periods::PeakGradeRule::Angularity;
    {
        BirthsWindow birth(path_);
        TRulesDialog* dialog = OpenRulesDialog(birth.window.form());
        RuleChoice(*dialog, "loosing", "never")->click();
        RuleChoice(*dialog, "peak-grades", "angularity")->click();
        // Two rules are changed, so a set that kept just one of them would be noticed below. OK is
        // not clicked in this window; the set must be in the file from the save alone.
        SaveRuleSet(*dialog, QStringLiteral("Never loosed"));
        QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
        QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("cbRuleSet"))->currentText(),
                 QStringLiteral("Never loosed"));
        QCOMPARE(dialog->ChosenSetName(), std::string("Never loosed"));
    }
    {
        const store::ManualUtcClock clock(0);
        const store::BirthStore births(path_.toStdString(), clock, store::OpenMode::ReadOnly);
        QCOMPARE(births.RuleSetNames(), std::vector<std::string>{"Never loosed"});
        QVERIFY(births.GetRuleSet("Never loosed") == neverLoosed);
    }
    BirthsWindow birth(path_);
    TRulesDialog* dialog = OpenRulesDialog(birth.window.form());
    auto* sets = dialog->findChild<QComboBox*>(QStringLiteral("cbRuleSet"));
    // The two entries are the built-in default and the saved set. Choosing the latter has to move
    // the radio buttons as well, or OK would put rules in force that the dialog does not show.
    QCOMPARE(sets->count(), 2);
    sets->setCurrentIndex(sets->findText(QStringLiteral("Never loosed")));
    QVERIFY(RuleChoice(*dialog, "loosing", "never")->isChecked());
    QVERIFY(RuleChoice(*dialog, "peak-grades", "angularity")->isChecked());
    ClickOk(*dialog);
    QCOMPARE(birth.window.form().document().RuleSetName(), std::string("Never loosed"));
    QVERIFY(birth.window.form().document().Rules() == neverLoosed);

    // No set is chosen after the dialog is opened again, so it must come up with the set in force
    // selected for the delete button to hit the right one. `sets` still points into the dialog
    // from the first opening, so the test also relies on the same dialog being shown again.
    dialog = OpenRulesDialog(birth.window.form());
    dialog->findChild<QPushButton*>(QStringLiteral("btnDeleteRuleSet"))->click();
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
    QCOMPARE(sets->count(), 1);
    QCOMPARE(sets->currentText(), QStringLiteral("default"));
    QCOMPARE(birth.session->Store()->RuleSetNames(), std::vector<std::string>());
}

void BirthsWindowTest::theDefaultSetCannotBeChangedOrRemoved() {
    BirthsWindow birth(path_);
    TRulesDialog* dialog = OpenRulesDialog(birth.window.form());
    auto* save = dialog->findChild<QPushButton*>(QStringLiteral("btnSaveRuleSet"));
    auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("btnDeleteRuleSet"));
    QVERIFY(!remove->isEnabled());
    RuleChoice(*dialog, "loosing", "never")->click();
    // The blanks around the name are deliberate: a name that differs from "default" by blanks
    // alone must be refused like the name itself. The choice clicked before it makes sure that
    // there is something to save, so the button is off because of the name.
    TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("editRuleSetName")),
             QStringLiteral(" default "));
    QVERIFY(!save->isEnabled());
    // Asked all the same, the births file refuses, and the error box says why.
    emit dialog->saveRequested(QStringLiteral("default"), dialog->ChosenRules());
    QCOMPARE(birth.window.errors().size(), 1);
    QVERIFY2(birth.window.errors().front().contains(QStringLiteral("default")),
             qPrintable(birth.window.errors().front()));
    emit dialog->deleteRequested(QStringLiteral("default"));
    QCOMPARE(birth.window.errors().size(), 2);
    QCOMPARE(birth.session->Store()->RuleSetNames(), std::vector<std::string>());
    // Changed choices are not the default set's any more.
    QCOMPARE(dialog->ChosenSetName(), std::string("default (changed)"));
}

void BirthsWindowTest::aBirthSavedWithARuleSetReopensWithIt() {
    std::int64_t id = 0;
    {
        BirthsWindow birth(path_);
        TFormTavrel& form = birth.window.form();
        EnterAda(form);
        // The set is put in force before the birth is saved, because the save records the name of
        // the set that the document has at that moment.
        ChooseCalendarYearsSet(form);
        QVERIFY(birth.session->Save());
        QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
        id = birth.session->OpenedId();
        QCOMPARE(birth.session->Store()->BirthRuleSet(id), std::string("Calendar years"));

        // Rules changed and not saved as a set are not recorded, and the user is told.
        TRulesDialog* dialog = OpenRulesDialog(form);
        RuleChoice(*dialog, "loosing", "2")->click();
        ClickOk(*dialog);
        // The save succeeds and still gives a message: the birth is written, but changed rules
        // without a name cannot be recorded with it. The file keeps the last named set, "Calendar
        // years", and this is the one the next window gets back.
        QVERIFY(birth.session->Save());
        QCOMPARE(birth.window.errors().size(), 1);
        QVERIFY2(birth.window.errors().front().contains(QStringLiteral("Calendar years (changed)")),
                 qPrintable(birth.window.errors().front()));
        QCOMPARE(birth.session->Store()->BirthRuleSet(id), std::string("Calendar years"));
    }
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    birth.session->OpenBirth(id);
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
    // This window began with the default rules, so the name and the rules can only have come from
    // the birth that was opened. Taking them over is part of loading and must not mark the birth
    // as changed.
    QCOMPARE(form.document().RuleSetName(), std::string("Calendar years"));
    QVERIFY(form.document().Rules() == CalendarYearRules());
    QVERIFY(!birth.session->IsModified());
    QCOMPARE(Rows(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))),
             Texts(AdaListing(CalendarYearRules()).rows));
    const QString line = form.periodsInTime().info()->lblRuleSet->text();
    QVERIFY2(line.startsWith(QStringLiteral("Rule set: Calendar years; Year and Capricorn: "
                                            "365.25-day year")),
             qPrintable(line));

    // The PDF of the periods names the set in its header.
    const QString pdf = File(QStringLiteral("calendar-years.pdf"));
    WritePeriodsPdf(form.periodsInTime().Report(), pdf);
    const QStringList pages = PdfPages(pdf);
    QVERIFY(!pages.isEmpty());
    const QString named = LineWith(pages.front(), QStringLiteral("Rule set"));
    QVERIFY2(named.contains(QStringLiteral("Calendar years; Year and Capricorn: 365.25-day year")),
             qPrintable(pages.front()));
}

void BirthsWindowTest::universalTimeListsFromTheBirthsUniversalMoment() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterQueens(birth.window);
    TRulesDialog* dialog = OpenRulesDialog(form);
    RuleChoice(*dialog, "reckon", "ut")->click();
    ClickOk(*dialog);
    Click(form.findChild<QPushButton*>(QStringLiteral("btnCalculateTavrel")));
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
    // New York kept daylight saving time in June 1946 (UTC-4, as Python's zoneinfo gives it):
    // 10:54 local time is 14:54 universal time.
    periods::GeneralListingInput input;
    input.name = "Queens 1946";
    // EnterQueens does not turn the dial or set the number of periods, so the expected listing
    // takes the sign, the number and the style from the window. What the test fixes itself is the
    // moment: 10:54 plus four hours is 14:54, still on 14 June, so the date stays the same.
    input.startSignName = std::string(zodiac::LongSignName(form.ChosenSign()));
    input.birth = {1946, 6, 14};
    input.timeText = "14:54:00";
    input.numberText =
        form.findChild<QLineEdit*>(QStringLiteral("EditNumMajPeriods"))->text().toStdString();
    input.style = form.SelectedRowStyle();
    // The rule is set here too, although the time is already given in universal time. The listing
    // in the window was made under this rule, and the two are compared row by row.
    input.rules.reckoning = periods::ReckoningRule::UniversalTime;
    periods::GeneralList universal;
    periods::ListGeneralPeriods(input, universal);
    QCOMPARE(Rows(form.findChild<kalvero::app::PeriodListView*>(QStringLiteral("ListBoxTavrel"))),
             Texts(universal.rows));

    // Without a zone there is no universal time to start from.
    Click(form.findChild<QPushButton*>(QStringLiteral("btnClearList")));
    TypeInto(
        form.findChild<kalvero::app::BirthPlaceGroup*>(QStringLiteral("gbBirthPlace"))->EditZone,
        QString());
    Click(form.findChild<QPushButton*>(QStringLiteral("btnCalculateTavrel")));
    QCOMPARE(birth.window.errors().size(), 1);
    QVERIFY2(birth.window.errors().front().startsWith(
                 QStringLiteral("Reckoning the periods in universal time needs the birth's zone")),
             qPrintable(birth.window.errors().front()));
}

void BirthsWindowTest::thePeaksFollowTheRulesOfCountingAndGrading() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterAda(form);  // released from Leo
    TRulesDialog* dialog = OpenRulesDialog(form);
    RuleChoice(*dialog, "peaks-from", "lot")->click();
    RuleChoice(*dialog, "peak-grades", "10-only")->click();
    ClickOk(*dialog);
    Click(form.findChild<QPushButton*>(QStringLiteral("btnCalculateTavrel")));
    // Fortune is put in a sign other than the starting one, so the two ways of counting give
    // different results: the 10th sign from Aries is Capricorn, while the 10th from Leo is (4 + 9)
    // % 12 = 1, Taurus.
    form.periodsInTime().momentBar()->cbFortuneSign->setCurrentText(QStringLiteral("Aries"));
    QVERIFY2(birth.window.errors().isEmpty(), qPrintable(birth.window.errors().join('\n')));
    // Counted from Leo, not from Fortune in Aries, the 10th sign (Taurus) alone is a peak.
    constexpr int kTaurus = 1;  // sign index
    const PeriodsReport report = form.periodsInTime().Report();
    const std::vector<periods::PeriodRow>& rows = form.document().Listing().periods;
    QCOMPARE(report.generalRows.size(), rows.size());
    int peaks = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The signs in the listing are numbers that go on growing past 11, so the remainder is
        // taken before the comparison: 13 and 25 are Taurus just as 1 is.
        const bool tenthFromLeo = rows[k].sign % 12 == kTaurus;
        QCOMPARE(report.generalRows[k].marks.peak, tenthFromLeo ? PeakMark::Major : PeakMark::None);
        peaks += tenthFromLeo ? 1 : 0;
    }
    // Without this the loop would also pass for a listing with no Taurus in it, where each row is
    // rightly without a mark.
    QVERIFY(peaks > 0);
    // The PDF's key says how the peaks were counted and graded.
    const QString pdf = File(QStringLiteral("peaks.pdf"));
    WritePeriodsPdf(report, pdf);
    const QStringList pages = PdfPages(pdf);
    QVERIFY(!pages.isEmpty());
    // The key may run over several lines on the page. simplified() turns each run of white space
    // into one blank, so the sentence can be searched for in one piece.
    const QString key = pages.front().simplified();
    QVERIFY2(key.contains(QStringLiteral("Marks: peaks counted from the released lot itself, "
                                         "graded: the 10th sign only;")),
             qPrintable(key));
    // The key must describe the rules in force and not the usual ones: with the 10th sign as the
    // sole peak, a line about moderate peaks would explain a mark that does not occur.
    QVERIFY(!key.contains(QStringLiteral("a moderate peak (1st and 7th)")));
}

}  // namespace kalvero::app::testing

// Makes the QApplication, which the widgets need, and runs the slots of the class. The class with
// Q_OBJECT is declared in a source file and not in a header, so the generated moc file has to be
// included after it.
QTEST_MAIN(kalvero::app::testing::BirthsWindowTest)
#include "births_window_test.moc"
