#pragma once

#include <QGroupBox>

#include "calendar/date_style.h"
#include "chart/chart.h"
#include "chart/civil_time.h"

class QLabel;
class QPushButton;

namespace kalvero::app {

// The "Chart" box: the birth chart's universal time, zone and offset, Sun, Moon, Ascendant,
// Midheaven (degrees and minutes in the sign, "28°05′ Aquarius"), day or night, and the Lots
// of Fortune and Spirit; and the button that casts it.
class ChartBox : public QGroupBox {
    Q_OBJECT

  public:
    explicit ChartBox(QWidget* parent = nullptr);

    void ShowChart(const chart::Chart& chart);
    // The date style the universal date is written in ("6/14/1946 14:54 UT"); a chart shown is
    // written again.
    void SetDateStyle(calendar::DateStyle style);
    // Shows no chart (another birth was put in the window).
    void Clear();
    bool HasChart() const { return hasChart_; }

    QPushButton* btnCastChart = nullptr;
    QLabel* lblUniversalTime = nullptr;
    QLabel* lblZone = nullptr;
    QLabel* lblSun = nullptr;
    QLabel* lblMoon = nullptr;
    QLabel* lblAscendant = nullptr;
    QLabel* lblMidheaven = nullptr;
    QLabel* lblSect = nullptr;
    QLabel* lblFortune = nullptr;
    QLabel* lblSpirit = nullptr;

  signals:
    void castRequested();

  private:
    void ShowUniversalTime();

    bool hasChart_ = false;
    calendar::DateStyle style_ = calendar::DateStyle::American;
    chart::CivilDateTime universal_;
};

}  // namespace kalvero::app
