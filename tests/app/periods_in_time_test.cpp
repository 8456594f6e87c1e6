// The moment, the periods in force, the peaks and loosings marked in both lists, the timeline
// and the reports, driven through the real window offscreen.
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/entry/start_from_choice.h"
#include "app/listing/period_rows_model.h"
#include "app/listing/periods_info.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/output/print_dialog.h"
#include "app/output/report_choices.h"
#include "app/place/birth_place_group.h"
#include "app/timeline/timeline_widget.h"
#include "pdf_text.h"
#include "periods/active_periods.h"
#include "periods/list_headers.h"
#include "periods/rules_in_force.h"
#include "reports/period_report.h"
#include "window_fixture.h"

using kalvero::app::MarksAt;
using kalvero::app::PeakMark;
using kalvero::app::testing::Click;
using kalvero::app::testing::DoubleClickRow;
using kalvero::app::testing::LineWith;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::PdfPages;
using kalvero::app::testing::PutBirthPlaceInNewYork;
using kalvero::app::testing::RowData;
using kalvero::app::testing::RowIndex;
using kalvero::app::testing::Rows;
using kalvero::app::testing::RowText;
using kalvero::app::testing::Serial;
using kalvero::app::testing::TypeAnotherBirthInTokyo;
using kalvero::app::testing::TypeInto;

namespace {

// Answers the file question with a fixed path, counting the questions.
class FixedChoices final : public kalvero::app::TReportChoices {
  public:
    // The answer is fixed here once, so a test must choose its path before the export or save
    // command is triggered.
    explicit FixedChoices(QString path) : path_(std::move(path)) {}
    // Two of the three arguments are ignored; the third, the path the window offers, is kept for a
    // test to compare. The answer goes back exactly as given, without an extension added: the test
    // that answers "client" looks for "client.pdf" afterwards.
    QString SavePath(const QString&, const QString&, const QString& offered) override {
        ++asked;
        suggested.append(offered);
        return path_;
    }
    // Stays 0 when a command is refused before it gets as far as asking for a file. Tests read it
    // through a raw pointer taken before the object is moved into the window.
    int asked = 0;
    QStringList suggested;  // the paths offered, in order

  private:
    QString path_;
};

// Takes the place of the print dialog so that no modal window waits for a user: it points the
// printer at a PDF file and accepts at once, and the test then reads that file back with PdfPages.
class PdfPrintDialog final : public kalvero::app::TPrintDialog {
  public:
    explicit PdfPrintDialog(QString path) : path_(std::move(path)) {}
    bool Execute(QPrinter& printer) override {
        // Both settings are made on the caller's own printer, which arrives by reference, so they
        // hold for the printing that follows this call.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        // Accepts the dialog; the test needs printing to go on and leave a file at path_.
        return true;
    }

  private:
    QString path_;
};

// The reference belongs to the window and must not be used after the window is gone.
kalvero::app::PeriodsInTime& Periods(OpenWindow& window) {
    return window->periodsInTime();
}

// The worked example (24 February 2016, 7:33:46 AM, Aries, short names, American style) with
// `generals` general periods, listed at the moment typed into the Moment field (the field's
// present moment when `moment` is empty).
void ListWorkedExample(OpenWindow& window, const QString& moment = {}, int generals = 12) {
    // The fields are filled first and the button is pressed last, because the click is what lists
    // them. Name, birth place, zone and the "Start from" choice are left alone, so a test that
    // needs them sets them before calling this.
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("2/24/2016"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 AM"));
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QString::number(generals));
    // With no moment given the field isn't touched and keeps the present moment that the window's
    // clock gave it.
    if (!moment.isEmpty()) {
        TypeInto(Periods(window).momentBar()->EditMoment, moment);
    }
    Click(window.find<QPushButton>("btnCalculateTavrel"));
}

// Reads the marks from the model, not from the painted pixels. Header rows are scanned as well, so
// a header marked by mistake would show up in the result. Rows come out in ascending order, which
// the comparisons with fixed lists rely on.
QList<int> HighlightedRows(const kalvero::app::PeriodListView* list) {
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (MarksAt(RowIndex(list, row)).active) {
            rows.append(row);
        }
    }
    return rows;
}

// The start a level 3-4 row shows ("Cn L3 begins 9/6/2019, 07:33 pm"), to the minute.
QDateTime ShownStart(const QString& row) {
    // Groups 1 to 3 are month, day and year in the American order, so the rows must have been
    // listed in that style. Groups 4 to 6 are hour, minute and am or pm.
    static const QRegularExpression form(
        QStringLiteral(R"((\d+)/(\d+)/(\d+), (\d\d):(\d\d) (am|pm))"));
    const QRegularExpressionMatch found = form.match(row);
    // The remainder turns the 12-hour clock's 12 into 0 before pm adds its 12: 12 am gives 0, 12
    // pm gives 12 and 07 pm gives 19.
    int hour = found.captured(4).toInt() % 12;
    if (found.captured(6) == QStringLiteral("pm")) {
        hour += 12;
    }
    // QDate takes year, month, day, hence groups 3, 1, 2. A row that doesn't match the form reads
    // as zeros and gives an invalid date, so callers pass only rows that show a start.
    return {QDate(found.captured(3).toInt(), found.captured(1).toInt(), found.captured(2).toInt()),
            QTime(hour, found.captured(5).toInt())};
}

// Independently of the window's answer: the last level-3 row that the list shows starting at
// or before the moment, and the last level-4 row under it that does.
QList<int> Level34RowsInForce(const kalvero::app::PeriodListView* list, const QDateTime& moment) {
    // -1 stands for "none found"; it can't equal a highlighted row, so a missing level makes the
    // comparison fail.
    int level3 = -1;
    int level4 = -1;
    // Rows 0 to 2 are headers without a start; the periods begin at row 3.
    for (int row = 3; row < list->count(); ++row) {
        const QString text = RowText(list, row);
        // A row that starts exactly at the moment counts as in force. Rows show no seconds, so a
        // period beginning at 07:33:46 reads as 07:33 and is taken as begun at 07:33.
        if (ShownStart(text) > moment) {
            continue;
        }
        // A later level-3 row replaces the earlier one and drops the level-4 row found so far,
        // since that one belonged to the period just left. Without the reset, a level-4 row of an
        // older level-3 period could be reported under the new one.
        if (text.contains(QStringLiteral(" L3 "))) {
            level3 = row;
            level4 = -1;
        } else if (level3 >= 0) {
            level4 = row;
        }
    }
    // Level 3 comes first and its level-4 row below it, so the pair is already in the ascending
    // order HighlightedRows gives.
    return {level3, level4};
}

