#pragma once

#include <QSize>

namespace kalvero::app {

// The size a window opens at: the size it wants, made no larger than the screen's free area
// (less room for the frame the window manager draws) and no smaller than its minimum.
QSize DefaultWindowSize(QSize wanted, QSize minimum, QSize available);

}  // namespace kalvero::app
