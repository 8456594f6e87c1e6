#pragma once

#include <QWidget>

#include "app/wheel/chart_wheel_model.h"

namespace kalvero::app {

// The birth chart as a wheel (see chart_wheel_painter.h); it draws what it is given and
// computes nothing.
class ChartWheelWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ChartWheelWidget(QWidget* parent = nullptr);

    void SetModel(ChartWheelModel model);
    const ChartWheelModel& Model() const { return model_; }
    // The signs and planets ruling at the moment, kept while the chart changes.
    void ShowRulers(const WheelRulers& rulers);
    const WheelRulers& Rulers() const { return rulers_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ChartWheelModel model_;
    WheelRulers rulers_;
};

}  // namespace kalvero::app