// The list positions of periods of a list (indices into its periods), in order, each once.
QList<int> ListPositions(std::initializer_list<std::size_t> periods) {
    // A general period and its first sub-period share one row. At the birth both have index 0, so
    // both map to row 3 and the result is {3}, not {3, 3}.
    QList<int> rows;
    for (const std::size_t period : periods) {
        const int row = kalvero::periods::kFirstPeriodPosition + static_cast<int>(period);
        if (!rows.contains(row)) {
            rows.append(row);
        }
    }
    // Sorted so that the result compares directly with HighlightedRows, whatever order the levels
    // were passed in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The colour a shown row is painted in at its left end, before its marks and text.
QColor PaintedBackground(const kalvero::app::PeriodListView* list, int row) {
    // Grabs the viewport as it is painted now and reads one pixel in the row's rectangle, which is
    // in viewport coordinates. The row must be scrolled into view, or the point lies outside the
    // image.
    const QImage image = list->viewport()->grab().toImage();
    const QRect shown = list->visualRect(RowIndex(list, row));
    return image.pixelColor(shown.left() + 1, shown.center().y());
}

// The exact background expected on a row in force; the comparison is for equality, so a change of
// the highlight colour in the window has to be made here too.
const QColor kInForce(255, 236, 150);

// A row that is only partly in view counts as visible; one scrolled away has a rectangle outside
// the viewport and doesn't.
bool RowIsVisible(const kalvero::app::PeriodListView* list, int row) {
    return list->viewport()->rect().intersects(list->visualRect(RowIndex(list, row)));
}

// 1 for Fortune's own sign ... 12, from short sign names.
int PlaceFromFortune(const QString& row, int fortune) {
    // In zodiac order, so that a name's index is its sign number, 0 for Aries to 11 for Pisces.
    static const QStringList names = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi",
                                      "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};
    // Sub-period and level-4 rows are indented, so the blanks are trimmed before the two-letter
    // sign name is taken.
    const int sign = static_cast<int>(names.indexOf(row.trimmed().left(2)));
    // Adding 12 keeps the difference from going negative before the remainder. With Fortune in
    // Pisces (11), an Aries row (0) gives (0 - 11 + 12) % 12 + 1 = 2; with Fortune in Gemini (2),
    // a Pisces row gives 9 + 1 = 10.
    return (sign - fortune + 12) % 12 + 1;
}

// The peak rule written out here, apart from the window's own, so that the two can disagree. With
// Fortune in Aries, Capricorn (10th) is major, Aries (1st) and Libra (7th) are moderate and Cancer
// (4th) is minor.
PeakMark ExpectedPeak(int place) {
    switch (place) {
        case 10:
            return PeakMark::Major;
        case 1:
        case 7:
            return PeakMark::Moderate;
        case 4:
            return PeakMark::Minor;
        default:
            return PeakMark::None;
    }
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. Each test opens its own window, so nothing
// carries over from one to the next. Most follow one path: fill the fields, list the worked
// example, act on the moment bar, a list, the timeline or a command, then compare marks, texts or
// files. Messages collected by the window are checked to tell a refusal from success.
class PeriodsInTimeTest : public QObject {
    Q_OBJECT

  private slots:
    void listingHighlightsThePeriodsInForce_data();
    void listingHighlightsThePeriodsInForce();
    void showMovesTheHighlightToANewMoment();
    void theMomentAndItsLinesFollowTheDateStyle_data();
    void theMomentAndItsLinesFollowTheDateStyle();
    void badMomentIsRefusedAndChangesNothing_data();
    void badMomentIsRefusedAndChangesNothing();
    void todayPutsThePresentMomentIn();
    void todayIsThePresentOnTheListsClock_data();
    void todayIsThePresentOnTheListsClock();
    void peaksFollowFortunesSign_data();
    void peaksFollowFortunesSign();
    void loosingIsMarkedAtEveryLevel_data();
    void loosingIsMarkedAtEveryLevel();
    void rowsAfterACutOffSubPeriodAreGrey();
    void marksAreThoseOfTheCoresReport_data();
    void marksAreThoseOfTheCoresReport();
    void timelineClickOpensTheSubPeriod_data();
    void timelineClickOpensTheSubPeriod();
    void clearListsClearsTheMarksAndTimeline();
    void pdfReportOfTheWindow();
    void pdfReportNamesTheBirthPlace_data();
    void pdfReportNamesTheBirthPlace();
    void pdfReportTellsTheListedBirthAfterTheFieldsAreEdited();
    void reportsOfAnEmptyListAreRefused_data();
    void reportsOfAnEmptyListAreRefused();
    void level34ListIsPrintedByItsOwnCommand();
    void timelineImageIsSaved();
    void timelineImageCarriesTheNameAndTheBirth();
};

// "general" holds the rows highlighted in the general list, with the sub-period's row last;
// "status" is only the beginning of the in-force line, so some rows stop before the dates.
void PeriodsInTimeTest::listingHighlightsThePeriodsInForce_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QList<int>>("general");
    QTest::addColumn<QString>("status");
    // An empty moment leaves the window's present, which is the birth itself. The general period
    // and its first sub-period share row 3, so a single row is highlighted.
    QTest::newRow("at the birth, now")
        << QString() << QList<int>{3}
        << "Now: Ar (L1, 2/24/2016 to 12/7/2030) \u00b7 Ar (L2, 2/24/2016 to 5/19/2017)";
    // Cancer is the fourth sub-period counted from Aries, so its row is 3 + 3 = 6, and the general
    // period's row 3 stays highlighted beside it.
    QTest::newRow("inside the Cancer sub-period")
        << "2020-01-01 12:00" << QList<int>{3, 6}
        << "At 1/1/2020 12:00: Ar (L1, 2/24/2016 to 12/7/2030) \u00b7 Cn (L2, 9/6/2019 to "
           "9/25/2021)";
    // Aquarius is the eleventh sub-period, on row 13. It ends on 12/7/2030 because the general
    // period ends there, so both spans in the line close on the same date.
    QTest::newRow("inside the cut-off Aquarius sub-period")
        << "2030-06-01" << QList<int>{3, 13}
        << "At 6/1/2030 00:00: Ar (L1, 2/24/2016 to 12/7/2030) \u00b7 Aq (L2, 1/11/2030 to "
           "12/7/2030)";
    // The change falls at 07:33:46, carried over from the birth time. 07:33:00 is therefore still
    // in Aries, and 07:34:00, in the next row, is already in Taurus.
    QTest::newRow("a minute before the Taurus general period")
        << "2030-12-07 07:33" << QList<int>{3, 13} << "At 12/7/2030 07:33: Ar (L1";
    // The Aries general period fills rows 3 to 13, so Taurus begins on row 14, again one row for
    // the general period and its first sub-period.
    QTest::newRow("just after the Taurus general period begins")
        << "2030-12-07 07:34" << QList<int>{14}
        << "At 12/7/2030 07:34: Ta (L1, 12/7/2030 to 10/26/2038) \u00b7 Ta (L2, 12/7/2030 to";
    // The twelfth general period, Pisces, starts on row 143, and the moment falls in its third
    // sub-period, two rows further down. This row depends on ListWorkedExample listing twelve
    // general periods.
    QTest::newRow("in the last general period")
        << "2215-01-01 00:00" << QList<int>{143, 145} << "At 1/1/2215 00:00: Pi (L1";
}

// The highlight is checked against three sources: the fixed rows of the data, the starts read from
// the level 3-4 rows' own text, and the periods the core finds for the document's moment. A wrong
// answer shared by the window and the core is still caught by the first two.
void PeriodsInTimeTest::listingHighlightsThePeriodsInForce() {
    QFETCH(QString, moment);
    QFETCH(QList<int>, general);
    QFETCH(QString, status);
    OpenWindow window;
    // A date alone has ten characters, "2030-06-01", and gets 00:00 added because the format needs
    // a time. The birth is taken as 07:33 without its 46 seconds, which fits the starts shown to
    // the minute.
    const QDateTime at =
        moment.isEmpty() ? QDateTime(QDate(2016, 2, 24), QTime(7, 33))
                         : QDateTime::fromString(moment.size() == 10 ? moment + " 00:00" : moment,
                                                 QStringLiteral("yyyy-MM-dd HH:mm"));
    ListWorkedExample(window, moment);

    // Checked first, so that a refused listing fails here with its message and not further down as
    // a missing highlight.
    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(HighlightedRows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")), general);
    // Listing has to scroll as well as mark: the sub-period's row may lie far down the list, at
    // row 145 in the last case.
    QVERIFY(
        RowIsVisible(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), general.last()));
    // The level 3-4 list is open on the sub-period in force, its rows in force highlighted.
    const QString opened =
        RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), general.last())
            .trimmed();
    // Compares just the sign name, the first word of each row: the first level-3 period starts in
    // the sign of the sub-period it divides.
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), 3)
                 .section(QChar(' '), 0, 0),
             opened.section(QChar(' '), 0, 0));
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->currentRow(),
             general.last());
    const QList<int> level34 =
        HighlightedRows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"));
    // The list has to show one row in force at each of the two levels; a missing level appears as
    // -1 on the expected side.
    QCOMPARE(level34,
             Level34RowsInForce(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), at));
    QVERIFY(
        RowIsVisible(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), level34.last()));
    // Exactly the periods the core names in force at the window's moment, drawn highlighted.
    const kalvero::app::BirthDocument& document = window->document();
    // The moment is dereferenced just below, so an absent one has to stop the test here.
    QVERIFY(document.Moment().has_value());
    const kalvero::periods::ActivePeriods active =
        kalvero::periods::FindActivePeriods(document.Listing().frame, *document.Moment());
    // ListPositions turns the core's period indices into list rows and merges levels 1 and 2 where
    // they share a row.
    QCOMPARE(HighlightedRows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             ListPositions({active.levels[0].rowIndex, active.levels[1].rowIndex}));
    QCOMPARE(level34, ListPositions({active.levels[2].rowIndex, active.levels[3].rowIndex}));
    // The marks checked so far are data; this looks at the pixels, to show that the list really
    // paints them.
    QCOMPARE(PaintedBackground(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"),
                               level34.last()),
             kInForce);
    // The row below the last one in force must keep another background, or a list painted wholly
    // in the highlight colour would pass. Its existence is checked before its pixel is read.
    const int after = level34.last() + 1;
    QVERIFY(after < window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count());
    QVERIFY(PaintedBackground(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), after) !=
            kInForce);
    const QString line = Periods(window).info()->lblNowStatus->text();
    QVERIFY2(line.startsWith(status), qPrintable(line));
    // The data fix just the start of the line; this fixes its end: levels 3 and 4 with a
    // two-letter sign, then the time to the next change in days, hours or minutes, or "less than a
    // minute". The $ allows nothing after it.
    QVERIFY2(
        line.contains(QRegularExpression(QStringLiteral(
            R"( \(L3\) · \w\w \(L4\) · next change in (\d+ (days?|hours?|minutes?)|less than a minute)$)"))),
        qPrintable(line));
}

