/*
 * Lays a PeriodsReport out on pages and writes it as a PDF. WritePeriodsPdf sets up the page and
 * hands over to PaintReport, which flattens the report into a list of Blocks, has PageStarts
 * choose the page breaks and then paints page after page. PageStyle gives the fonts and heights
 * for both the breaking and the painting, so a block takes the same space when measured as when
 * drawn. The number of pages must be settled before the first footer is painted, because each
 * footer shows it.
 */
#include "app/output/report_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "app/listing/listing_marks.h"
#include "app/listing/mark_glyphs.h"
#include "app/output/file_write_error.h"
#include "app/timeline/timeline_painter.h"
#include "app/wheel/chart_wheel_painter.h"

namespace kalvero::app {

namespace {

// Also turns millimetres into device dots, as mm / 25.4 * 300. The writer is set to the same
// value; if the two differed, the columns would no longer have their widths in millimetres.
constexpr int kResolution = 300;  // dots per inch of the page
constexpr double kMarginMm = 15.0;
constexpr double kMarksColumnMm = 42.0;
const QColor kInk(0, 0, 0);
const QColor kGrey(130, 130, 130);

// The kind decides a block's font, left edge, height and way of painting. A Gap takes up height
// and paints nothing.
enum class BlockKind { Title, Fact, Text, Heading, Row, Gap };

// Blocks() fills this by position, so the order of the fields matters: for a fact, text is the
// value and label the words before it.
struct Block {
    BlockKind kind = BlockKind::Text;
    QString text;
    QString label;  // of a fact
    PeriodMarks marks;
};

// Joins the words in a fixed order: a loosing row in force without a peak gives "loosing, in
// force". A row without any of these marks gives an empty string, which PaintRowMarks takes as
// nothing to paint.
QString MarksColumnText(const PeriodMarks& marks) {
    QStringList parts;
    if (marks.peak != PeakMark::None) {
        parts.append(PeakText(marks.peak));
    }
    if (marks.loosing) {
        parts.append(QStringLiteral("loosing"));
    }
    if (marks.active) {
        parts.append(QStringLiteral("in force"));
    }
    return parts.join(QStringLiteral(", "));
}

// KeyWithPeaks finds the opening of this text, up to the first semicolon, by its exact wording, so
// a change here must be made there too.
const QString kKey = QStringLiteral(
    "Marks: the place of a period's sign counted from Fortune's sign makes a major peak (10th), "
    "a moderate peak (1st and 7th) or a minor peak (4th); the rows of major peaks and of the "
    "periods in force are set in bold. \"loosing\" "
    "marks the period after a jump to the opposite sign. Grey level 3 - 4 rows begin after the "
    "opened sub-period ends. \"in force\" marks the periods in force at the chosen moment.");

// The key with the peaks described as the report's rules count and grade them.
QString KeyWithPeaks(const PeriodsReport& report) {
    // Must match the start of kKey character for character, or replace() finds nothing and the key
    // keeps its standard wording. With a peaksKey of "A", the result starts "Marks: A; the rows of
    // major peaks".
    const QString peaks = QStringLiteral(
        "Marks: the place of a period's sign counted from Fortune's sign makes a major peak "
        "(10th), a moderate peak (1st and 7th) or a minor peak (4th); ");
    QString key = kKey;
    return key.replace(peaks, QStringLiteral("Marks: %1; ").arg(report.peaksKey));
}

// The order of the blocks is the reading order on the pages; later steps only split the list and
// never reorder it.
std::vector<Block> Blocks(const PeriodsReport& report) {
    std::vector<Block> blocks;
    blocks.push_back({BlockKind::Title, report.title, {}, {}});
    for (const auto& [label, value] : report.facts) {
        blocks.push_back({BlockKind::Fact, value, label, {}});
    }
    if (!report.chart.empty()) {
        blocks.push_back({BlockKind::Gap, {}, {}, {}});
        blocks.push_back({BlockKind::Heading, QStringLiteral("Chart"), {}, {}});
        for (const auto& [label, value] : report.chart) {
            blocks.push_back({BlockKind::Fact, value, label, {}});
        }
    }
    blocks.push_back({BlockKind::Gap, {}, {}, {}});
    if (!report.rules.isEmpty()) {
        blocks.push_back({BlockKind::Text, report.rules, {}, {}});
    }
    blocks.push_back(
        {BlockKind::Text, report.peaksKey.isEmpty() ? kKey : KeyWithPeaks(report), {}, {}});
    // Puts a gap, a heading and the rows at the end of the blocks, the same for both lists. Only
    // here do blocks receive marks from the report.
    const auto list = [&blocks](const QString& heading, const std::vector<ReportRow>& rows) {
        blocks.push_back({BlockKind::Gap, {}, {}, {}});
        blocks.push_back({BlockKind::Heading, heading, {}, {}});
        for (const ReportRow& row : rows) {
            blocks.push_back({BlockKind::Row, row.text, {}, row.marks});
        }
    };
    list(report.generalHeading, report.generalRows);
    // Both the heading and the rows are needed, so a level 3-4 heading is not printed with nothing
    // under it.
    if (!report.level34Heading.isEmpty() && !report.level34Rows.empty()) {
        list(report.level34Heading, report.level34Rows);
    }
    return blocks;
}

// Fonts and measures of the page, in device units.
class PageStyle {
  public:
    PageStyle(QPaintDevice& device, const QRect& content) : content_(content) {
        title_ = QFont(QStringLiteral("DejaVu Sans"), 15, QFont::Bold);
        text_ = QFont(QStringLiteral("DejaVu Sans"), 9);
        // The bold variants are copied from the plain fonts before these are bound to the device,
        // so each pair shares its family and size.
        bold_ = text_;
        bold_.setBold(true);
        heading_ = QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
        row_ = QFont(QStringLiteral("DejaVu Sans Mono"), 9);
        row_.setStyleHint(QFont::TypeWriter);
        rowBold_ = row_;
        rowBold_.setBold(true);
        marks_ = QFont(QStringLiteral("DejaVu Sans"), 7);
        // Binding a font to the device makes its point size count in the page's dots: 9 points at
        // 300 dots per inch are 37.5 dots, against 12 on a 96 dpi screen. Without this, measured
        // heights could differ from what is painted.
        title_ = QFont(title_, &device);
        text_ = QFont(text_, &device);
        bold_ = QFont(bold_, &device);
        heading_ = QFont(heading_, &device);
        row_ = QFont(row_, &device);
        rowBold_ = QFont(rowBold_, &device);
        marks_ = QFont(marks_, &device);
        // 42 mm / 25.4 * 300 is about 496 dots.
        marksWidth_ = kMarksColumnMm / 25.4 * kResolution;
    }

