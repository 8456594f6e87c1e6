// "Now", "Show Julian", "Show Date", "Clear Lists", "Exit" and the error display, driven
// through the window's own controls.
#include <QPushButton>
#include <QRadioButton>

#include "astro/kest_date_time.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::Serial;
using kalvero::app::testing::TypeInto;

// Drives the window's command buttons by typing and clicking, then compares the date, time and
// Julian day fields with fixed texts. A slot ending in _data fills a table, and the slot of the
// same name without the suffix runs once for each row. Each run opens its own OpenWindow, so no
// text, style or error carries over. The time comes from a clock the test can set, and
// window.errors() collects the messages, so a refusal is compared as an exact list.
class FormCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void nowRefreshesDateAndTimeButNotTheJulianDay();
    void nowWritesTheDateInTheSelectedStyle_data();
    void nowWritesTheDateInTheSelectedStyle();
    void selectingAStyleAloneChangesNoField();
    void showJulianReadsTheDateInTheSelectedStyle_data();
    void showJulianReadsTheDateInTheSelectedStyle();
    void europeanNowThenShowJulianKeepsDayAndMonth();
    void showJulianRefusesUnreadableText_data();
    void showJulianRefusesUnreadableText();
    void showDateWritesDateAndTimeInTheSelectedStyle_data();
    void showDateWritesDateAndTimeInTheSelectedStyle();
    void showDateRefusesTextAndChangesNothing_data();
    void showDateRefusesTextAndChangesNothing();
    void errorsLeaveTheWindowWorking();
    void exitClosesTheWindow();
};

// The clock is moved on after the window has opened, so the new texts can only come from the
// button. 23:05 has to appear on the twelve-hour scale, as 11:05:00 PM.
void FormCommandsTest::nowRefreshesDateAndTimeButNotTheJulianDay() {
    OpenWindow window;
    const QString julianDay = window.find<QLineEdit>("EditJD")->text();
    window.clock().Set(Serial(2031, 12, 1, 23, 5, 0));

    Click(window.find<QPushButton>("btnNow"));

    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("12/1/2031"));
    QCOMPARE(window.find<QLineEdit>("EditTime")->text(), QStringLiteral("11:05:00 PM"));
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), julianDay);
}

void FormCommandsTest::nowWritesTheDateInTheSelectedStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("date");

    QTest::newRow("European d/m/yyyy") << "rbEuropean"
                                       << "24/2/2016";
    QTest::newRow("American m/d/yyyy") << "rbAmerican"
                                       << "2/24/2016";
    QTest::newRow("Scientific yyyy/m/d") << "rbScientific"
                                         << "2016/2/24";
}

void FormCommandsTest::nowWritesTheDateInTheSelectedStyle() {
    QFETCH(QString, style);
    QFETCH(QString, date);
    OpenWindow window;

    // The name comes from the row, so the button is looked up at run time; findChild returns null
    // if no radio button has that name.
    Click(window->findChild<QRadioButton*>(style));
    Click(window.find<QPushButton>("btnNow"));

    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), date);
}

// Choosing a style runs no command. Time and Julian day are compared as text, so even a
// recalculation that changed only the last decimals would fail.
void FormCommandsTest::selectingAStyleAloneChangesNoField() {
    OpenWindow window;
    const QString julianDay = window.find<QLineEdit>("EditJD")->text();

    Click(window.find<QRadioButton>("rbEuropean"));

    QVERIFY(window.find<QRadioButton>("rbEuropean")->isChecked());
    QVERIFY(!window.find<QRadioButton>("rbAmerican")->isChecked());
    // The same date, written in the new order; nothing else changes.
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("24/2/2016"));
    QCOMPARE(window.find<QLineEdit>("EditTime")->text(), QStringLiteral("7:33:46 AM"));
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), julianDay);
}