// Lists at the birth and then moves the moment with the Return key, where other tests press the
// Show button.
void PeriodsInTimeTest::showMovesTheHighlightToANewMoment() {
    OpenWindow window;
    ListWorkedExample(window);
    const QStringList rowsBefore = Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"));
    TypeInto(Periods(window).momentBar()->EditMoment, QStringLiteral("2025-01-01 00:00"));
    QTest::keyClick(Periods(window).momentBar()->EditMoment, Qt::Key_Return);
    QCOMPARE(window.errors(), QStringList());
    // Libra is the seventh sub-period from Aries, so its row is 3 + 6 = 9; row 3 stays highlighted
    // as the general period still in force.
    QCOMPARE(HighlightedRows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             (QList<int>{3, 9}));
    // The level 3-4 list has to reopen on the new sub-period by itself, without a double-click.
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), 3),
             QStringLiteral("Li L3 begins 12/8/2024, 07:33 am"));
    // The marks never touch the rows' texts.
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")), rowsBefore);
}

void PeriodsInTimeTest::theMomentAndItsLinesFollowTheDateStyle_data() {
    QTest::addColumn<QString>("style");    // the radio button's object name
    QTest::addColumn<QString>("shown");    // 30 September 2019, 12:00, as the field writes it
    QTest::addColumn<QString>("line");     // the in-force line's start
    QTest::addColumn<QString>("typed");    // 1 October 2019, 08:00, in the style
    QTest::addColumn<QString>("tooltip");  // the first general period's start on the timeline
    // The three rows hold the same dates as month/day/year, day/month/year and year/month/day.
    // Days and months carry no leading zero, while the hour keeps two digits, as in 08:00.
    QTest::newRow("American") << "rbAmerican"
                              << "9/30/2019 12:00"
                              << "At 9/30/2019 12:00: Ar (L1, 2/24/2016 to 12/7/2030)"
                              << "10/1/2019 08:00"
                              << "2/24/2016 07:33";
    QTest::newRow("European") << "rbEuropean"
                              << "30/9/2019 12:00"
                              << "At 30/9/2019 12:00: Ar (L1, 24/2/2016 to 7/12/2030)"
                              << "1/10/2019 08:00"
                              << "24/2/2016 07:33";
    QTest::newRow("Scientific") << "rbScientific"
                                << "2019/9/30 12:00"
                                << "At 2019/9/30 12:00: Ar (L1, 2016/2/24 to 2030/12/7)"
                                << "2019/10/1 08:00"
                                << "2016/2/24 07:33";
}

