// Selecting and copying rows of both lists with keys and from the context menu.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_place_group.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::DoubleClickRow;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::PutBirthPlaceInNewYork;
using kalvero::app::testing::RowIndex;
using kalvero::app::testing::Rows;
using kalvero::app::testing::TypeAnotherBirthInTokyo;
using kalvero::app::testing::TypeInto;

namespace {

// Only the date and the time are typed, so the name stays as the form opens with it, which is why
// kHeader reads "Your Name Here". Row 3 is the first general period. Double-clicking it opens that
// period, so that the level 3-4 list has rows to copy as well.
void ListWorkedExample(OpenWindow& window) {
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("2/24/2016"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 AM"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3);
}

// The data rows give the list's object name, looked up here among the window's children. findChild
// returns null for a name that no child bears, and the tests use the result at once, so a data row
// must hold an existing object name.
kalvero::app::PeriodListView* ListNamed(OpenWindow& window, const QString& name) {
    return window->findChild<kalvero::app::PeriodListView*>(name);
}

// The birth data a copy of the worked example's rows opens with, then an empty line.
const QString kHeader = QStringLiteral(
    "Periods of Your Name Here\n"
    "Born: 2/24/2016 07:33:46 (local time)\n"
    "Starting sign: Aries, chosen by hand\n"
    "Rule set: default\n"
    "Marks: peaks counted from Aries; loosing: the loosing of the bond\n"
    "\n");

// A separator has no text worth comparing, so it is turned into "-". One comparison of string
// lists then checks the entries, their order and the place of the separator together.
QStringList ActionTexts(const QWidget* widget) {
    QStringList texts;
    for (const QAction* action : widget->actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

}  // namespace

// Every test opens a window of its own, but the clipboard belongs to the whole application and
// keeps what an earlier test copied. A test therefore has to make its own copy before it reads the
// clipboard.
class ListActionsTest : public QObject {
    Q_OBJECT

  private slots:
    void ctrlACtrlCCopiesEveryRowInListOrder_data();
    void ctrlACtrlCCopiesEveryRowInListOrder();
    void ctrlCCopiesTheSelectedRowsInListOrder_data();
    void ctrlCCopiesTheSelectedRowsInListOrder();
    void contextMenusOfferSelectCopyAndPrint();
    void contextMenuCopyUsesTheSameRows();
    void aFailedListingCopiesNoEarlierBirthData();
    void aCopyTellsTheListedBirthAfterTheFieldsAreEdited_data();
    void aCopyTellsTheListedBirthAfterTheFieldsAreEdited();
};

// Qt Test runs the test of the same name once for each row added here. The row carries the object
// name of the list that ListNamed looks up.
void ListActionsTest::ctrlACtrlCCopiesEveryRowInListOrder_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("general list") << "ListBoxTavrel";
    QTest::newRow("level 3-4 list") << "ListBoxLevel3";
}

void ListActionsTest::ctrlACtrlCCopiesEveryRowInListOrder() {
    QFETCH(QString, list);
    OpenWindow window;
    ListWorkedExample(window);
    kalvero::app::PeriodListView* rows = ListNamed(window, list);
    rows->setFocus();

    QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);

    // The selection is checked apart from the copied text, so a failing Ctrl+A is told from a
    // failing Ctrl+C. The count takes in all rows of the list, those above the first period too.
    QCOMPARE(rows->selectionModel()->selectedRows().size(), rows->count());
    const QString copied = QGuiApplication::clipboard()->text();
    // The failure message shows only the first 400 characters, enough for the header without
    // printing the whole list.
    QVERIFY2(copied.startsWith(kHeader), qPrintable(copied.left(400)));
    // What follows the header is split into lines and compared with the list's rows. The helper
    // returns a text that tells the first thing wrong, or an empty one when lines and rows agree.
    const QString problem =
        kalvero::app::testing::MarkedLinesProblem(copied.mid(kHeader.size()).split('\n'), rows);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ListActionsTest::ctrlCCopiesTheSelectedRowsInListOrder_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("copied");
    // The leading blanks that indent a sub-period belong to the copied text. The last row ends
    // without a line break, as the whole clipboard text is compared.
    QTest::newRow("general list, blanks kept")
        << "ListBoxTavrel"
        << "        Ta sub begins 5/19/2017\nTa major and sub begin 12/7/2030";
    // A row with a mark has it after two blanks. A row without one ends at its own text, with no
    // blanks to fill the column.
    QTest::newRow("level 3-4 list, with the marks' column")
        << "ListBoxLevel3"
        << "     Ar L4 begins 2/24/2016, 07:33 am  moderate peak\n"
           "     Ge L4 begins 2/29/2016, 02:33 am";
}

void ListActionsTest::ctrlCCopiesTheSelectedRowsInListOrder() {
    QFETCH(QString, list);
    QFETCH(QString, copied);
    OpenWindow window;
    ListWorkedExample(window);
    kalvero::app::PeriodListView* rows = ListNamed(window, list);
    // In the general list row 4 is the sub-period that begins 5/19/2017 and row 14 the next
    // general period. In the level 3-4 list row 5 lies between the two chosen rows, so a copy that
    // took the whole range would be noticed.
    const int first = 4;
    const int second = list == QStringLiteral("ListBoxTavrel") ? 14 : 6;
    rows->setFocus();

    // Chosen bottom first, copied in list order.
    rows->scrollTo(RowIndex(rows, second));
    // The click needs a point inside the visible part of the list, so the row is scrolled into
    // view before its rectangle is asked for. A plain click also drops any selection made before.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualRect(RowIndex(rows, second)).center());
    rows->scrollTo(RowIndex(rows, first));
    // Ctrl adds this row to the selection; without it the click would replace the row chosen
    // first. The rectangle is asked for again after scrolling, since the rows may have moved.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      rows->visualRect(RowIndex(rows, first)).center());
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), kHeader + copied);
}

