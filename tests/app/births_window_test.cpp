// Saved births in the window: save, reopen, delete, the title mark, the question before
// closing, a damaged births file and the lazy opening, offscreen on a births file in a
// temporary folder. Settings and standard paths point into that folder too.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "app/arc_dial.h"
#include "app/birth_session.h"
#include "app/births_dialog.h"
#include "app/toggle_switch.h"
#include "store/birth_store.h"
#include "store/utc_clock.h"
#include "window_fixture.h"

namespace kalvero::app::testing {
namespace {

// Answers the questions as a test says, and remembers what was asked.
class ScriptedQuestions final : public BirthQuestions {
  public:
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    bool deleteAnswer = true;
    QString fileAnswer;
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
};

// A window with its births session on a given births file.
struct BirthsWindow {
    explicit BirthsWindow(const QString& path) {
        session = new TBirthSession(window.form(), clock);
        auto scripted = std::make_unique<ScriptedQuestions>();
        questions = scripted.get();
        session->SetQuestions(std::move(scripted));
        session->SetStorePath(path.toStdString());
    }

    OpenWindow window;
    store::ManualUtcClock clock{1767323045006, 1000};
    TBirthSession* session = nullptr;
    ScriptedQuestions* questions = nullptr;
};

void TurnDialTo(TFormTavrel& form, double degrees) {
    form.ArcDialZodiac->SetValue(static_cast<float>(degrees));
    form.ArcDialZodiacMouseUp(form.ArcDialZodiac, Qt::LeftButton, {}, {});
    emit form.ArcDialZodiac->mouseReleased(Qt::LeftButton, {}, {});
}

// Types Ada's birth into the window.
void EnterAda(TFormTavrel& form) {
    TypeInto(form.EditName, QStringLiteral("Ada Lovelace"));
    TypeInto(form.EditDate, QStringLiteral("12/10/1815"));
    TypeInto(form.EditTime, QStringLiteral("1:30:00 PM"));
    TypeInto(form.EditNumMajPeriods, QStringLiteral("5"));
    form.SwitchSignLength->setChecked(true);
    TurnDialTo(form, 120.0);  // Leo
}

}  // namespace

class BirthsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void aBirthIsSavedReopenedAndDeleted();
    void theTitleNamesThePersonAndMarksUnsavedChanges();
    void saveAsKeepsTheOpenedBirthAndAddsANewOne();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void aDamagedFileIsReportedAndSavingWaitsForAnotherFile();
    void theBirthsCommandsAreInTheFileMenu();
    void theFileIsOpenedOnlyOnFirstUse();
    void theLastOpenedBirthReopensAtStart();
    void theDialogSearchesAsYouTypeAndSorts();

  private:
    QString File(const QString& name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
    QString path_;
};

void BirthsWindowTest::initTestCase() {
    QVERIFY(folder_.isValid());
    qputenv("HOME", folder_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", File(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", File(QStringLiteral("data")).toUtf8());
    qunsetenv("KALVERO_DB");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("kalvero-births-window-test"));
}

void BirthsWindowTest::init() {
    static int round = 0;
    path_ = File(QStringLiteral("births-%1.sqlite").arg(++round));
    QSettings().clear();
}

