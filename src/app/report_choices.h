#pragma once

#include <QString>

class QWidget;

namespace kalvero::app {

// The questions a report asks before it is written: where to save it and, for printing,
// which list. The window asks with dialogs; tests put answers of their own in place.

// Which list "Print…" prints when the level 3-4 list is open too.
enum class ListToPrint { General, Level34, None };

class TReportChoices {
  public:
    virtual ~TReportChoices() = default;
    // A file to write, empty when the user cancels. filter like "PDF files (*.pdf)".
    virtual QString SavePath(const QString& title, const QString& filter,
                             const QString& suggestedName) = 0;
    virtual ListToPrint ListForPrinting() = 0;
};

// Asks with the platform's file dialog and a message box over the given window.
class DialogReportChoices final : public TReportChoices {
  public:
    explicit DialogReportChoices(QWidget* owner) : owner_(owner) {}
    QString SavePath(const QString& title, const QString& filter,
                     const QString& suggestedName) override;
    ListToPrint ListForPrinting() override;

  private:
    QWidget* owner_;
};

}  // namespace kalvero::app
