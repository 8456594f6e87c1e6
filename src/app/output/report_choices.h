#pragma once

#include <QString>

class QWidget;

namespace kalvero::app {

// The question a report asks before it is written: where to save it. The window asks with the
// file dialog; tests put answers of their own in place.

class TReportChoices {
  public:
    virtual ~TReportChoices() = default;
    // A file to write, empty when the user cancels. filter like "PDF files (*.pdf)".
    virtual QString SavePath(const QString& title, const QString& filter,
                             const QString& suggestedName) = 0;
};

// Asks with the platform's file dialog over the given window.
class DialogReportChoices final : public TReportChoices {
  public:
    explicit DialogReportChoices(QWidget* owner) : owner_(owner) {}
    QString SavePath(const QString& title, const QString& filter,
                     const QString& suggestedName) override;

  private:
    QWidget* owner_;
};

}  // namespace kalvero::app
