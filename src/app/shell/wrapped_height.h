#pragma once

#include <QObject>

class QLabel;

namespace kalvero::app {

// Keeps a word-wrapped label's least height at what its lines need at its present width. The
// main window lays out its centre and docks without asking a widget's height for its width;
// with the least height set, a line wrapped to three lines keeps them and the docks give way.
// The keeper is the label's child.
class WrappedHeight : public QObject {
    Q_OBJECT

  public:
    explicit WrappedHeight(QLabel& label);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Keep();

    QLabel& label_;
};

}  // namespace kalvero::app
