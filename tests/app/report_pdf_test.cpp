// The PDF report of a real listing, written into a temporary folder and read back with
// pdftotext.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "app/listing/listing_marks.h"
#include "app/listing/period_marks.h"
#include "app/moment/periods_in_time.h"
#include "app/output/file_write_error.h"
#include "app/output/report_pdf.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "app/wheel/chart_wheel_model.h"
#include "chart/chart.h"
#include "chart/planets.h"
#include "pdf_text.h"
#include "window_fixture.h"

using kalvero::app::EEmptyReport;
using kalvero::app::EFileWrite;
using kalvero::app::PeakMark;
using kalvero::app::PeriodMarks;
using kalvero::app::PeriodsReport;
using kalvero::app::ReportRowsOf;
using kalvero::app::testing::Click;
using kalvero::app::testing::DoubleClickRow;
using kalvero::app::testing::LineWith;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::PdfBoldTexts;
using kalvero::app::testing::PdfPages;
using kalvero::app::testing::TypeInto;
using kalvero::app::testing::TypeQueensBirth;

namespace {

// The worked example listed with `generals` general periods, the row at `opened` (a list
// position, -1 for none) opened, and a few rows marked.
PeriodsReport ReportOfListing(OpenWindow& window, int generals, int opened) {
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("2/24/2016"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 AM"));
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QString::number(generals));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // Marks are counted by period, not by list position: entry 0 belongs to the first period,
    // without the three header rows. The vector may be shorter than the list, and here only the
    // first three periods have entries.
    std::vector<PeriodMarks> general(3);
    general[1].peak = PeakMark::Major;     // Ta sub begins 5/19/2017
    general[2].peak = PeakMark::Moderate;  // Ge sub begins 1/14/2018
    general[2].loosing = true;
    PeriodsReport report;
    report.title = QStringLiteral("Periods of Your Name Here");
    report.facts = {{QStringLiteral("Birth date"), QStringLiteral("2/24/2016")},
                    {QStringLiteral("Birth time"), QStringLiteral("7:33:46 AM")},
                    {QStringLiteral("Starting sign"), QStringLiteral("Aries, chosen on the dial")}};
    report.rules = QStringLiteral("Rules: a 360-day year.");
    report.generalHeading = QStringLiteral("General and sub-periods");
    // Read only after the click above, which fills the listing.
    report.generalRows = ReportRowsOf(window->document().Listing().rows, general);
    // The level 3 and 4 parts stay empty without an opened row, which is how the tests ask for a
    // report of the general list alone.
    if (opened >= 0) {
        DoubleClickRow(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), opened);
        // Entries from 100 on are flagged as beyond the sub-period and those before are not. Both
        // numbers are fixed here, not worked out from the opened row.
        std::vector<PeriodMarks> level34(200);
        for (std::size_t k = 100; k < level34.size(); ++k) {
            level34[k].beyondSubPeriod = true;
        }
        report.level34Heading = QStringLiteral("Level 3 and 4 periods of the opened row");
        // Opened() is read after the double click, since it holds the rows of the row opened last.
        report.level34Rows = ReportRowsOf(window->document().Opened().rows, level34);
    }
    return report;
}

}  // namespace

// Each test opens its own window and writes into its own temporary folder, so they share no state
// and can run in any order. Most build their report with ReportOfListing and change it before
// writing. Qt Test calls a function ending in _data first and then runs its test once for each row
// added there.
class ReportPdfTest : public QObject {
    Q_OBJECT

  private slots:
    void reportShowsTitleRulesRowsAndMarks_data();
    void reportShowsTitleRulesRowsAndMarks();
    void majorPeaksAndThePeriodsInForceAloneAreBold();
    void everyPageIsNumbered_data();
    void everyPageIsNumbered();
    void emptyListIsRefusedAndAnOldFileKept();
    void missingFolderIsReportedAndNothingWritten();
    void castChartsWheelIsOnAPageOfItsOwn();
    void theWindowsReportCarriesTheChartAndTheTimeline();
};

