// Printing the general list to a PDF file and reading the text back.
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/output/printer_text_channel.h"
#include "window_fixture.h"

using kalvero::app::PrinterTextChannel;
using kalvero::app::TPrintDialog;
using kalvero::app::testing::Click;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::TypeInto;

namespace {

// Instead of asking, prints into a PDF file, or answers as a user who cancels.
class PdfPrintDialog final : public TPrintDialog {
  public:
    PdfPrintDialog(QString path, bool confirm) : path_(std::move(path)), confirm_(confirm) {}
    // The format and file name are set on the caller's own printer, so they hold for whatever is
    // drawn after this returns. They are set before a refusal too: a window that printed in spite
    // of the false answer would leave a file at path_, where the cancelling test looks for one.
    bool Execute(QPrinter& printer) override {
        ++shown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        return confirm_;
    }
    // Counts the calls, so a test can tell a dialog that was shown and refused from one that was
    // never reached.
    int shown = 0;

  private:
    QString path_;
    bool confirm_;
};

// One word's box, measured in points from the top left of the page. The bottom edge is not kept:
// left and right give the column and the character width, top gives the line.
struct PrintedWord {
    double left;
    double top;
    double right;
    QString text;
};
using PrintedPage = std::vector<PrintedWord>;

// The words of each page of a PDF file with their boxes in points, as pdftotext reads them.
std::vector<PrintedPage> PdfWords(const QString& path) {
    QProcess pdftotext;
    // The last argument, a lone dash, sends the result to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // waitForFinished also returns false when the program could not be started, so a missing
    // pdftotext gives an empty result like a failed run does.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) {
        return {};
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // One pattern finds both page starts and words, so the matches come in document order and each
    // word belongs to the page started last. A page match leaves the four captures empty.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<PrintedPage> pages;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0).startsWith(QStringLiteral("<page"))) {
            // A page without words still gets its entry, so the size of the result is the number
            // of pages in the file.
            pages.emplace_back();
        } else if (!pages.empty()) {
            // The ampersand is decoded last. Decoded first, a printed "&lt;", which arrives as
            // "&amp;lt;", would turn into "<" by the replacement after it.
            QString text = found.captured(4);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            pages.back().push_back({found.captured(1).toDouble(), found.captured(2).toDouble(),
                                    found.captured(3).toDouble(), text});
        }
    }
    return pages;
}

// The printed lines rebuilt from the word boxes: with a fixed-pitch font, a word's column is
// its distance from the left edge of the drawing area in character widths, and a line's
// number on its page is its distance from the first line in line heights (an empty line
// prints nothing, so it shows as a gap). Trailing blanks cannot be seen on paper.
QStringList PrintedLines(const std::vector<PrintedPage>& pages, double leftEdge) {
    QStringList lines;
    for (const PrintedPage& page : pages) {
        // A page without words has no front() to measure from and adds no lines.
        if (page.empty()) {
            continue;
        }
        double advance = 0.0;
        double firstTop = page.front().top;
        std::vector<double> tops;
        for (const PrintedWord& word : page) {
            advance = std::max(advance, (word.right - word.left) / word.text.size());
            firstTop = std::min(firstTop, word.top);
            tops.push_back(word.top);
        }
        std::sort(tops.begin(), tops.end());
        // Stays this large when the page has a single line, which makes every line number on it
        // round to 0.
        double lineHeight = 1e9;
        for (std::size_t i = 1; i < tops.size(); ++i) {
            if (tops[i] - tops[i - 1] > 1.0) {
                lineHeight = std::min(lineHeight, tops[i] - tops[i - 1]);
            }
        }
        QStringList pageLines;
        for (const PrintedWord& word : page) {
            const auto line =
                static_cast<qsizetype>(std::lround((word.top - firstTop) / lineHeight));
            // With characters 6 points wide and a left edge at 36, a word at 108 stands in column
            // (108 - 36) / 6 = 12. Rounding absorbs small differences in the boxes.
            const auto column =
                static_cast<qsizetype>(std::lround((word.left - leftEdge) / advance));
            while (pageLines.size() <= line) {
                pageLines.append(QString());
            }
            QString& text = pageLines[line];
            // Blanks fill the gap up to the word's column. If the text already reaches that
            // column, nothing is cut and the word is appended directly.
            text = text.leftJustified(column, QChar(' ')) + word.text;
        }
        lines += pageLines;
    }
    return lines;
}

// The left edge of a printer's drawing area in points, as the printer text channel uses it.
double DrawingAreaLeft() {
    // A fresh printer with the same resolution and format as the tested one has the same default
    // margins, so its left edge serves for both. A test that changed the page layout could not use
    // this value.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.pageLayout().paintRect(QPageLayout::Point).left();
}

}  // namespace

// Three tests drive the window with a PdfPrintDialog in place of the real one; the last writes
// through PrinterTextChannel directly. They share one folder but use different file names, so a
// file left by one cannot upset another's check that none was written.
class PrintTest : public QObject {
    Q_OBJECT

  private slots:
    void printoutHoldsEveryRowAfterTwelveSpaces();
    void ctrlPPrintsAndCancellingPrintsNothing();
    void emptyListIsRefusedWithAMessage();
    void longLinesWrapAndFullPagesBreak();