// The moment typed as ISO 8601, the style chosen after the listing: the field, the in-force
// line and the timeline write dates in that style, and the field reads it (and ISO still).
void PeriodsInTimeTest::theMomentAndItsLinesFollowTheDateStyle() {
    QFETCH(QString, style);
    QFETCH(QString, shown);
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QFETCH(QString, tooltip);
    OpenWindow window;
    // Listed before the style is chosen, so the texts already shown must be rewritten by the
    // change of style alone.
    ListWorkedExample(window, QStringLiteral("2019-09-30 12:00"));
    auto* radio = window->findChild<QRadioButton*>(style);
    QVERIFY(radio != nullptr);
    window.find<QRadioButton>("rbScientific")
        ->click();  // a change of style, also for the Scientific row
    radio->click();
    kalvero::app::MomentBar& bar = *Periods(window).momentBar();
    QCOMPARE(bar.EditMoment->text(), shown);
    const QString status = Periods(window).info()->lblNowStatus->text();
    QVERIFY2(status.startsWith(line), qPrintable(status));
    const kalvero::app::TimelineModel& model = Periods(window).timeline()->Model();
    QCOMPARE(model.generals.front().period.beginsText, tooltip);
    QCOMPARE(model.birthText, tooltip);

    // 1 October is a date that stays valid with day and month exchanged: 10/1/2019 read the
    // European way is 10 January 2019.
    TypeInto(bar.EditMoment, typed);
    Click(bar.btnMomentShow);
    QCOMPARE(window.errors(), QStringList());
    const QString october = Periods(window).info()->lblNowStatus->text();
    QVERIFY2(october.startsWith(QStringLiteral("At ") + typed), qPrintable(october));
    // Tells the two readings apart: Cancer begins on 9/6/2019, so 1 October falls in it and 10
    // January doesn't.
    QVERIFY2(october.contains(QStringLiteral("Cn (L2")), qPrintable(october));
    // The same moment in ISO form has to give the very same line, whichever style is chosen.
    TypeInto(bar.EditMoment, QStringLiteral("2019-10-01 08:00"));
    Click(bar.btnMomentShow);
    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(Periods(window).info()->lblNowStatus->text(), october);
    // A date in another style's order is refused with the forms the field reads.
    TypeInto(bar.EditMoment, QStringLiteral("13/13/2019"));
    // In all three orders the month of this date is 13, so the refusal is expected on each data
    // row. No message had been collected before it, hence exactly one afterwards.
    Click(bar.btnMomentShow);
    QCOMPARE(window.errors().size(), 1);
}

// "message" is a part of the expected text. The first three rows can't be read as a moment at all;
// the last two are real moments outside the span from the birth to the end of the last listed
// period.
void PeriodsInTimeTest::badMomentIsRefusedAndChangesNothing_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a moment") << "tomorrow"
                                  << "'tomorrow' is not a moment";
    QTest::newRow("month 13") << "2020-13-01"
                              << "This month number is not recognized";
    QTest::newRow("30 February") << "2020-02-30 10:00"
                                 << "This day does not exist in February";
    QTest::newRow("before the birth") << "2010-01-01 00:00"
                                      << "is before the birth";
    QTest::newRow("after the last period") << "2300-01-01 00:00"
                                           << "is after the last listed period";
}

void PeriodsInTimeTest::badMomentIsRefusedAndChangesNothing() {
    QFETCH(QString, moment);
    QFETCH(QString, message);
    OpenWindow window;
    // A good moment is shown first, so that there is a highlight, a status line and an opened list
    // for the refusal to leave alone.
    ListWorkedExample(window, QStringLiteral("2020-01-01 12:00"));
    const QString status = Periods(window).info()->lblNowStatus->text();
    const QStringList level34 = Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"));

    TypeInto(Periods(window).momentBar()->EditMoment, moment);
    Click(Periods(window).momentBar()->btnMomentShow);

    // One refusal must give one message, not one for each part of the window that needs the
    // moment.
    QCOMPARE(window.errors().size(), 1);
    QVERIFY2(window.errors().front().contains(message), qPrintable(window.errors().front()));
    // Still Aries and its Cancer sub-period, as before the bad input.
    QCOMPARE(HighlightedRows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             (QList<int>{3, 6}));
    QCOMPARE(Periods(window).info()->lblNowStatus->text(), status);
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")), level34);
}

// The clock is moved only after the listing, so the button has to read it at the click; a present
// remembered from when the window opened would give a wrong date.
void PeriodsInTimeTest::todayPutsThePresentMomentIn() {
    OpenWindow window;
    ListWorkedExample(window, QStringLiteral("2020-01-01 12:00"));
    window.clock().Set(Serial(2027, 3, 5, 18, 45, 10));
    Click(Periods(window).momentBar()->btnMomentToday);
    // The clock's 10 seconds are dropped: the field holds the moment to the minute.
    QCOMPARE(Periods(window).momentBar()->EditMoment->text(), QStringLiteral("3/5/2027 18:45"));
    // Sagittarius is the ninth sub-period from Aries, on row 3 + 8 = 11, and the moment falls
    // after its start on 10/29/2026.
    QCOMPARE(HighlightedRows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             (QList<int>{3, 11}));
    // The line opens with "Now:" for a present moment put in by the button, where a typed moment
    // gives "At" and the date.
    QVERIFY(Periods(window).info()->lblNowStatus->text().startsWith(
        QStringLiteral("Now: Ar (L1, 2/24/2016 to 12/7/2030) \u00b7 Sa (L2, 10/29/2026")));
}

void PeriodsInTimeTest::todayIsThePresentOnTheListsClock_data() {
    // From 05:00 UT, New York's 4 hours back give 01:00, the fixed offset gives 10:30, and no zone
    // leaves the computer's 06:00. The offset used is the birth's: New York's winter time, 5 hours
    // behind, would give 00:00 instead. The New York clock text is expected with the minus sign
    // U+2212, not a hyphen.
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("clock");
    // The computer's clock reads 06:00 on 15 December 2026, one hour ahead of universal time
    // (05:00 UT). New York kept daylight saving time in June 1946: UT - 4 hours.
    QTest::newRow("New York 1946, UTC-04:00") << "America/New_York"
                                              << "12/15/2026 01:00"
                                              << "on the birth's clock, UTC\u221204:00";
    QTest::newRow("a fixed offset") << "+05:30"
                                    << "12/15/2026 10:30"
                                    << "on the birth's clock, UTC+05:30";
    QTest::newRow("no zone: the computer's clock") << ""
                                                   << "12/15/2026 06:00"
                                                   << "on this computer's clock";
}