void ReportPdfTest::reportShowsTitleRulesRowsAndMarks_data() {
    QTest::addColumn<int>("opened");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("absent");
    // Expected with and without an opened row: title, facts, rules, heading and rows. A fact's
    // name and value are read back as one line, and a row's marks come before its text.
    const QStringList common = {QStringLiteral("Periods of Your Name Here"),
                                QStringLiteral("Birth date 2/24/2016"),
                                QStringLiteral("Birth time 7:33:46 AM"),
                                QStringLiteral("Starting sign Aries, chosen on the dial"),
                                QStringLiteral("Rules: a 360-day year."),
                                QStringLiteral("General and sub-periods"),
                                QStringLiteral("Ar major and sub begin 2/24/2016"),
                                QStringLiteral("major peak Ta sub begins 5/19/2017"),
                                QStringLiteral("moderate peak, loosing Ge sub begins 1/14/2018"),
                                QStringLiteral("Aq sub begins 1/11/2030")};
    // With nothing opened, no level 3 row may appear.
    QTest::newRow("general list only") << -1 << common << QStringList{QStringLiteral("L3 begins")};
    // List position 13 is three header rows plus period 10. Counting the signs from Aries as 0,
    // that is Aquarius, whose sub-period begins on 1/11/2030, the same date as its first level 3
    // period.
    QTest::newRow("with the opened Aquarius sub-period")
        << 13
        << common + QStringList{QStringLiteral("Level 3 and 4 periods of the opened row"),
                                QStringLiteral("Aq L3 begins 1/11/2030, 07:33 am"),
                                QStringLiteral("Aq L4 begins 7/19/2032, 12:33 pm")}
        << QStringList{};
}

void ReportPdfTest::reportShowsTitleRulesRowsAndMarks() {
    QFETCH(int, opened);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);
    OpenWindow window;
    const PeriodsReport report = ReportOfListing(window, 12, opened);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("periods.pdf"));
    kalvero::app::WritePeriodsPdf(report, path);
    // The pages are joined because the tests of content do not depend on where a page breaks.
    const QString text = PdfPages(path).join(QChar('\n'));
    for (const QString& line : lines) {
        QVERIFY2(!LineWith(text, line).isEmpty(), qPrintable(line));
    }
    for (const QString& line : absent) {
        QVERIFY2(LineWith(text, line).isEmpty(), qPrintable(line));
    }
    // The marks stand in their own column: the row's text is the list's text.
    QCOMPARE(LineWith(text, QStringLiteral("Ta sub begins 5/19/2017")),
             QStringLiteral("major peak Ta sub begins 5/19/2017"));
}

// The PDF sets in bold the rows the lists set in bold: major peaks and the periods in force, not
// the other peaks; its key says so.
void ReportPdfTest::majorPeaksAndThePeriodsInForceAloneAreBold() {
    OpenWindow window;
    PeriodsReport report = ReportOfListing(window, 12, -1);
    // Marks are changed in the finished rows here, which adds the two cases ReportOfListing leaves
    // out: a minor peak and a period in force.
    report.generalRows[3].marks.peak = PeakMark::Minor;  // Cn sub begins
    report.generalRows[4].marks.active = true;           // Le sub begins
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bold.pdf"));
    kalvero::app::WritePeriodsPdf(report, path);
    const QStringList bold = PdfBoldTexts(path);
    // A bold text only has to contain the row, so marks or other words set in the same run do not
    // matter.
    const auto isBold = [&bold](const QString& row) {
        return std::any_of(bold.begin(), bold.end(),
                           [&row](const QString& text) { return text.contains(row); });
    };
    QVERIFY2(isBold(report.generalRows[1].text), qPrintable(bold.join('|')));
    QVERIFY2(isBold(report.generalRows[4].text), qPrintable(bold.join('|')));
    // The rows that must stay plain: 0 and 5 have no marks, 2 is a moderate peak with a loosing,
    // and 3 is a minor peak.
    for (const std::size_t plain : {0, 2, 3, 5}) {
        QVERIFY2(!isBold(report.generalRows[plain].text),
                 qPrintable(report.generalRows[plain].text));
    }
    for (const kalvero::app::ReportRow& row : report.generalRows) {
        // The whole list is then held against IsBold. Rows without a period text are passed over,
        // because an empty text is contained in any string and would count as bold.
        if (row.text.contains(QStringLiteral(" begin"))) {
            QVERIFY2(isBold(row.text) == kalvero::app::IsBold(row.marks), qPrintable(row.text));
        }
    }
    // Line ends become single blanks, so the sentence of the key is found even where it wraps.
    const QString text = PdfPages(path).join(QChar(' ')).simplified();
    QVERIFY2(text.contains(QStringLiteral("the rows of major peaks and of the periods in force "
                                          "are set in bold")),
             qPrintable(text.left(800)));
}

