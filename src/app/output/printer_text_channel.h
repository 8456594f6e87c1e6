#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <stdexcept>

class QPrinter;

namespace kalvero::app {

// Raised when the printer refuses an operation of the text channel.
class EPrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A plain text output bound to a printer. Opening it starts the print job; each written line
// is set in a fixed-pitch font from the left edge of the page's drawing area, lines follow
// each other from the top, a line wider than the page continues on the next line (broken
// after the last character that fits), and a full page starts a new one. Closing it ends the
// job. The channel is closed when it is destroyed.
class PrinterTextChannel {
  public:
    explicit PrinterTextChannel(QPrinter& printer);
    ~PrinterTextChannel();
    PrinterTextChannel(const PrinterTextChannel&) = delete;
    PrinterTextChannel& operator=(const PrinterTextChannel&) = delete;

    void Open();
    void WriteLine(const QString& text);
    void Close();

    bool IsOpen() const { return open_; }

    // The font the lines are set in: "Courier New" or the nearest fixed-pitch family.
    static QFont LineFont();

  private:
    void PrintOneLine(const QString& text);
    void NewPageIfFull();

    QPrinter& printer_;
    QPainter painter_;
    bool open_ = false;
    double lineHeight_ = 0.0;
    double ascent_ = 0.0;
    double pageWidth_ = 0.0;
    double pageHeight_ = 0.0;
    double nextLineTop_ = 0.0;
};

}  // namespace kalvero::app