    const QRect& content() const { return content_; }
    double marksWidth() const { return marksWidth_; }
    double factLabelWidth() const { return 30.0 / 25.4 * kResolution; }

    // Measuring and painting both take the font from here, so a row in bold is also measured in
    // bold. The reference points into this object and lasts as long as it does.
    const QFont& FontOf(const Block& block) const {
        switch (block.kind) {
            case BlockKind::Title:
                return title_;
            case BlockKind::Heading:
                return heading_;
            case BlockKind::Row:
                return IsBold(block.marks) ? rowBold_ : row_;
            case BlockKind::Fact:
            case BlockKind::Text:
            case BlockKind::Gap:
                break;
        }
        return text_;
    }
    const QFont& bold() const { return bold_; }
    const QFont& marks() const { return marks_; }
    const QFont& text() const { return text_; }

    // Rows start to the right of the marks column and facts to the right of their label; other
    // kinds use the full width.
    QRectF TextArea(const Block& block, double top) const {
        double left = content_.left();
        if (block.kind == BlockKind::Row) {
            left += marksWidth_;
        } else if (block.kind == BlockKind::Fact) {
            left += factLabelWidth();
        }
        // The height is only a bound too large to reach, so wrapping is limited by the width
        // alone. Height() gives the real extent.
        return {left, top, content_.right() - left, 1.0e6};
    }

    // The full step down the page, spacing included; PageStarts and PaintReport both add it up.
    // With a line spacing of 50 dots a gap takes 30 and a row 50, while a heading adds 20 below
    // its text and a fact or text 7.5.
    double Height(const Block& block) const {
        const QFontMetricsF metrics(FontOf(block));
        if (block.kind == BlockKind::Gap) {
            return metrics.lineSpacing() * 0.6;
        }
        // Rows take exactly one line whatever their length, which matches PaintBlock drawing them
        // without word wrap.
        if (block.kind == BlockKind::Row) {
            return metrics.lineSpacing();
        }
        const QRectF needed = metrics.boundingRect(TextArea(block, 0.0),
                                                   Qt::TextWordWrap | Qt::AlignLeft, block.text);
        const double spacing = block.kind == BlockKind::Title || block.kind == BlockKind::Heading
                                   ? metrics.lineSpacing() * 0.4
                                   : metrics.lineSpacing() * 0.15;
        return needed.height() + spacing;
    }

