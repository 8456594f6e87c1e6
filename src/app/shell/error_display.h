#pragma once

#include <QString>
#include <memory>
#include <string_view>

class QMessageBox;
class QWidget;

namespace kalvero::app {

// Where the message of an exception that left a command handler goes. The window shows it in
// an error message box; tests put a recorder in its place.
class ErrorDisplay {
  public:
    virtual ~ErrorDisplay() = default;
    virtual void ShowError(const QString& text) = 0;
};

// The text shown for an exception's message: the message with a full stop added, unless it
// already ends its sentence (a full stop, question or exclamation mark).
QString ErrorDisplayText(std::string_view message);

// The error message box: an error icon, the text (as plain text) and one OK button, over the
// given window.
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* owner, const QString& text);

// Shows each error in an error message box and waits for its OK.
class MessageBoxErrorDisplay final : public ErrorDisplay {
  public:
    explicit MessageBoxErrorDisplay(QWidget* owner) : owner_(owner) {}
    void ShowError(const QString& text) override;

  private:
    QWidget* owner_;
};

}  // namespace kalvero::app
