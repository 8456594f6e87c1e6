#pragma once

#include <QIcon>

namespace kalvero::app {

// Kalvero's icon, drawn on demand at any size asked for: a zodiac wheel of twelve sectors with a
// red pointer at Aries (the same picture as data/kalvero.svg, which the desktop entry uses).
QIcon KalveroIcon();

}  // namespace kalvero::app
