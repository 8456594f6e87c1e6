#pragma once

#include <QWidget>

class QLabel;

namespace kalvero::app {

// The lines beside the lists: the periods in force at the chosen moment, a key to the marks
// of the lists and the timeline, the rules every listing follows, and the set of the rules in
// force with every rule that differs from the default.
class PeriodsInfo : public QWidget {
    Q_OBJECT

  public:
    explicit PeriodsInfo(QWidget* parent = nullptr);

    void SetStatus(const QString& text);
    void SetRules(const QString& text);
    void SetRuleSet(const QString& text);
    // The status line last set.
    const QString& Status() const { return status_; }

    QLabel* lblNowStatus = nullptr;
    QLabel* lblRules = nullptr;
    QLabel* lblRuleSet = nullptr;
    QWidget* MarksLegend = nullptr;

  private:
    QString status_;
};

}  // namespace kalvero::app