void ReportPdfTest::everyPageIsNumbered_data() {
    QTest::addColumn<int>("generals");
    QTest::addColumn<int>("opened");
    // The three rows vary what decides the page count: a short list, a short list with a second
    // one after it, and a long list.
    QTest::newRow("one round of twelve") << 12 << -1;
    QTest::newRow("twelve with an opened row") << 12 << 13;
    QTest::newRow("five hundred") << 500 << -1;
}

void ReportPdfTest::everyPageIsNumbered() {
    QFETCH(int, generals);
    QFETCH(int, opened);
    OpenWindow window;
    const PeriodsReport report = ReportOfListing(window, generals, opened);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("periods.pdf"));
    kalvero::app::WritePeriodsPdf(report, path);
    const QStringList pages = PdfPages(path);
    // A single page would not show whether numbering goes on from page to page.
    QVERIFY(pages.size() >= 2);
    // Matches "begin 2/24/2016" as well as "begins 5/19/2017", and a date with a minus sign. The
    // slash after the first number keeps other text with the word "begins" out of the count.
    const QRegularExpression rowDate(QStringLiteral(" begins? -?\\d+/"));
    int rowsSeen = 0;
    for (int page = 0; page < pages.size(); ++page) {
        const QString footer = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size());
        // Compares the whole line, so the footer must stand alone and carry both its own number
        // and the total.
        QCOMPARE(LineWith(pages[page], QStringLiteral("Page ")), footer);
        rowsSeen += static_cast<int>(pages[page].count(rowDate));
    }
    // Every period row of both lists is printed once.
    QCOMPARE(rowsSeen, static_cast<int>(report.generalRows.size() + report.level34Rows.size()));
}

// Nothing is calculated, so the listing gives no period rows. The title is set all the same, which
// shows that a title alone does not make a report.
void ReportPdfTest::emptyListIsRefusedAndAnOldFileKept() {
    OpenWindow window;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("periods.pdf"));
    {
        // The block closes the file, which puts its contents on disk before the report is written
        // to the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier report");
    }
    PeriodsReport report;
    report.title = QStringLiteral("Periods of Your Name Here");
    report.generalRows = ReportRowsOf(window->document().Listing().rows, {});
    QVERIFY_THROWS_EXCEPTION(EEmptyReport, kalvero::app::WritePeriodsPdf(report, path));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Comparing the contents, not just the file's existence, shows that the refusal comes before
    // the old file is opened for writing and emptied.
    QCOMPARE(kept.readAll(), QByteArray("an earlier report"));
}

void ReportPdfTest::missingFolderIsReportedAndNothingWritten() {
    OpenWindow window;
    // One general period is enough to get past the refusal of an empty report, so the error can
    // come from the folder.
    const PeriodsReport report = ReportOfListing(window, 1, -1);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no such folder/periods.pdf"));
    try {
        kalvero::app::WritePeriodsPdf(report, path);
        // Without this line, a call that wrote nothing and threw nothing would pass, as the check
        // after the catch would hold.
        QFAIL("writing into a missing folder succeeded");
    } catch (const EFileWrite& error) {
        // Both names go into one arg() call, so a percent sign within the first path is not taken
        // for a placeholder.
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Cannot write '%1': the folder '%2' does not exist")
                     .arg(path, folder.filePath(QStringLiteral("no such folder"))));
    }
    QVERIFY(!QFile::exists(path));
}

void ReportPdfTest::castChartsWheelIsOnAPageOfItsOwn() {
    OpenWindow window;
    PeriodsReport report = ReportOfListing(window, 12, -1);
    QTemporaryDir folder;
    const QString listOnly = folder.filePath(QStringLiteral("list.pdf"));
    // Written before the wheel is set, as the measure for the page count and to show that the
    // heading is missing without a wheel.
    kalvero::app::WritePeriodsPdf(report, listOnly);
    kalvero::chart::ChartInput input;
    input.local = {2016, 2, 24, 7, 33, 46};
    input.latitude = 40.7;
    input.longitude = -73.83;
    input.zone = "America/New_York";
    const kalvero::chart::Ephemeris ephemeris;
    const kalvero::chart::Chart chart = kalvero::chart::CastChart(input, ephemeris);
    report.wheel = kalvero::app::WheelModelOf(
        chart, kalvero::chart::PlaceBodies(ephemeris, chart.time.julianDay,
                                           kalvero::chart::NodeKind::Mean, false));
    const QString withWheel = folder.filePath(QStringLiteral("wheel.pdf"));
    kalvero::app::WritePeriodsPdf(report, withWheel);
    const QStringList listPages = PdfPages(listOnly);
    const QStringList pages = PdfPages(withWheel);
    // Exactly one page more: the wheel neither shares a page with the list nor runs over onto a
    // second one.
    QCOMPARE(pages.size(), listPages.size() + 1);
    QVERIFY(LineWith(listPages.join(QChar('\n')), QStringLiteral("Birth chart")).isEmpty());
    const QString last = pages.last();
    QCOMPARE(LineWith(last, QStringLiteral("Birth chart")), QStringLiteral("Birth chart"));
    // On the last page the number equals the total, so one argument fills both places.
    QCOMPARE(LineWith(last, QStringLiteral("Page ")),
             QStringLiteral("Page %1 of %1").arg(pages.size()));
    // No period row may stand on the wheel's page.
    QCOMPARE(last.count(QRegularExpression(QStringLiteral(" begins? -?\\d+/"))), 0);
}

