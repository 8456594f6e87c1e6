#pragma once

#include <QSize>
#include <vector>

#include "app/wheel/chart_wheel_model.h"

class QPainter;

namespace kalvero::app {

// The angles on the wheel's face at which the points stand, degrees counterclockwise from
// the right: the Ascendant at the left, the signs following it counterclockwise below the
// horizon. Points closer than `minimumSeparation` degrees are spread apart, keeping their order.
std::vector<double> SpreadPointAngles(const ChartWheelModel& model, double minimumSeparation);

// The angle on the face of an ecliptic longitude.
double FaceAngle(const ChartWheelModel& model, double longitude);

// Draws the wheel of the model centred in `size` from the painter's origin: the twelve signs
// with their glyphs, the whole-sign house numbers, the Ascendant and Midheaven, and each point
// with its glyph, degree and minute and, when retrograde, the mark ℞.
// The rulers' signs are shaded and their planets ringed.
void PaintChartWheel(QPainter& painter, QSize size, const ChartWheelModel& model,
                     const WheelRulers& rulers = {});

}  // namespace kalvero::app
