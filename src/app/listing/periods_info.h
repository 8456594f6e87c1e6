#pragma once

#include <QWidget>

class QLabel;

namespace kalvero::app {

// The lines beside the lists: the periods in force at the chosen moment, a one-line key to the
// marks of the lists and the timeline, and the set of the rules in force with every rule that
// differs from the default, with the rules every listing follows as its tooltip.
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
    QLabel* lblRuleSet = nullptr;
    QWidget* MarksLegend = nullptr;

  private:
    QString status_;
};

}  // namespace kalvero::app
