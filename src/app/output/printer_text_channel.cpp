/*
 * Prints plain text line by line through a QPainter held open on the caller's printer. Open starts
 * the job and measures the font and page; WriteLine cuts text into pieces that fit, and
 * nextLineTop_ carries the position from piece to piece until a new page resets it. The printer is
 * held by reference and must outlive the channel.
 */
#include "app/output/printer_text_channel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>

namespace kalvero::app {

namespace {

constexpr int kLinePointSize = 10;

}  // namespace

PrinterTextChannel::PrinterTextChannel(QPrinter& printer) : printer_(printer) {}

// Ends an open job but ignores the result of end(), since an exception leaving a destructor would
// terminate the program.
PrinterTextChannel::~PrinterTextChannel() {
    if (open_) {
        open_ = false;
        painter_.end();
    }
}

QFont PrinterTextChannel::LineFont() {
    QFont font(QStringLiteral("Courier New"), kLinePointSize);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    font.setFixedPitch(true);
    // The font system may substitute a proportional family, so the font actually resolved is
    // tested, and the system's fixed font takes over if needed.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(kLinePointSize);
    }
    return font;
}

void PrinterTextChannel::Open() {
    if (open_) {
        return;
    }
    if (!painter_.begin(&printer_)) {
        throw EPrintError("The printer could not start the print job");
    }
    // Set only once begin has succeeded, so a failed Open leaves the channel closed.
    open_ = true;
    painter_.setFont(LineFont());
    painter_.setPen(Qt::black);
    // Measured against the printer, so that the heights and widths are in the same units as the
    // page.
    const QFontMetricsF metrics(painter_.font(), &printer_);
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    const QRect page = painter_.viewport();
    pageWidth_ = page.width();
    pageHeight_ = page.height();
    nextLineTop_ = 0.0;
}

void PrinterTextChannel::WriteLine(const QString& text) {
    if (!open_) {
        throw EPrintError("The print job is not open");
    }
    const QFontMetricsF metrics(painter_.font(), &printer_);
    QString rest = text;
    // The body runs at least once, so an empty text still prints a blank line. With room for 80
    // characters, a text of 200 prints as 80, 80 and 40.
    do {
        qsizetype fits = 0;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= pageWidth_) {
            ++fits;
        }
        if (fits == 0 && !rest.isEmpty()) {
            fits = 1;  // a page narrower than one character still makes progress
        }
        PrintOneLine(rest.left(fits));
        rest = rest.mid(fits);
    } while (!rest.isEmpty());
}

void PrinterTextChannel::Close() {
    if (!open_) {
        return;
    }
    // Cleared before end(), so that the destructor does not end the job again after a failure.
    open_ = false;
    if (!painter_.end()) {
        throw EPrintError("The printer could not finish the print job");
    }
}

void PrinterTextChannel::PrintOneLine(const QString& text) {
    NewPageIfFull();
    painter_.drawText(QPointF(0.0, nextLineTop_ + ascent_), text);
    nextLineTop_ += lineHeight_;
}

void PrinterTextChannel::NewPageIfFull() {
    // The test for a top above zero lets a page shorter than one line still take a line, instead
    // of being skipped while blank.
    if (nextLineTop_ > 0.0 && nextLineTop_ + lineHeight_ > pageHeight_) {
        if (!printer_.newPage()) {
            throw EPrintError("The printer could not start a new page");
        }
        nextLineTop_ = 0.0;
    }
}

}  // namespace kalvero::app
