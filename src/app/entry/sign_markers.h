#pragma once

#include <QPixmap>
#include <QPoint>

class QLabel;
class QWidget;

namespace kalvero::app {

// The twelve markers around the starting-sign dial, one per sign, Aries 0 to Pisces 11.
enum class SignMarker { Aries = 0, Cancer = 3, Libra = 6, Capricorn = 9 };

// The side of a marker and of the dial's panel, in logical pixels.
inline constexpr int kSignMarkerSide = 32;
inline constexpr int kDialPanelSide = 200;

// A 32 x 32 picture with a transparent background showing the sign's glyph in the colour of
// its element: fire red (Aries), earth black (Capricorn), air teal (Libra), water grey
// (Cancer). Drawn for the given device pixel ratio, so it stays sharp on a scaled screen.
QPixmap SignMarkerPicture(int signIndex, qreal devicePixelRatio = 1.0);
inline QPixmap SignMarkerPicture(SignMarker sign) {
    return SignMarkerPicture(static_cast<int>(sign));
}

// The top-left corner of a sign's marker in the dial's panel: on a circle around the dial,
// in the direction the dial points for that sign (Aries at the left edge, Cancer at the
// bottom, Libra at the right, Capricorn at the top).
QPoint SignMarkerPosition(int signIndex);

// A picture control showing the marker with its accessible name (the sign's long name); it
// takes no mouse events.
QLabel* MakeSignMarker(QWidget* parent, int signIndex);
inline QLabel* MakeSignMarker(QWidget* parent, SignMarker sign) {
    return MakeSignMarker(parent, static_cast<int>(sign));
}

}  // namespace kalvero::app
