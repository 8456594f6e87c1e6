#pragma once

#include <QPixmap>

class QLabel;
class QWidget;

namespace kalvero::app {

// The four markers around the starting-sign dial.
enum class SignMarker { Aries, Cancer, Libra, Capricorn };

// A 32 x 32 picture with a transparent background showing the sign's glyph in its colour:
// Aries red, Cancer grey, Libra teal, Capricorn black.
QPixmap SignMarkerPicture(SignMarker sign);

// A picture control showing the marker; it takes no mouse events.
QLabel* MakeSignMarker(QWidget* parent, SignMarker sign);

}  // namespace kalvero::app
