#include "app/shell/window_size.h"

#include <algorithm>

namespace kalvero::app {

namespace {

// Room left on the screen for the window manager's frame and title bar.
constexpr int kFrameAllowance = 48;

}  // namespace

QSize DefaultWindowSize(QSize wanted, QSize minimum, QSize available) {
    const QSize room(available.width() - kFrameAllowance, available.height() - kFrameAllowance);
    return QSize(std::max(std::min(wanted.width(), room.width()), minimum.width()),
                 std::max(std::min(wanted.height(), room.height()), minimum.height()));
}

}  // namespace kalvero::app