  private:
    QTemporaryDir folder_;
};

void PrintTest::printoutHoldsEveryRowAfterTwelveSpaces() {
    OpenWindow window;
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Ada Example"));
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("2/24/2016"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 AM"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // Row 3 is the first period, after three header rows. Opening it fills the deeper list, which
    // the last check expects to stay off the printout.
    kalvero::app::testing::DoubleClickRow(
        window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3);
    const QString path = folder_.filePath(QStringLiteral("general.pdf"));
    window->SetPrintDialog(std::make_unique<PdfPrintDialog>(path, true));

    window->PrintClick(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"));

    const std::vector<PrintedPage> pages = PdfWords(path);
    const QStringList printed = PrintedLines(pages, DrawingAreaLeft());
    // Needs more than one page, so that the comparison of rows below also runs across a page
    // break; an unreadable PDF fails here as well.
    QVERIFY(pages.size() > 1);
    // The birth data, then the rows with the column of their marks.
    QCOMPARE(printed.mid(0, 6), (QStringList{"            Periods of Ada Example",
                                             "            Born: 2/24/2016 07:33:46 (local time)",
                                             "            Starting sign: Aries, chosen by hand",
                                             "            Rule set: default",
                                             "            Marks: peaks counted from Aries; "
                                             "loosing: the loosing of the bond",
                                             ""}));
    // Five lines of birth data and one empty line come before the list.
    constexpr int kRows = 6;
    QCOMPARE(printed.mid(kRows, 4),
             (QStringList{
                 "            General and Sub Period Releasings For:", "            Ada Example",
                 "", "            Ar major and sub begin 2/24/2016        moderate peak"}));
    QCOMPARE(printed.at(kRows + 4), QStringLiteral("                    Ta sub begins 5/19/2017"));
    // A copy running to the end of the printout, so that one row can be altered while printed
    // stays as it was read.
    QStringList rows = printed.mid(kRows);
    // Blank header rows print as empty lines.
    rows[2] = QStringLiteral("             ");
    const QString problem = kalvero::app::testing::MarkedLinesProblem(
        rows, window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 0,
        QStringLiteral("            "));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!printed.join(QChar('\n')).contains(QStringLiteral("L3 begins")));
}

void PrintTest::ctrlPPrintsAndCancellingPrintsNothing() {
    OpenWindow window;
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    const QString path = folder_.filePath(QStringLiteral("cancelled.pdf"));
    auto dialog = std::make_unique<PdfPrintDialog>(path, false);
    // The window takes ownership in the next statement, so the pointer for reading the count must
    // be taken first. It is valid while the window keeps the dialog.
    PdfPrintDialog* cancelling = dialog.get();
    window->SetPrintDialog(std::move(dialog));

    QTest::keyClick(&window.form(), Qt::Key_P, Qt::ControlModifier);

    // Without this count the test would also pass if the shortcut did nothing, since no file would
    // exist then either.
    QCOMPARE(cancelling->shown, 1);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window.errors(), QStringList());
}

// Nothing is calculated, so the list holds no periods. The dialog would confirm, so a missing file
// cannot be put down to a cancelled dialog.
void PrintTest::emptyListIsRefusedWithAMessage() {
    OpenWindow window;
    const QString path = folder_.filePath(QStringLiteral("empty.pdf"));
    window->SetPrintDialog(std::make_unique<PdfPrintDialog>(path, true));

    window.find<QAction>("actPrint")->trigger();

    QVERIFY(!QFile::exists(path));
    QCOMPARE(window.errors(),
             QStringList{QStringLiteral("There are no periods listed: list the periods first.")});
}

void PrintTest::longLinesWrapAndFullPagesBreak() {
    const QString path = folder_.filePath(QStringLiteral("channel.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QString longLine = QString(QChar('x')).repeated(300);

    {
        // The channel has a block of its own, so it is closed and destroyed before the PDF is
        // read.
        PrinterTextChannel channel(printer);
        channel.Open();
        channel.WriteLine(longLine);
        for (int line = 0; line < 200; ++line) {
            channel.WriteLine(QStringLiteral("line %1").arg(line));
        }
        channel.Close();
    }

    const std::vector<PrintedPage> pages = PdfWords(path);
    const QStringList lines = PrintedLines(pages, DrawingAreaLeft());
    // The long line is broken into pieces that each fill the width, with nothing lost.
    QVERIFY(lines.at(0).size() < 300);
    QString rejoined;
    qsizetype next = 0;
    while (next < lines.size() && lines.at(next).startsWith(QChar('x'))) {
        rejoined += lines.at(next++);
    }
    QCOMPARE(rejoined, longLine);
    // Page breaks add no entries to lines, so exactly 200 shows that no line was lost or doubled
    // at the foot of a page.
    QCOMPARE(lines.mid(next).size(), 200);
    QCOMPARE(lines.mid(next).first(), QStringLiteral("line 0"));
    QCOMPARE(lines.last(), QStringLiteral("line 199"));
    // A full page starts a new one.
    QVERIFY(pages.size() >= 3);
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