void PeriodsInTimeTest::todayIsThePresentOnTheListsClock() {
    QFETCH(QString, zone);
    QFETCH(QString, moment);
    QFETCH(QString, clock);
    OpenWindow window(Serial(2026, 12, 15, 6, 0, 0));
    // In seconds: 3600 puts the computer's clock one hour ahead of universal time.
    window.clock().SetLocalOffset(3600.0);
    kalvero::app::MomentBar& bar = *Periods(window).momentBar();
    // Nothing is listed yet, so the field still shows the computer's own clock. The same field is
    // expected on the birth's clock after the listing.
    QCOMPARE(bar.EditMoment->text(), QStringLiteral("12/15/2026 06:00"));
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("6/14/1946"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("10:54:00 AM"));
    // The longitude is the same in all three rows; just the zone varies, so the difference in the
    // expected clock comes from the zone.
    TypeInto(window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->EditLongitude,
             QStringLiteral("-73.83"));
    TypeInto(window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->EditZone, zone);

    // The field showed the present: the listing shows it on its own clock.
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // The moment is the same instant as before, written on another clock; only its text changes.
    QCOMPARE(bar.EditMoment->text(), moment);
    QCOMPARE(bar.lblMomentClock->text(), clock);
    // Another moment is typed over the present, so that the next check can't pass on text left
    // from the listing.
    TypeInto(bar.EditMoment, QStringLiteral("2000-01-01 12:00"));
    Click(bar.btnMomentToday);
    QCOMPARE(bar.EditMoment->text(), moment);
    QVERIFY2(Periods(window).info()->lblNowStatus->text().startsWith(QStringLiteral("Now: ")),
             qPrintable(Periods(window).info()->lblNowStatus->text()));
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join(u'\n')));

    // The birth data's "Now" keeps the computer's clock.
    Click(window.find<QPushButton>("btnNow"));
    QCOMPARE(window.find<QLineEdit>("EditDate")->text(), QStringLiteral("12/15/2026"));
    QCOMPARE(window.find<QLineEdit>("EditTime")->text(), QStringLiteral("6:00:00 AM"));
}

// Entry 0 of the field means "the starting sign", so sign index n is entry n + 1. In the worked
// example the starting sign is Aries, so choice 0 expects the same marks as sign 0.
void PeriodsInTimeTest::peaksFollowFortunesSign_data() {
    QTest::addColumn<int>("choice");  // 0 the starting sign, else the sign index + 1
    QTest::addColumn<int>("fortune");
    QTest::newRow("the starting sign, Aries") << 0 << 0;
    QTest::newRow("Gemini") << 3 << 2;
    QTest::newRow("Pisces") << 12 << 11;
}

void PeriodsInTimeTest::peaksFollowFortunesSign() {
    QFETCH(int, choice);
    QFETCH(int, fortune);
    OpenWindow window;
    ListWorkedExample(window);
    const QStringList rows = Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"));
    // Changed after the listing: the marks must follow the choice without the periods being listed
    // again.
    Periods(window).momentBar()->cbFortuneSign->setCurrentIndex(choice);
    // Row 20 is the Gemini general period. Opening it after the choice checks that newly filled
    // level 3-4 rows also use the chosen sign.
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 20);

    for (const kalvero::app::PeriodListView* list :
         {window.find<kalvero::app::PeriodListView>("ListBoxTavrel"),
          window.find<kalvero::app::PeriodListView>("ListBoxLevel3")}) {
        int peaks = 0;
        for (int row = 3; row < list->count(); ++row) {
            const QString text = RowText(list, row);
            const PeakMark expected = ExpectedPeak(PlaceFromFortune(text, fortune));
            QVERIFY2(MarksAt(RowIndex(list, row)).peak == expected, qPrintable(text));
            // Bold is shared by two meanings, a major peak and a row in force; a moderate or minor
            // peak alone doesn't make a row bold.
            QCOMPARE(RowData(list, row, Qt::FontRole).value<QFont>().bold(),
                     expected == PeakMark::Major || MarksAt(RowIndex(list, row)).active);
            peaks += expected != PeakMark::None ? 1 : 0;
        }
        // Without this, an empty list would pass the loop unnoticed.
        QVERIFY(peaks > 0);
    }
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")), rows);
}

// "loosed" is compared with the start of the row's text, indentation included, so the level-4 row
// is written with its five leading blanks.
void PeriodsInTimeTest::loosingIsMarkedAtEveryLevel_data() {
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("loosed");  // the first row of the level after a jump
    QTest::newRow("level 3 of the Gemini general period") << 20 << " L3 "
                                                          << "Sa L3 begins";
    QTest::newRow("level 4 of the Aries general period") << 3 << " L4 "
                                                         << "     Sa L4 begins 6/4/2016, 06:33 pm";
}

// Looks at the general list first, where the jump has a known position, and then at the opened
// list, where the first marked row of the wanted level is searched for.
void PeriodsInTimeTest::loosingIsMarkedAtEveryLevel() {
    QFETCH(int, opened);
    QFETCH(QString, level);
    QFETCH(QString, loosed);
    OpenWindow window;
    ListWorkedExample(window);
    // Position 32, the Sagittarius sub-period after twelve from Gemini, follows the jump.
    QVERIFY(
        MarksAt(RowIndex(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 32)).loosing);
    // The mark belongs to the one row that follows the jump: neither the twelfth sub-period before
    // it, row 31, nor the row after it may carry it.
    QVERIFY(
        !MarksAt(RowIndex(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 31)).loosing);
    QVERIFY(
        !MarksAt(RowIndex(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 33)).loosing);
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), opened);
    int marked = -1;
    // Both levels are in this list and either can be marked, so a row counts only when its text
    // also names the wanted level. The search stops at the first, since the data name the first
    // jump.
    for (int row = 3; row < window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count();
         ++row) {
        if (MarksAt(RowIndex(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), row))
                .loosing &&
            RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), row)
                .contains(level)) {
            marked = row;
            break;
        }
    }
    // No marked row leaves -1; the test has to stop before that is used as a row number below.
    QVERIFY(marked > 0);
    QVERIFY2(
        RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), marked)
            .startsWith(loosed),
        qPrintable(RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), marked)));
}