// Queens, New York, 14 June 1946, 10:54 EDT: a day chart with Leo rising (149.95 degrees), the
// Midheaven at 54.34, the Sun at 82.93 and the Moon at 261.20, the Lot of Fortune at 328.22 and
// of Spirit at 331.67; Meeus's low-precision Sun (ch. 25), the main terms of his Moon (ch. 47) and
// the mean sidereal time (ch. 12) give the same to 0.02 degrees.
void ReportPdfTest::theWindowsReportCarriesTheChartAndTheTimeline() {
    OpenWindow window;
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Queens 1946"));
    TypeQueensBirth(window);
    // The chart is cast before the periods are listed, so the report taken below has both to draw
    // on.
    Click(window.find<kalvero::app::ChartBox>("gbChart")->btnCastChart);
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // Stops here if the window refused the birth data or the chart, instead of failing later on
    // missing text.
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors().join('\n')));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("queens.pdf"));
    // This report comes from the window itself, so the test covers how the window gathers it as
    // well as how it is written.
    kalvero::app::WritePeriodsPdf(window->periodsInTime().Report(), path);
    const QStringList pages = PdfPages(path);
    // Four pages keep the timeline's page, second from the end, apart from the first page checked
    // below.
    QVERIFY(pages.size() >= 4);
    // The chart's table follows the facts on the first page.
    const QString first = pages.front();
    QCOMPARE(LineWith(first, QStringLiteral("Chart")), QStringLiteral("Chart"));
    // Positions are printed as degrees and minutes within a sign. The Midheaven at 54.34 lies
    // 24.34 degrees into Taurus, which starts at 30, and 0.34 of a degree is about 20 minutes:
    // 24°20′. Spirit at 331.67 is 1.67 past the start of Pisces at 330, so 01°40′.
    for (const QString& line :
         {QStringLiteral("Sun 22°55′ Gemini"), QStringLiteral("Moon 21°12′ Sagittarius"),
          QStringLiteral("Ascendant 29°56′ Leo"), QStringLiteral("Midheaven 24°20′ Taurus"),
          QStringLiteral("Sect Day"), QStringLiteral("Fortune 28°13′ Aquarius"),
          QStringLiteral("Spirit 01°40′ Pisces")}) {
        QCOMPARE(LineWith(first, line), line);
    }
    // The timeline on the page before the wheel's, as the window draws it.
    const QString timeline = pages[pages.size() - 2];
    QCOMPARE(LineWith(timeline, QStringLiteral("Timeline")), QStringLiteral("Timeline"));
    QVERIFY(!LineWith(timeline, QStringLiteral("Birth 6/14/1946 10:54")).isEmpty());
    QVERIFY(!LineWith(timeline, QStringLiteral("Sub-periods of")).isEmpty());
    QVERIFY(!LineWith(timeline, QStringLiteral("loosing of the bond")).isEmpty());
    // The page at index size - 2 carries the number size - 1, as footers count from 1.
    QCOMPARE(LineWith(timeline, QStringLiteral("Page ")),
             QStringLiteral("Page %1 of %2").arg(pages.size() - 1).arg(pages.size()));
    QCOMPARE(LineWith(pages.last(), QStringLiteral("Birth chart")), QStringLiteral("Birth chart"));
    // The words of a list row must be missing, so the timeline does not share its page with the
    // end of the list.
    QVERIFY(LineWith(timeline, QStringLiteral("major and sub begin")).isEmpty());
}

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
