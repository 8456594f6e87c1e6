#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kalvero::app {

// A stretch of time as the user writes it: its first and its last moment, each as the Moment
// field reads one.
struct SpanTexts {
    QString from;
    QString to;
    bool operator==(const SpanTexts&) const = default;
};

// The questions a report asks before it is written: where to save it, and for a calendar of
// levels 3 and 4 the span it covers. The window asks with dialogs; tests put answers of their
// own in place.

class TReportChoices {
  public:
    virtual ~TReportChoices() = default;
    // A file to write, empty when the user cancels. filter like "PDF files (*.pdf)";
    // suggestedPath the file offered, in the folder to start from when it names one.
    virtual QString SavePath(const QString& title, const QString& filter,
                             const QString& suggestedPath) = 0;
    // The span a calendar of levels 3 and 4 covers, asked with `proposed` filled in; nothing
    // when the user cancels. Unless answered otherwise, the proposal is taken.
    virtual std::optional<SpanTexts> CalendarSpan(const SpanTexts& proposed) { return proposed; }
};

// Asks with the platform's file dialog and a span dialog over the given window.
class DialogReportChoices final : public TReportChoices {
  public:
    explicit DialogReportChoices(QWidget* owner) : owner_(owner) {}
    QString SavePath(const QString& title, const QString& filter,
                     const QString& suggestedPath) override;
    std::optional<SpanTexts> CalendarSpan(const SpanTexts& proposed) override;

  private:
    QWidget* owner_;
};

}  // namespace kalvero::app