// Opens a sub-period that its general period cuts short. Its list still holds the rows beyond the
// cut, and those must be both marked and painted differently.
void PeriodsInTimeTest::rowsAfterACutOffSubPeriodAreGrey() {
    OpenWindow window;
    ListWorkedExample(window);
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"),
                   13);  // Aquarius, cut off on 12/7/2030 at 07:33:46
    // Carries the birth time's seconds. A row shown as 07:33 on that day thus counts as before the
    // end, and one shown as 07:34 as after it.
    const QDateTime end(QDate(2030, 12, 7), QTime(7, 33, 46));
    const kalvero::app::PeriodListView* list =
        window.find<kalvero::app::PeriodListView>("ListBoxLevel3");
    int grey = 0;
    for (int row = 3; row < list->count(); ++row) {
        const bool after = ShownStart(RowText(list, row)) >= end;
        QCOMPARE(MarksAt(RowIndex(list, row)).beyondSubPeriod, after);
        // A role that isn't set converts to a default QBrush, whose style is NoBrush. Rows within
        // the sub-period must therefore set no text colour of their own.
        QCOMPARE(RowData(list, row, Qt::ForegroundRole).value<QBrush>().style() != Qt::NoBrush,
                 after);
        grey += after ? 1 : 0;
    }
    // Makes sure that the opened list really reaches past the cut; otherwise the loop would have
    // compared false with false throughout.
    QVERIFY(grey > 0);
    QCOMPARE(list->count(), 3 + 21 + 263);  // greyed, not removed
}

void PeriodsInTimeTest::marksAreThoseOfTheCoresReport_data() {
    QTest::addColumn<int>("choice");   // of the Fortune's sign field
    QTest::addColumn<int>("fortune");  // sign index
    QTest::addColumn<int>("opened");   // general list position
    QTest::newRow("Fortune in Aries, the Aries sub-period") << 1 << 0 << 3;
    QTest::newRow("Fortune in Gemini, the Gemini general period") << 3 << 2 << 20;
    QTest::newRow("Fortune in Pisces, a cut-off sub-period") << 12 << 11 << 13;
}

// The peaks and loosings the lists carry are those the report library finds for the same
// listing, on its own, row by row.
void PeriodsInTimeTest::marksAreThoseOfTheCoresReport() {
    QFETCH(int, choice);
    QFETCH(int, fortune);
    QFETCH(int, opened);
    OpenWindow window;
    ListWorkedExample(window);
    // The choice has to match the sign index given to the report below: entry 3 of the field is
    // sign index 2, Gemini.
    Periods(window).momentBar()->cbFortuneSign->setCurrentIndex(choice);
    DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), opened);
    const kalvero::app::BirthDocument& document = window->document();
    const kalvero::periods::GeneralList& listing = document.Listing();
    kalvero::reports::ReportRequest request;
    // The sign is given to the report explicitly, by index, so its peaks don't come from anything
    // the window worked out.
    request.fortuneSign = fortune;
    const kalvero::reports::PeriodReport general =
        kalvero::reports::BuildPeriodReport(listing, "Ann", document.ListingStyle(), request);
    // The library counts periods from 0 and the list has three header rows, so list row 20 becomes
    // period 17.
    const kalvero::reports::PeriodReport level34 = kalvero::reports::BuildOpenedReport(
        listing, static_cast<std::size_t>(opened - 3), document.Opened(), "Ann", fortune);
    // Pairs each list with the report of the same periods, so that one loop checks both.
    const std::pair<const kalvero::app::PeriodListView*, const kalvero::reports::PeriodReport*>
        lists[] = {{window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), &general},
                   {window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), &level34}};
    for (const auto& [list, report] : lists) {
        // The counts must agree before the rows are matched by number: period k stands on row 3 +
        // k. A longer report would otherwise lead past the end of the list.
        QCOMPARE(static_cast<std::size_t>(list->count() - 3), report->periods.size());
        int peaks = 0;
        for (std::size_t k = 0; k < report->periods.size(); ++k) {
            const QModelIndex row = RowIndex(list, 3 + static_cast<int>(k));
            const kalvero::reports::ReportPeriod& period = report->periods[k];
            QCOMPARE(row.data(Qt::DisplayRole).toString(),
                     QString::fromStdString(kalvero::periods::RowText(period.row)));
            QCOMPARE(MarksAt(row).peak, period.peak);
            QCOMPARE(MarksAt(row).loosing, period.loosing);
            peaks += period.peak != kalvero::periods::Peak::None ? 1 : 0;
        }
        // Equal marks could also mean no marks on either side; at least one peak rules that out.
        QVERIFY(peaks > 0);
    }
}

// "sub" counts sub-periods from 0 within the first general period, so its list row is sub + 3:
// Cancer, 3, is on row 6 and Aquarius, 10, on row 13.
void PeriodsInTimeTest::timelineClickOpensTheSubPeriod_data() {
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("first sub-period, the general row")
        << 0 << 3 << "Ar L3 begins 2/24/2016, 07:33 am";
    QTest::newRow("Cancer sub-period") << 3 << 6 << "Cn L3 begins 9/6/2019, 07:33 am";
    QTest::newRow("cut-off Aquarius sub-period") << 10 << 13 << "Aq L3 begins 1/11/2030, 07:33 am";
}

void PeriodsInTimeTest::timelineClickOpensTheSubPeriod() {
    QFETCH(int, sub);
    QFETCH(int, position);
    QFETCH(QString, firstRow);
    OpenWindow window;
    ListWorkedExample(window);
    kalvero::app::TimelineWidget* timeline = Periods(window).timeline();
    // The click below is sent to a point in the widget, so the widget has to be shown and laid out
    // first.
    QVERIFY(timeline->isVisible());
    // The block numbers of the data count within the first general period, so that one must be the
    // timeline's choice before the click.
    QCOMPARE(timeline->ChosenGeneral(), 0);
    QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->SubBlockCentre(sub).toPoint());
    QCOMPARE(window.errors(), QStringList());
    // A click on the timeline has to do what choosing the row does: select it in the general list
    // and open its level 3-4 periods.
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->currentRow(), position);
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxLevel3"), 3), firstRow);
}

// Checks that the timeline is filled before clearing it, so that an empty model afterwards is the
// button's doing.
void PeriodsInTimeTest::clearListsClearsTheMarksAndTimeline() {
    OpenWindow window;
    ListWorkedExample(window);
    QVERIFY(!Periods(window).timeline()->Model().empty());
    Click(window.find<QPushButton>("btnClearList"));
    QVERIFY(Periods(window).timeline()->Model().empty());
    QCOMPARE(Periods(window).info()->lblNowStatus->text(), QString());
    QVERIFY(!Periods(window).Active().has_value());
}

