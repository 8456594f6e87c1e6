// The window as built and shown: every control of the layout, the start-up values, the
// panel of lists on resize.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>

#include "app/arc_dial.h"
#include "app/toggle_switch.h"
#include "window_fixture.h"

using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::Serial;

namespace {

// The text a control shows, whatever its kind.
QString ControlText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        return box->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

}  // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlSitsWhereTheLayoutPutsIt_data();
    void everyControlSitsWhereTheLayoutPutsIt();
    void windowStartsWithCaptionSizeAndFocus();
    void startUpFillsDateTimeAndJulianDay();
    void showStepPointsTheDialAtAries();
    void buttonsAndSwitchesStartAsLaidOut();
    void listsPanelKeepsItsWidthAndFillsTheHeight();
    void restoreDefaultsIsEnabledOnlyWithAnOptionsFile_data();
    void restoreDefaultsIsEnabledOnlyWithAnOptionsFile();
};

void FormLayoutTest::everyControlSitsWhereTheLayoutPutsIt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");

    const auto row = [](const char* control, const char* container, QRect area, const char* text,
                        bool hidden = false) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(container)
                               << area << QString::fromLatin1(text) << hidden;
    };
    row("EditName", "", {58, 8, 287, 22}, "Your Name Here");
    row("lblName", "", {8, 11, 47, 15}, "Name");
    row("GroupBox1", "", {7, 36, 346, 145}, "Enter Birth Data");
    row("lblDate", "GroupBox1", {8, 24, 41, 15}, "Date");
    row("lblTime", "GroupBox1", {124, 24, 49, 15}, "Time");
    row("EditDate", "GroupBox1", {8, 44, 113, 22}, "2/24/2016");
    row("EditTime", "GroupBox1", {124, 44, 114, 22}, "7:33:46 AM");
    row("lblJD", "GroupBox1", {8, 80, 113, 15}, "Julian Date");
    row("EditJD", "GroupBox1", {80, 76, 158, 22}, "2457442.81511574");
    row("btnShowJulian", "GroupBox1", {240, 77, 100, 22}, "Show Julian");
    row("btnShowDate", "GroupBox1", {240, 45, 100, 22}, "Show Date");
    row("btnNow", "GroupBox1", {8, 108, 332, 30}, "Now");
    row("btnRestoreDefaults", "GroupBox1", {200, 104, 137, 22}, "Restore Defaults", true);
    row("btnSaveSettings", "GroupBox1", {72, 104, 121, 22}, "Save Settings", true);
    row("gbDateStyle", "", {7, 187, 154, 182}, "Date Style");
    row("rbEuropean", "gbDateStyle", {24, 37, 89, 19}, "European");
    row("rbAmerican", "gbDateStyle", {24, 85, 89, 19}, "American");
    row("rbScientific", "gbDateStyle", {24, 133, 89, 19}, "Scientific");
    row("lblSignNameLength", "", {176, 192, 165, 15}, "Sign Name Length");
    row("lblLooseBond", "", {176, 262, 173, 15}, "Loose Bond In Major");
    row("lblNever", "", {176, 304, 49, 15}, "Never");
    row("lblAlways", "", {304, 304, 46, 15}, "Always");
    row("lblShort", "", {176, 234, 49, 15}, "Short");
    row("lblLong", "", {314, 234, 39, 15}, "Long");
    row("lblStart", "", {9, 376, 184, 15}, "Starting Sign");
    row("lblAries", "", {64, 480, 120, 15}, "lblAries");
    row("PnlArcDial", "", {9, 394, 200, 200}, "");
    row("ArcDialZodiac", "PnlArcDial", {40, 40, 120, 120}, "");
    row("ImgCtrlAries", "PnlArcDial", {0, 84, 32, 32}, "");
    row("ImgCtrlCan", "PnlArcDial", {85, 168, 32, 32}, "");
    row("ImgCtrlLib", "PnlArcDial", {168, 84, 32, 32}, "");
    row("ImgCtrlCap", "PnlArcDial", {84, 0, 32, 32}, "");
    row("EditNumMajPeriods", "", {176, 348, 169, 22}, "12");
    row("lblPeriods", "", {176, 331, 153, 15}, "Number of Major Periods");
    row("btnCalculateTavrel", "", {216, 394, 129, 59}, "List Periods");
    row("btnClearList", "", {216, 469, 129, 56}, "Clear Lists");
    row("btnExit", "", {216, 540, 129, 54}, "Exit");
    row("SwitchSignLength", "", {176, 210, 169, 24}, "");
    row("SwitchLooseBondMajor", "", {176, 280, 169, 24}, "");
    row("PanelLists", "", {355, 0, 445, 600}, "");
    row("ListBoxTavrel", "SplitMain", {0, 0, 220, 600}, "");
    row("ListBoxLevel3", "SplitMain", {225, 0, 220, 600}, "");
}

