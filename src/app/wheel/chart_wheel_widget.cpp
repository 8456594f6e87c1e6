/*
 * Holds a chart model and the current rulers, and repaints the whole wheel from them on each paint
 * event. The setters only store and call update(), so Qt can merge several changes into one
 * repaint.
 */
#include "app/wheel/chart_wheel_widget.h"

#include <QPainter>
#include <utility>

#include "app/wheel/chart_wheel_painter.h"

namespace kalvero::app {

ChartWheelWidget::ChartWheelWidget(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Chart wheel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartWheelWidget::SetModel(ChartWheelModel model) {
    model_ = std::move(model);
    update();
}

void ChartWheelWidget::ShowRulers(const WheelRulers& rulers) {
    rulers_ = rulers;
    update();
}

// Layouts start from this size; the Expanding policy lets them go beyond it.
QSize ChartWheelWidget::sizeHint() const {
    return {420, 420};
}

QSize ChartWheelWidget::minimumSizeHint() const {
    return {240, 240};
}

void ChartWheelWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintChartWheel(painter, size(), model_, rulers_);
}

}  // namespace kalvero::app