void PeriodsInTimeTest::pdfReportOfTheWindow() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window, QStringLiteral("2020-01-01 12:00"));
    // The path has no extension on purpose: the export is expected to add ".pdf", and the file is
    // looked for under that name.
    const QString path = folder.filePath(QStringLiteral("client"));
    auto choices = std::make_unique<FixedChoices>(path);
    // The answering object has to be in place before the command is triggered, because the command
    // asks for the path while it runs.
    Periods(window).SetReportChoices(std::move(choices));
    Periods(window).exportPdfAction()->trigger();
    QCOMPARE(window.errors(), QStringList());
    const QStringList pages = PdfPages(path + QStringLiteral(".pdf"));
    QVERIFY(pages.size() >= 3);
    const QString text = pages.join(QChar('\n'));
    // LineWith reduces the gaps between the report's columns to single blanks, so an expected line
    // can run across columns, as in "minor peak, in force Cn sub begins 9/6/2019", and still be
    // found.
    for (const QString& line :
         {QStringLiteral("Periods of Your Name Here"), QStringLiteral("Birth 2/24/2016 07:33"),
          QStringLiteral("Starting sign Aries, chosen on the dial"),
          QStringLiteral("Fortune's sign Aries, the starting sign"),
          QStringLiteral("In force At 1/1/2020 12:00: Ar (L1"),
          QStringLiteral("moderate peak, in force Ar major and sub begin 2/24/2016"),
          QStringLiteral("minor peak, in force Cn sub begins 9/6/2019"),
          QStringLiteral("major peak Cp sub begins 10/24/2027"),
          QStringLiteral("Level 3 and 4 periods from: Cn sub begins 9/6/2019"),
          QStringLiteral("Cn L3 begins 9/6/2019, 07:33 am"), QStringLiteral("Page 1 of")}) {
        QVERIFY2(!LineWith(text, line).isEmpty(), qPrintable(line));
    }
    const QString rules = QString::fromStdString(kalvero::periods::RulesInForce(false));
    // The rules are a long text that the page may break into lines. Simplifying turns line breaks
    // into blanks, and the first 40 characters are enough to recognise it.
    QVERIFY(text.simplified().contains(rules.left(40)));
}

// With a name, the coordinates and zone go in brackets after it; without one the coordinates stand
// alone; with no coordinates there is no line at all.
void PeriodsInTimeTest::pdfReportNamesTheBirthPlace_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("line");  // empty: no birth place line
    QTest::newRow("a chosen place") << "Queens, New York, United States"
                                    << "40.7"
                                    << "America/New_York"
                                    << "Birth place Queens, New York, United States (40.7, "
                                       "-73.83, America/New_York)";
    QTest::newRow("coordinates only") << ""
                                      << "40.7"
                                      << ""
                                      << "Birth place 40.7, -73.83";
    QTest::newRow("no place") << ""
                              << ""
                              << ""
                              << "";
}

void PeriodsInTimeTest::pdfReportNamesTheBirthPlace() {
    QFETCH(QString, place);
    QFETCH(QString, latitude);
    QFETCH(QString, zone);
    QFETCH(QString, line);
    QTemporaryDir folder;
    OpenWindow window;
    // The place is set before the listing, because the report tells the birth as it was listed,
    // not as the fields stand at export.
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->SetPlaceName(place);
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->SetLatitudeText(latitude);
    // An empty latitude takes the longitude with it, so the "no place" row has neither.
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")
        ->SetLongitudeText(latitude.isEmpty() ? QString() : QStringLiteral("-73.83"));
    window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->SetZoneText(zone);
    ListWorkedExample(window);
    const QString path = folder.filePath(QStringLiteral("client.pdf"));
    Periods(window).SetReportChoices(std::make_unique<FixedChoices>(path));
    Periods(window).exportPdfAction()->trigger();
    QCOMPARE(window.errors(), QStringList());
    const QStringList pages = PdfPages(path);
    QVERIFY(!pages.isEmpty());
    // The place stands among the facts under the title, before the starting sign.
    const QString first = pages.front();
    // An empty expectation means the line must be absent, which LineWith reports as an empty
    // string.
    if (line.isEmpty()) {
        QVERIFY(LineWith(first, QStringLiteral("Birth place")).isEmpty());
    } else {
        // Compares the whole line, so a stray bracket, comma or empty zone at its end would fail.
        QCOMPARE(LineWith(first, QStringLiteral("Birth place")), line);
        QVERIFY(first.indexOf(QStringLiteral("Birth place")) <
                first.indexOf(QStringLiteral("Starting sign")));
    }
}

// Listed for Ada born in Queens, from the Lot of Fortune; then the name, the place and the
// "Start from" choice are edited to another birth and another moment shown, without listing
// again: the report still tells the listed birth, and is offered under its name.
void PeriodsInTimeTest::pdfReportTellsTheListedBirthAfterTheFieldsAreEdited() {
    QTemporaryDir folder;
    OpenWindow window;
    auto* place = window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace");
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Ada Example"));
    place->SetPlaceName(QStringLiteral("Queens, New York, United States"));
    PutBirthPlaceInNewYork(window);
    auto* startFrom = window.find<kalvero::app::StartFromChoice>("gbStartFrom");
    // Chosen before the listing and undone right after it, so the field and the listed choice
    // differ when the report is made.
    Click(startFrom->rbStartFortune);
    ListWorkedExample(window);
    Click(startFrom->rbStartByHand);
    TypeAnotherBirthInTokyo(window);
    TypeInto(Periods(window).momentBar()->EditMoment, QStringLiteral("2020-01-01 12:00"));
    // Shows another moment for the listed periods; it must not make the report take up the edited
    // birth.
    Click(Periods(window).momentBar()->btnMomentShow);
    const QString path = folder.filePath(QStringLiteral("client.pdf"));
    auto choices = std::make_unique<FixedChoices>(path);
    // The pointer is kept because ownership moves into the window on the next line; it may be used
    // only while the window holds the object.
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    Periods(window).exportPdfAction()->trigger();
    QCOMPARE(window.errors(), QStringList());
    // Checks in one step that the file was asked for once and that the name offered is the listed
    // person's, not the one typed since.
    QCOMPARE(asked->suggested, QStringList({QStringLiteral("Ada Example - periods.pdf")}));
    // value(0) gives an empty string when the file has no pages, so the checks below fail in the
    // ordinary way instead of reading past the end.
    const QString first = PdfPages(path).value(0);
    QCOMPARE(LineWith(first, QStringLiteral("Periods of")),
             QStringLiteral("Periods of Ada Example"));
    QCOMPARE(LineWith(first, QStringLiteral("Name")), QStringLiteral("Name Ada Example"));
    QCOMPARE(LineWith(first, QStringLiteral("Birth place")),
             QStringLiteral("Birth place Queens, New York, United States (40.7, -73.83, "
                            "America/New_York)"));
    QVERIFY(!LineWith(first, QStringLiteral("Birth 2/24/2016 07:33")).isEmpty());
    // Only the end of the line is fixed: it must still name the Lot of Fortune although the choice
    // now stands at "by hand".
    const QString starting = LineWith(first, QStringLiteral("Starting sign"));
    QVERIFY2(starting.endsWith(QStringLiteral(", the Lot of Fortune's sign in the birth chart")),
             qPrintable(starting));
    // The edited name and place may appear nowhere on the first page, not just be missing from the
    // lines checked above.
    for (const QString& edited : {QStringLiteral("Someone Else"), QStringLiteral("Tokyo")}) {
        QVERIFY2(!first.contains(edited), qPrintable(edited));
    }
}