  private:
    QRect content_;
    QFont title_, text_, bold_, heading_, row_, rowBold_, marks_;
    double marksWidth_ = 0.0;
};

// Which blocks go on which page: a heading is never left alone at the foot of a page.
std::vector<std::size_t> PageStarts(const std::vector<Block>& blocks, const PageStyle& style,
                                    double footer) {
    // The first page starts at block 0, so there is at least one page. Each later entry is the
    // index of a page's first block and also the end of the page before.
    std::vector<std::size_t> starts{0};
    const double room = style.content().height() - footer;
    double used = 0.0;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        // This is the space asked for, not the space taken. For a heading it includes the block
        // after it: with room for 3000 dots and 2900 used, a heading of 60 would fit alone, but
        // with a row of 50 it needs 110, so both move to the next page.
        double needed = style.Height(blocks[index]);
        if (blocks[index].kind == BlockKind::Heading && index + 1 < blocks.size()) {
            needed += style.Height(blocks[index + 1]);
        }
        // A block taller than a whole page is still placed when the page is empty. Without the
        // check on used, such a block at index 0 would add a second start at 0 and leave an empty
        // page.
        if (used > 0.0 && used + needed > room) {
            starts.push_back(index);
            used = 0.0;
        }
        // Only the block's own height counts here; the block after a heading is added on its own
        // turn.
        used += style.Height(blocks[index]);
    }
    return starts;
}

void PaintRowMarks(QPainter& painter, const PageStyle& style, const Block& block, double top,
                   double height) {
    const QString words = MarksColumnText(block.marks);
    if (words.isEmpty()) {
        return;
    }
    // Glyphs are laid out on a grid of twelve units to the row's height, so they grow with the row
    // font. At a height of 48 dots a unit is 4 dots.
    const double unit = height / 12.0;
    const double left = style.content().left();
    painter.save();
    painter.scale(unit, unit);
    // The painter is scaled by unit, so page positions are divided by it to land where they were
    // meant. The glyph sizes stay in grid units.
    PaintPeakGlyph(painter, (left + 5.0 * unit) / unit, (top + height * 0.8) / unit,
                   block.marks.peak);
    if (block.marks.loosing) {
        PaintLoosingGlyph(
            painter, QRectF((left + 11.0 * unit) / unit, (top + height * 0.2) / unit, 8.0, 8.0));
    }
    painter.restore();
    painter.setFont(style.marks());
    painter.setPen(kInk);
    // Drawn after restore(), in page dots again. The words start at unit 22, past the loosing
    // glyph, which covers units 11 to 19; with a unit of 4 dots that is 88 dots against 44 to 76.
    painter.drawText(QRectF(left + 22.0 * unit, top, style.marksWidth() - 22.0 * unit, height),
                     Qt::AlignLeft | Qt::AlignVCenter, words);
}

void PaintBlock(QPainter& painter, const PageStyle& style, const Block& block, double top) {
    if (block.kind == BlockKind::Gap) {
        return;
    }
    const double height = style.Height(block);
    if (block.kind == BlockKind::Fact) {
        painter.setFont(style.bold());
        painter.setPen(kInk);
        painter.drawText(QRectF(style.content().left(), top, style.factLabelWidth(), height),
                         Qt::AlignLeft | Qt::AlignTop, block.label);
    }
    if (block.kind == BlockKind::Row) {
        // The highlight is filled before the marks and the text, which it would otherwise cover.
        if (block.marks.active) {
            painter.fillRect(QRectF(style.content().left(), top, style.content().width(), height),
                             QColor(255, 236, 150));
        }
        PaintRowMarks(painter, style, block, top, height);
    }
    painter.setFont(style.FontOf(block));
    painter.setPen(block.marks.beyondSubPeriod ? kGrey : kInk);
    const int flags = block.kind == BlockKind::Row
                          ? Qt::AlignLeft | Qt::AlignTop
                          : Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    painter.drawText(style.TextArea(block, top), flags, block.text);
}

void PaintFooter(QPainter& painter, const PageStyle& style, int page, int pages) {
    painter.setFont(style.text());
    painter.setPen(kInk);
    const QFontMetricsF metrics(style.text());
    // One line at the very bottom of the content, inside the two lines that PaintReport keeps free
    // as the footer's space.
    const QRectF line(style.content().left(), style.content().bottom() - metrics.height(),
                      style.content().width(), metrics.height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Page %1 of %2").arg(page).arg(pages));
}

// The birth chart's wheel across the page's width, under a heading.
void PaintWheelPage(QPainter& painter, const PageStyle& style, const ChartWheelModel& wheel,
                    double footer) {
    const QRectF content = style.content();
    painter.setFont(style.bold());
    painter.setPen(kInk);
    const double heading = QFontMetricsF(style.bold()).lineSpacing() * 2.0;
    painter.drawText(QRectF(content.left(), content.top(), content.width(), heading),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Birth chart"));
    // The largest square that fits between heading and footer. On A4 upright the width is the
    // smaller side, so the wheel fills it and the centring below shifts it by nothing.
    const double side = std::min(content.width(), content.height() - heading - footer);
    painter.save();
    painter.translate(content.left() + (content.width() - side) / 2.0, content.top() + heading);
    PaintChartWheel(painter, QSizeF(side, side).toSize(), wheel);
    painter.restore();
}

// The timeline across the page's width, under a heading, drawn as the window draws it at a
// width of kTimelineWidth with a font of kTimelineFontPixels, scaled to the page.
void PaintTimelinePage(QPainter& painter, const PageStyle& style, const PeriodsReport& report) {
    constexpr int kTimelineWidth = 900;
    constexpr int kTimelineFontPixels = 11;
    const QRectF content = style.content();
    painter.setFont(style.bold());
    painter.setPen(kInk);
    const double heading = QFontMetricsF(style.bold()).lineSpacing() * 2.0;
    painter.drawText(QRectF(content.left(), content.top(), content.width(), heading),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Timeline"));
    const QSize logical(kTimelineWidth,
                        TimelineLayout::HeightFor(static_cast<int>(report.timeline.lanes.size())));
    painter.save();
    painter.translate(content.left(), content.top() + heading);
    // The same factor both ways keeps the proportions. The content is 180 mm wide, about 2126
    // dots, so the factor is near 2.36 and the 11 pixel font comes out about 26 dots high.
    painter.scale(content.width() / kTimelineWidth, content.width() / kTimelineWidth);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels does not depend on the device's resolution, so only the painter's scale
    // enlarges the text. A point size would be enlarged twice.
    font.setPixelSize(kTimelineFontPixels);
    painter.setFont(font);
    PaintTimeline(painter, logical, report.timeline, report.timelineChosen);
    painter.restore();
}

void PaintReport(QPdfWriter& writer, const PeriodsReport& report) {
    QPainter painter;
    // Starting the painter also opens the first page, which is why newPage() is called only before
    // the later ones.
    if (!painter.begin(&writer)) {
        throw EFileWrite("The report could not be started");
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect content = writer.pageLayout().paintRectPixels(kResolution);
    // The painter's origin already lies inside the margins, so only the size of the paint
    // rectangle is used. Keeping its offset would apply the margins twice.
    const PageStyle style(writer, QRect(QPoint(0, 0), content.size()));
    const std::vector<Block> blocks = Blocks(report);
    const double footer = QFontMetricsF(style.text()).lineSpacing() * 2.0;
    const std::vector<std::size_t> starts = PageStarts(blocks, style, footer);
    const int listPages = static_cast<int>(starts.size());
    const bool timeline = !report.timeline.empty();
    // The list pages come first, then the timeline, then the wheel. Three list pages with both
    // extras make 5: the timeline is page 4 and the wheel page 5.
    const int pages = listPages + (timeline ? 1 : 0) + (report.wheel.empty ? 0 : 1);
    for (int page = 0; page < listPages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        const std::size_t first = starts[static_cast<std::size_t>(page)];
        const std::size_t end =
            page + 1 < listPages ? starts[static_cast<std::size_t>(page) + 1] : blocks.size();
        double top = style.content().top();
        for (std::size_t index = first; index < end; ++index) {
            PaintBlock(painter, style, blocks[index], top);
            // Must advance by the same heights PageStarts added up, or blocks would run into the
            // footer or leave a hole.
            top += style.Height(blocks[index]);
        }
        PaintFooter(painter, style, page + 1, pages);
    }
    if (timeline) {
        writer.newPage();
        PaintTimelinePage(painter, style, report);
        PaintFooter(painter, style, listPages + 1, pages);
    }
    if (!report.wheel.empty) {
        writer.newPage();
        PaintWheelPage(painter, style, report.wheel, footer);
        // The wheel is the last page whether or not there is a timeline, so its number equals the
        // total.
        PaintFooter(painter, style, pages, pages);
    }
    painter.end();
}

}  // namespace

void WritePeriodsPdf(const PeriodsReport& report, const QString& path) {
    RefuseEmptyReport(report);
    // The PDF is built in memory, so an exception while painting leaves the file at the path
    // untouched.
    QByteArray content;
    {
        // The scope ends the writer first and then the buffer it writes to, both before content is
        // read below.
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Kalvero"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        PaintReport(writer, report);
    }
    WriteWholeFile(path, content);
}

}  // namespace kalvero::app