void ListActionsTest::contextMenusOfferSelectCopyAndPrint() {
    OpenWindow window;

    // With this policy Qt builds the context menu from the widget's own actions, so comparing
    // those actions below is the same as comparing the menu, without opening it.
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->contextMenuPolicy(),
             Qt::ActionsContextMenu);
    QCOMPARE(ActionTexts(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             (QStringList{"Select All", "Copy", "-", QStringLiteral("Print\u2026")}));
    QCOMPARE(
        ActionTexts(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")),
        (QStringList{"Select All", "Copy", "-", QStringLiteral("Print Level 3 - 4 List\u2026")}));
}

void ListActionsTest::contextMenuCopyUsesTheSameRows() {
    OpenWindow window;
    ListWorkedExample(window);
    const QList<QAction*> actions =
        window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->actions();

    // The positions follow the menu order checked in the test above: 0 is Select All and 1 is
    // Copy. Selecting has to come first, as Copy takes the selected rows.
    actions.at(0)->trigger();
    actions.at(1)->trigger();

    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith(kHeader));
    const QString problem = kalvero::app::testing::MarkedLinesProblem(
        copied.mid(kHeader.size()).split('\n'),
        window.find<kalvero::app::PeriodListView>("ListBoxLevel3"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ListActionsTest::aFailedListingCopiesNoEarlierBirthData() {
    OpenWindow window;
    ListWorkedExample(window);
    // The list is emptied before the failing attempt, so rows of the worked example found
    // afterwards could only have been brought back by that attempt. "many" is no number, which
    // makes the listing fail with one error.
    Click(window.find<QPushButton>("btnClearList"));
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QStringLiteral("many"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QCOMPARE(window.errors().size(), 1);
    window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->setFocus();
    QTest::keyClick(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), Qt::Key_A,
                    Qt::ControlModifier);
    QTest::keyClick(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), Qt::Key_C,
                    Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy is just the rows as shown, with no header before them. This alone would also hold
    // if the old periods were still on show, so the loop below looks for traces of them.
    QCOMPARE(copied,
             Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")).join(QChar('\n')));
    // Neither the birth data nor a period of the listing made before.
    for (const char* earlier : {"Periods of", "Born:", "Starting sign:", " begins "}) {
        QVERIFY2(!copied.contains(QLatin1String(earlier)), qPrintable(copied));
    }
}

void ListActionsTest::aCopyTellsTheListedBirthAfterTheFieldsAreEdited_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("general list") << "ListBoxTavrel";
    QTest::newRow("level 3-4 list") << "ListBoxLevel3";
}

// Listed for Ada born in Queens; then the name and the place are edited to another birth and
// another moment shown, without listing again: a copy still tells the listed birth, on its clock.
void ListActionsTest::aCopyTellsTheListedBirthAfterTheFieldsAreEdited() {
    QFETCH(QString, list);
    OpenWindow window;
    auto* place = window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace");
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Ada Example"));
    place->SetPlaceName(QStringLiteral("Queens"));
    PutBirthPlaceInNewYork(window);
    ListWorkedExample(window);
    TypeAnotherBirthInTokyo(window);
    kalvero::app::MomentBar* moment = window->periodsInTime().momentBar();
    TypeInto(moment->EditMoment, QStringLiteral("2016-03-01 12:00"));
    Click(moment->btnMomentShow);
    // If the new moment had been refused, the window would not have changed and the checks below
    // would prove nothing.
    QCOMPARE(window.errors(), QStringList());

    kalvero::app::PeriodListView* rows = ListNamed(window, list);
    // Neither the edits nor the other moment may have emptied the list.
    QVERIFY(rows->count() > 3);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // The birth falls in February, when New York is five hours behind universal time. The offset
    // is written with the true minus sign, U+2212, and not with a hyphen. Only the lines up to the
    // starting sign are compared here.
    const QString header = QStringLiteral(
        "Periods of Ada Example\n"
        "Born: 2/24/2016 07:33:46 (local time)\n"
        "Place: Queens (40.7000, -73.8300)\n"
        "Zone: America/New_York (UTC\u221205:00 at the birth)\n"
        "Starting sign: Aries, chosen by hand\n");
    QVERIFY2(copied.startsWith(header), qPrintable(copied.left(400)));
    for (const QString& edited : {QStringLiteral("Someone Else"), QStringLiteral("Tokyo")}) {
        QVERIFY2(!copied.contains(edited), qPrintable(edited));
    }
}

QTEST_MAIN(ListActionsTest)
#include "list_actions_test.moc"