void PeriodsInTimeTest::reportsOfAnEmptyListAreRefused_data() {
    QTest::addColumn<bool>("listedAndCleared");
    QTest::newRow("before any listing") << false;
    QTest::newRow("after Clear Lists") << true;
}

// Triggers six commands in a row on an empty window and compares all the messages at once, so both
// their wording and their order count.
void PeriodsInTimeTest::reportsOfAnEmptyListAreRefused() {
    QFETCH(bool, listedAndCleared);
    QTemporaryDir folder;
    OpenWindow window;
    if (listedAndCleared) {
        ListWorkedExample(window);
        Click(window.find<QPushButton>("btnClearList"));
    }
    auto choices = std::make_unique<FixedChoices>(folder.filePath(QStringLiteral("x")));
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    Periods(window).exportPdfAction()->trigger();
    Periods(window).printLevel34Action()->trigger();
    Periods(window).saveTimelineAction()->trigger();
    window.find<QAction>("actPrint")->trigger();
    window.find<QAction>("actExport")->trigger();
    Click(Periods(window).momentBar()->btnMomentShow);
    // One wording wherever listed periods are needed; the level 3-4 list names its own step.
    const QString nothingListed =
        QStringLiteral("There are no periods listed: list the periods first.");
    // In the order triggered: the PDF export, the level 3-4 print, the timeline image, the print,
    // the export and the moment bar's Show button. The second differs because it needs a period to
    // be opened, not just listed.
    QCOMPARE(window.errors(),
             (QStringList{nothingListed,
                          "The level 3 - 4 list is empty: double-click a period in the general "
                          "list first.",
                          nothingListed, nothingListed, nothingListed, nothingListed}));
    // The refusal has to come before the file question, and so nothing may have been written to
    // the folder either.
    QCOMPARE(asked->asked, 0);
    QVERIFY(QDir(folder.path()).isEmpty());
}

void PeriodsInTimeTest::level34ListIsPrintedByItsOwnCommand() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    const QString path = folder.filePath(QStringLiteral("level34.pdf"));
    window->SetPrintDialog(std::make_unique<PdfPrintDialog>(path));
    // Sent as Ctrl+Shift+P to the form, which also checks that the shortcut is bound to this
    // command. No period was opened by hand: the listing itself opens the sub-period in force at
    // the birth.
    QTest::keyClick(&window.form(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.errors(), QStringList());
    const QString text = PdfPages(path).join(QChar('\n'));
    QVERIFY(!LineWith(text, QStringLiteral("Level 3 - 4 Releasings For:")).isEmpty());
    QVERIFY(!LineWith(text, QStringLiteral("Ar L3 begins 2/24/2016, 07:33 am")).isEmpty());
    // This wording belongs to the general list's rows; its absence shows that only the level 3-4
    // list was printed.
    QVERIFY(LineWith(text, QStringLiteral("major and sub begin")).isEmpty());
}

void PeriodsInTimeTest::timelineImageIsSaved() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    const QString path = folder.filePath(QStringLiteral("timeline.png"));
    Periods(window).SetReportChoices(std::make_unique<FixedChoices>(path));
    Periods(window).saveTimelineAction()->trigger();
    QCOMPARE(window.errors(), QStringList());
    // A missing or unreadable file gives an empty format, so this covers the file's existence as
    // well.
    QCOMPARE(QImageReader(path).format(), QByteArray("png"));
}

// The saved image is the timeline as the window draws it under a caption of the person's name
// and birth data: as wide, taller by the caption, and the caption holds dark text on white.
void PeriodsInTimeTest::timelineImageCarriesTheNameAndTheBirth() {
    QTemporaryDir folder;
    OpenWindow window;
    // Name and zone are entered before the listing, so that they belong to the listed birth the
    // caption tells.
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Ada Example"));
    TypeInto(window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace")->EditZone,
             QStringLiteral("Europe/Zurich"));
    ListWorkedExample(window);
    const QString path = folder.filePath(QStringLiteral("timeline.png"));
    Periods(window).SetReportChoices(std::make_unique<FixedChoices>(path));
    Periods(window).saveTimelineAction()->trigger();
    QCOMPARE(window.errors(), QStringList());
    const QImage saved(path);
    // QImage's comparison also looks at the pixel format, and the file may be read back in another
    // one than the widget's image has; without the conversion equal pictures could compare as
    // different.
    const QImage drawn = Periods(window).timeline()->ToImage().convertToFormat(saved.format());
    QCOMPARE(saved.width(), drawn.width());
    const int caption = saved.height() - drawn.height();
    // Three lines: the name, the birth, the place with its zone.
    const int lineHeight = Periods(window).timeline()->fontMetrics().lineSpacing();
    // Room for three lines plus margins, but not for many more: with a line height of 16, a
    // caption of 48 to 83 pixels passes.
    QVERIFY2(caption >= 3 * lineHeight && caption < 4 * lineHeight + 20,
             qPrintable(QString::number(caption)));
    // Everything below the caption must equal the window's drawing pixel for pixel, so the caption
    // may not overlap or rescale it.
    QCOMPARE(saved.copy(0, caption, drawn.width(), drawn.height()), drawn);
    int dark = 0;
    int white = 0;
    for (int y = 0; y < caption; ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            const QColor colour = saved.pixelColor(x, y);
            // Lightness runs from 0 to 255, so under 100 counts the dark core of the letters and
            // leaves out their paler smoothed edges.
            dark += colour.lightness() < 100 ? 1 : 0;
            white += colour == Qt::white ? 1 : 0;
        }
    }
    QVERIFY(dark > 100);                               // the text
    // More than three quarters must be pure white: a caption of 800 by 60 pixels has 48000, of
    // which over 36000 have to be. Multiplying before dividing keeps the whole-number division
    // from rounding early.
    QVERIFY(white > saved.width() * caption * 3 / 4);  // on white
}

// Supplies main() with the application object that the widgets need. The .moc file is included
// after the class because its Q_OBJECT stands in a source file, not in a header.
QTEST_MAIN(PeriodsInTimeTest)
#include "periods_in_time_test.moc"
