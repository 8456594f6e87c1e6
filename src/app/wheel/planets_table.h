#pragma once

#include <QTableWidget>

#include "chart/chart_reading.h"

namespace kalvero::app {

// The seven planets of a read chart, one row each: longitude in its sign, daily motion, the
// retrograde mark, whole-sign house, dignities and debilities, and the planet's sect role.
// Read-only; it shows what it is given.
class PlanetsTable : public QTableWidget {
    Q_OBJECT
  public:
    explicit PlanetsTable(QWidget* parent = nullptr);

    void ShowReading(const chart::ChartReading& reading);
    void Clear();
};

}  // namespace kalvero::app