// The expected number is the count at midnight, which ends in .5, plus the elapsed part of the
// day. 7:33:46 AM is 27226 of 86400 seconds, about 0.31511574, so 2457442.5 becomes
// 2457442.81511574.
void FormCommandsTest::showJulianReadsTheDateInTheSelectedStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("julianDay");

    QTest::newRow("American") << "rbAmerican"
                              << "2/24/2016"
                              << "7:33:46 AM"
                              << "2457442.81511574";
    QTest::newRow("European") << "rbEuropean"
                              << "24/2/2016"
                              << "7:33:46 AM"
                              << "2457442.81511574";
    QTest::newRow("Scientific") << "rbScientific"
                                << "2016/2/24"
                                << "7:33:46 AM"
                                << "2457442.81511574";
    // Dots separate the parts as well as slashes do, and the month still comes first. 19:26:24 is
    // 69984 seconds, exactly 0.81 of a day, so 2436115.5 becomes 2436116.31.
    QTest::newRow("dots and a 24-hour time") << "rbAmerican"
                                             << "10.4.1957"
                                             << "19:26:24"
                                             << "2436116.31";
    // Counting with bc has no year 0, so 100 bc is the year -99 when years are numbered through
    // zero. A Julian day begins at noon, hence the whole number.
    QTest::newRow("before Christ") << "rbAmerican"
                                   << "1/27/100 bc"
                                   << "12:00:00 PM"
                                   << "1684925";
    QTest::newRow("29 February of a leap year") << "rbAmerican"
                                                << "2/29/2016"
                                                << "0:00:00"
                                                << "2457447.5";
}

void FormCommandsTest::showJulianReadsTheDateInTheSelectedStyle() {
    QFETCH(QString, style);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, julianDay);
    // This start date occurs in none of the rows, so an expected number cannot already stand in
    // the field.
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));

    // The style is chosen before the typing because a change of style rewrites a readable date.
    Click(window->findChild<QRadioButton*>(style));
    TypeInto(window.find<QLineEdit>("EditDate"), date);
    TypeInto(window.find<QLineEdit>("EditTime"), time);
    Click(window.find<QPushButton>("btnShowJulian"));

    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), julianDay);
}

// The date goes from the clock into the field and is read back in the same order. Read month
// first, 24/2/2016 would have a month 24 and be refused.
void FormCommandsTest::europeanNowThenShowJulianKeepsDayAndMonth() {
    OpenWindow window(Serial(2016, 2, 24, 7, 33, 46));

    Click(window.find<QRadioButton>("rbEuropean"));
    Click(window.find<QPushButton>("btnNow"));
    Click(window.find<QPushButton>("btnShowJulian"));

    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("24/2/2016"));
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), QStringLiteral("2457442.81511574"));
    // The fields alone would not show which month and day were stored, so the form's DateTime is
    // asked as well.
    QCOMPARE(window->DateTime->GetLocalMonth(), 2);
    QCOMPARE(window->DateTime->GetLocalDay(), 24);
    QCOMPARE(QString::fromStdString(window->DateTime->GetLocalDate()), QStringLiteral("24/2/2016"));
}

// Each message quotes the typed text, so an empty date gives empty quotes. With both fields bad,
// one message is expected, about the date.
void FormCommandsTest::showJulianRefusesUnreadableText_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("message");

    QTest::newRow("date without a year") << "2/24"
                                         << "7:33:46 AM"
                                         << "'2/24' is not a valid date.";
    QTest::newRow("letters in the year") << "2/24/20x6"
                                         << "7:33:46 AM"
                                         << "'2/24/20x6' is not a valid date.";
    QTest::newRow("empty date") << ""
                                << "7:33:46 AM"
                                << "'' is not a valid date.";
    QTest::newRow("time that is no time") << "3/1/2016"
                                          << "half past seven"
                                          << "'half past seven' is not a valid time.";
    QTest::newRow("both unreadable, the date is reported") << "x"
                                                           << "y"
                                                           << "'x' is not a valid date.";
}

// A refusal must leave nothing half done. With 3/1/2016 only the time is bad, so a stored day of
// 24 at the end shows that the readable date was not taken over on its own.
void FormCommandsTest::showJulianRefusesUnreadableText() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, message);
    OpenWindow window;
    const QString julianDay = window.find<QLineEdit>("EditJD")->text();
    const double moment = window->DateTime->GetJulianDate();

    TypeInto(window.find<QLineEdit>("EditDate"), date);
    TypeInto(window.find<QLineEdit>("EditTime"), time);
    Click(window.find<QPushButton>("btnShowJulian"));

    QCOMPARE(window.errors(), QStringList{message});
    QCOMPARE(window.find<QLineEdit>("EditJD")->text(), julianDay);
    // QCOMPARE allows doubles a relative difference of about 1e-12, here roughly 0.2 seconds.
    QCOMPARE(window->DateTime->GetJulianDate(), moment);
    QCOMPARE(window->DateTime->GetLocalDay(), 24);
}

