#pragma once

class QPrinter;
class QWidget;

namespace kalvero::app {

// Asks where and how to print. Execute configures the printer and answers whether the user
// confirmed; tests put a dialog of their own in its place.
class TPrintDialog {
  public:
    virtual ~TPrintDialog() = default;
    virtual bool Execute(QPrinter& printer) = 0;
};

// The platform's print dialog with its default settings, over the given window.
class QtPrintDialog final : public TPrintDialog {
  public:
    explicit QtPrintDialog(QWidget* owner) : owner_(owner) {}
    bool Execute(QPrinter& printer) override;

  private:
    QWidget* owner_;
};

}  // namespace kalvero::app
