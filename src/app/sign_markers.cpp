/*
 * Draws a sign's glyph in the middle of a small transparent pixmap and wraps that pixmap in a
 * label, taking glyph and colour together from one lookup.
 */
#include "app/sign_markers.h"

#include <QFont>
#include <QLabel>
#include <QPainter>

namespace kalvero::app {

namespace {

constexpr int kMarkerSide = 32;
constexpr int kGlyphPixelSize = 24;

struct MarkerLook {
    char16_t glyph;
    QColor colour;
};

// Capricorn leaves the switch for the last return, which also gives a value outside the enum a
// usable look.
MarkerLook LookOf(SignMarker sign) {
    switch (sign) {
        case SignMarker::Aries:
            return {u'\u2648', QColor(0xD0, 0x10, 0x10)};
        case SignMarker::Cancer:
            return {u'\u264B', QColor(0x80, 0x80, 0x80)};
        case SignMarker::Libra:
            return {u'\u264E', QColor(0x00, 0x80, 0x80)};
        case SignMarker::Capricorn:
            break;
    }
    return {u'\u2651', QColor(0x00, 0x00, 0x00)};
}

}  // namespace

QPixmap SignMarkerPicture(SignMarker sign) {
    const MarkerLook look = LookOf(sign);
    QPixmap picture(kMarkerSide, kMarkerSide);
    // A new pixmap's pixels are undefined until filled, so this comes before any drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sized in pixels, not points, so that the glyph keeps its proportion to the 32-pixel square
    // whatever the screen's DPI.
    font.setPixelSize(kGlyphPixelSize);
    painter.setFont(font);
    painter.setPen(look.colour);
    // The text presentation selector keeps the glyph a plain symbol in the marker's colour.
    const QString text = QString(QChar(look.glyph)) + QChar(0xFE0E);
    painter.drawText(QRect(0, 0, kMarkerSide, kMarkerSide), Qt::AlignCenter, text);
    return picture;
}

// The parent deletes the label; with a null parent that falls to the caller.
QLabel* MakeSignMarker(QWidget* parent, SignMarker sign) {
    auto* marker = new QLabel(parent);
    marker->setPixmap(SignMarkerPicture(sign));
    marker->setAlignment(Qt::AlignCenter);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    return marker;
}

}  // namespace kalvero::app