// 2457442.81512369 lies 0.31512369 of a day past midnight, about 27226.69 seconds. The rows expect
// 7:33:46, so the part of a second is dropped, not rounded up to 47.
void FormCommandsTest::showDateWritesDateAndTimeInTheSelectedStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("julianDay");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    QTest::newRow("American") << "rbAmerican"
                              << "2457442.81512369"
                              << "2/24/2016"
                              << "7:33:46 AM";
    QTest::newRow("European") << "rbEuropean"
                              << "2457442.81512369"
                              << "24/2/2016"
                              << "7:33:46 AM";
    QTest::newRow("Scientific") << "rbScientific"
                                << "2457442.81512369"
                                << "2016/2/24"
                                << "7:33:46 AM";
    // The last day of the Julian calendar: 2299159.5 is 4 October 1582, and the next midnight,
    // 2299160.5, is already 15 October.
    QTest::newRow("Julian calendar before the reform") << "rbAmerican"
                                                       << "2299159.5"
                                                       << "10/4/1582"
                                                       << "12:00:00 AM";
    // Day 0 begins at noon on 1 January -4712, so the midnight before it is -0.5, the lowest value
    // accepted. The year is written with a minus sign, not with bc.
    QTest::newRow("first supported day") << "rbAmerican"
                                         << "-0.5"
                                         << "1/1/-4712"
                                         << "12:00:00 AM";
}

void FormCommandsTest::showDateWritesDateAndTimeInTheSelectedStyle() {
    QFETCH(QString, style);
    QFETCH(QString, julianDay);
    QFETCH(QString, date);
    QFETCH(QString, time);
    OpenWindow window(Serial(2020, 7, 1, 9, 0, 0));

    Click(window->findChild<QRadioButton*>(style));
    TypeInto(window.find<QLineEdit>("EditJD"), julianDay);
    Click(window.find<QPushButton>("btnShowDate"));

    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), date);
    QCOMPARE(window.find<QLineEdit>("EditTime")->text(), time);
}

// Two kinds of refusal: text that gives no finite number, and a number outside the calendar. 1e400
// overflows a double and belongs to the first; 1e300 is a valid double and fails only the range
// check. The range includes -0.5 but not 5373484.5, the midnight that opens the year 10000.
void FormCommandsTest::showDateRefusesTextAndChangesNothing_data() {
    QTest::addColumn<QString>("julianDay");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty field") << ""
                                 << "'' is not a valid floating point value.";
    QTest::newRow("not a number") << "tomorrow"
                                  << "'tomorrow' is not a valid floating point value.";
    QTest::newRow("beyond the double range") << "1e400"
                                             << "'1e400' is not a valid floating point value.";
    QTest::newRow("before the first day")
        << "-0.6"
        << "'-0.6' lies outside the supported Julian days, -0.5 up to 5373484.5.";
    QTest::newRow("the year 10000")
        << "5373484.5"
        << "'5373484.5' lies outside the supported Julian days, -0.5 up to 5373484.5.";
    QTest::newRow("far beyond the calendar")
        << "1e300"
        << "'1e300' lies outside the supported Julian days, -0.5 up to 5373484.5.";
}

void FormCommandsTest::showDateRefusesTextAndChangesNothing() {
    QFETCH(QString, julianDay);
    QFETCH(QString, message);
    OpenWindow window;
    const double moment = window->DateTime->GetJulianDate();

    TypeInto(window.find<QLineEdit>("EditJD"), julianDay);
    Click(window.find<QPushButton>("btnShowDate"));

    QCOMPARE(window.errors(), QStringList{message});
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("2/24/2016"));
    QCOMPARE(window.find<QLineEdit>("EditTime")->text(), QStringLiteral("7:33:46 AM"));
    QCOMPARE(window->DateTime->GetJulianDate(), moment);
}

// The error list grows while the window is open. One entry after two commands means that the
// second ran without complaint, and the new date and time show that it took effect.
void FormCommandsTest::errorsLeaveTheWindowWorking() {
    OpenWindow window;

    TypeInto(window.find<QLineEdit>("EditJD"), QStringLiteral("abc"));
    Click(window.find<QPushButton>("btnShowDate"));
    TypeInto(window.find<QLineEdit>("EditJD"), QStringLiteral("2436116.31"));
    Click(window.find<QPushButton>("btnShowDate"));

    QCOMPARE(window.errors().size(), 1);
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("10/4/1957"));
    QCOMPARE(window.find<QLineEdit>("EditTime")->text(), QStringLiteral("7:26:24 PM"));
}

// Visibility is checked first, since the last check would also pass for a window that never
// opened.
void FormCommandsTest::exitClosesTheWindow() {
    OpenWindow window;
    QVERIFY(window->isVisible());

    Click(window.find<QPushButton>("btnExit"));

    QVERIFY(!window->isVisible());
}

// Supplies main and the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(FormCommandsTest)
#include "form_commands_test.moc"