void BirthsWindowTest::aBirthIsSavedReopenedAndDeleted() {
    std::int64_t id = 0;
    {
        BirthsWindow first(path_);
        EnterAda(first.window.form());
        QTest::keySequence(&first.window.form(), QKeySequence::Save);
        QVERIFY2(first.window.errors().isEmpty(), qPrintable(first.window.errors().join('\n')));
        id = first.session->OpenedId();
        QVERIFY(id > 0);
        QVERIFY(!first.session->IsModified());
    }
    {
        const store::ManualUtcClock clock(0);
        const store::BirthStore births(path_.toStdString(), clock, store::OpenMode::ReadOnly);
        const store::BirthRecord saved = births.Get(id);
        QCOMPARE(saved.name, std::string("Ada Lovelace"));
        QCOMPARE(saved.year, 1815);
        QCOMPARE(saved.month, 12);
        QCOMPARE(saved.day, 10);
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
    QCOMPARE(dialog->ListBirths->count(), 1);
    Click(dialog->btnOpen);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(form.EditName->text(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(form.EditDate->text(), QStringLiteral("12/10/1815"));
    QCOMPARE(form.EditTime->text(), QStringLiteral("1:30:00 PM"));
    QCOMPARE(form.EditNumMajPeriods->text(), QStringLiteral("5"));
    QCOMPARE(form.lblSign->text(), QStringLiteral("Leo"));
    QVERIFY(form.SwitchSignLength->isChecked());
    QCOMPARE(form.ListBoxTavrel->item(1)->text(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(form.ListBoxTavrel->item(3)->text(),
             QStringLiteral("Leo major and sub begin 12/10/1815"));
    QVERIFY(!second.session->IsModified());

    QTest::keySequence(&form, QKeySequence::Open);
    second.questions->deleteAnswer = false;
    Click(dialog->btnDelete);
    QCOMPARE(dialog->ListBirths->count(), 1);
    second.questions->deleteAnswer = true;
    Click(dialog->btnDelete);
    QCOMPARE(second.questions->asked, QStringList({QStringLiteral("delete Ada Lovelace"),
                                                   QStringLiteral("delete Ada Lovelace")}));
    QCOMPARE(dialog->ListBirths->count(), 0);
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
    QCOMPARE(form.windowTitle(), QStringLiteral("New birth[*] \u2014 Kalvero 2.0.0.2"));
    QVERIFY(birth.session->Save());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ada Lovelace[*] \u2014 Kalvero 2.0.0.2"));
    QVERIFY(!form.isWindowModified());
    TypeInto(form.EditTime, QStringLiteral("2:00 PM"));
    QVERIFY(form.isWindowModified());
    QVERIFY(birth.session->Save());
    QVERIFY(!form.isWindowModified());
    QCOMPARE(birth.session->Store()->Get(birth.session->OpenedId()).time, std::string("14:00:00"));
}

void BirthsWindowTest::saveAsKeepsTheOpenedBirthAndAddsANewOne() {
    BirthsWindow birth(path_);
    EnterAda(birth.window.form());
    QVERIFY(birth.session->Save());
    const std::int64_t first = birth.session->OpenedId();
    TypeInto(birth.window->EditName, QStringLiteral("Ada's twin"));
    birth.session->actSaveAs->trigger();
    QVERIFY(birth.session->OpenedId() != first);
    QCOMPARE(birth.session->Store()->Count(), std::int64_t{2});
    QCOMPARE(birth.session->Store()->Get(first).name, std::string("Ada Lovelace"));
}

void BirthsWindowTest::closingWithUnsavedChangesAsks_data() {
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
    for (const bool byExit : {false, true}) {
        const QString path = path_ + (byExit ? QStringLiteral("-exit") : QString());
        BirthsWindow birth(path);
        EnterAda(birth.window.form());
        birth.questions->saveAnswer = static_cast<SaveAnswer>(answer);
        if (byExit) {
            Click(birth.window->btnExit);
        } else {
            birth.window->close();
        }
        QCOMPARE(birth.questions->asked, QStringList({QStringLiteral("save Ada Lovelace")}));
        QCOMPARE(birth.window->isVisible(), !closes);
        if (savedBirths > 0) {
            QCOMPARE(birth.session->Store()->Count(), savedBirths);
        } else {
            QVERIFY(!std::filesystem::exists(path.toStdString()));
        }
    }
}

void BirthsWindowTest::aDamagedFileIsReportedAndSavingWaitsForAnotherFile() {
    std::ofstream(path_.toStdString()) << "these are not births";
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    EnterAda(form);
    QVERIFY(!birth.session->Save());
    QCOMPARE(birth.window.errors().size(), 2);
    QVERIFY2(birth.window.errors().front().contains(QStringLiteral("not a Kalvero births file")),
             qPrintable(birth.window.errors().front()));
    QVERIFY(birth.window.errors().front().contains(QStringLiteral("Saving is off")));
    QVERIFY(!birth.session->Save());
    QCOMPARE(birth.window.errors().size(), 3);
    QVERIFY(birth.window.errors().last().startsWith(QStringLiteral("Nothing was saved")));

    Click(form.btnCalculateTavrel);
    QVERIFY(form.ListBoxTavrel->count() > 3);

    birth.questions->fileAnswer = File(QStringLiteral("another.sqlite"));
    birth.session->actChooseFile->trigger();
    QVERIFY(birth.session->Save());
    QCOMPARE(birth.session->Store()->Count(), std::int64_t{1});
    std::ifstream damaged(path_.toStdString());
    const std::string kept((std::istreambuf_iterator<char>(damaged)),
                           std::istreambuf_iterator<char>());
    QCOMPARE(kept, std::string("these are not births"));
}

void BirthsWindowTest::theBirthsCommandsAreInTheFileMenu() {
    BirthsWindow birth(path_);
    const QList<QAction*> file = birth.window->fileMenu()->actions();
    QVERIFY(file.size() > 5);
    QCOMPARE(file[0], birth.session->actBirths);
    QCOMPARE(file[1], birth.session->actSave);
    QCOMPARE(birth.session->actBirths->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(birth.session->actSave->shortcut(), QKeySequence(QKeySequence::Save));
}

void BirthsWindowTest::theFileIsOpenedOnlyOnFirstUse() {
    BirthsWindow birth(path_);
    QVERIFY(birth.window->isVisible());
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
    QCOMPARE(again.window->EditName->text(), QStringLiteral("Your Name Here"));
    again.session->ReopenLastBirth();
    QCOMPARE(again.window->EditName->text(), QStringLiteral("Ada Lovelace"));
    QVERIFY(again.window->ListBoxTavrel->count() > 3);

    QSettings().setValue(QStringLiteral("births/reopenLast"), false);
    BirthsWindow off(path_);
    off.session->ReopenLastBirth();
    QCOMPARE(off.window->EditName->text(), QStringLiteral("Your Name Here"));
}

void BirthsWindowTest::theDialogSearchesAsYouTypeAndSorts() {
    BirthsWindow birth(path_);
    TFormTavrel& form = birth.window.form();
    for (const QString& name :
         {QStringLiteral("Zora"), QStringLiteral("adam"), QStringLiteral("Bert")}) {
        TypeInto(form.EditName, name);
        QVERIFY(birth.session->SaveAs());
    }
    birth.session->ShowBirths();
    TBirthsDialog* dialog = birth.session->Dialog();
    QCOMPARE(Rows(dialog->ListBirths).size(), 3);
    QVERIFY(Rows(dialog->ListBirths).front().startsWith(QStringLiteral("adam")));
    dialog->ComboSort->setCurrentIndex(1);
    QVERIFY(Rows(dialog->ListBirths).front().startsWith(QStringLiteral("Bert")));
    QTest::keyClicks(dialog->EditSearch, QStringLiteral("ZO"));
    QCOMPARE(Rows(dialog->ListBirths).size(), 1);
    QVERIFY(Rows(dialog->ListBirths).front().startsWith(QStringLiteral("Zora")));
    QCOMPARE(dialog->lblCount->text(), QStringLiteral("1 births"));
}

}  // namespace kalvero::app::testing

QTEST_MAIN(kalvero::app::testing::BirthsWindowTest)
#include "births_window_test.moc"