void FormLayoutTest::everyControlSitsWhereTheLayoutPutsIt() {
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, area);
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    OpenWindow window;

    const auto* widget = window->findChild<QWidget*>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    const QObject* expectedParent = container.isEmpty() ? static_cast<QObject*>(&window.form())
                                                        : window->findChild<QObject*>(container);
    QCOMPARE(widget->parent(), expectedParent);
    QCOMPARE(widget->geometry(), area);
    QCOMPARE(ControlText(widget), text);
    QCOMPARE(widget->isHidden(), hidden);
}

void FormLayoutTest::windowStartsWithCaptionSizeAndFocus() {
    OpenWindow window;

    QCOMPARE(window->windowTitle(), QStringLiteral("Kalvero 2.0.0.2"));
    QCOMPARE(window->size(), QSize(800, 600));
    QCOMPARE(window->focusWidget(), window->EditDate);
    QVERIFY(window->lblSign->isHidden());
    QCOMPARE(window->SplitMain->handleWidth(), 5);
}

void FormLayoutTest::startUpFillsDateTimeAndJulianDay() {
    OpenWindow window(Serial(2023, 11, 5, 18, 4, 9));

    QCOMPARE(window->EditDate->text(), QStringLiteral("11/5/2023"));
    QCOMPARE(window->EditTime->text(), QStringLiteral("6:04:09 PM"));
    // 5 November 2023 at midnight is Julian day 2460253.5; 18:04:09 adds 65049 seconds.
    QCOMPARE(window->EditJD->text(), QStringLiteral("2460254.25288194"));
    QCOMPARE(window.errors(), QStringList());
}

void FormLayoutTest::showStepPointsTheDialAtAries() {
    OpenWindow window(Serial(2016, 2, 24, 7, 33, 46), false);
    window->ArcDialZodiac->SetValue(90.0F);
    QCOMPARE(window->lblSign->text(), QStringLiteral("lblSign"));

    window->show();

    QCOMPARE(window->ArcDialZodiac->Value(), 0.0F);
    QCOMPARE(window->lblSign->text(), QStringLiteral("Aries"));
}

void FormLayoutTest::buttonsAndSwitchesStartAsLaidOut() {
    OpenWindow window;

    QVERIFY(window->btnCalculateTavrel->isEnabled());
    QVERIFY(!window->btnClearList->isEnabled());
    // No OptionsFile.txt lies in the test's working directory.
    QVERIFY(!window->btnRestoreDefaults->isEnabled());
    QVERIFY(window->rbAmerican->isChecked());
    QVERIFY(!window->rbEuropean->isChecked());
    QVERIFY(!window->rbScientific->isChecked());
    QVERIFY(!window->SwitchSignLength->IsChecked());
    QVERIFY(!window->SwitchLooseBondMajor->IsChecked());
    QCOMPARE(window->ListBoxTavrel->count(), 0);
    QCOMPARE(window->ListBoxLevel3->count(), 0);
}

void FormLayoutTest::listsPanelKeepsItsWidthAndFillsTheHeight() {
    OpenWindow window;

    window->resize(1000, 700);

    QCOMPARE(window->PanelLists->geometry(), QRect(555, 0, 445, 700));
    QCOMPARE(window->ListBoxTavrel->height(), 700);
    QCOMPARE(window->ListBoxTavrel->width(), 220);
}

void FormLayoutTest::restoreDefaultsIsEnabledOnlyWithAnOptionsFile_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no file") << "" << false;
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a link to a file") << "link" << true;
    QTest::newRow("a link to nothing") << "dangling link" << false;
    QTest::newRow("a folder of that name") << "folder" << false;
}

void FormLayoutTest::restoreDefaultsIsEnabledOnlyWithAnOptionsFile() {
    QFETCH(QString, entry);
    QFETCH(bool, enabled);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    if (entry == QStringLiteral("file") || entry == QStringLiteral("link")) {
        QFile file(entry == QStringLiteral("file") ? QStringLiteral("OptionsFile.txt")
                                                   : QStringLiteral("target.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (entry == QStringLiteral("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("OptionsFile.txt")));
    }
    if (entry.endsWith(QStringLiteral("link"))) {
        QVERIFY(QFile::link(QStringLiteral("target.txt"), QStringLiteral("OptionsFile.txt")));
    }

    OpenWindow window;
    QDir::setCurrent(previous);

    QCOMPARE(window->btnRestoreDefaults->isEnabled(), enabled);
    QVERIFY(window->btnRestoreDefaults->isHidden());
}

QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
