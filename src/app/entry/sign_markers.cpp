/*
 * Makes the sign labels that stand around the dial. MakeSignMarker joins the two other functions:
 * one draws the glyph into a transparent pixmap at the screen's pixel ratio, the other computes
 * where the label goes in the dial panel. Sizes and positions are in logical pixels; only the
 * pixmap's own side is in device pixels.
 */
#include "app/entry/sign_markers.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "zodiac/sign_glyph.h"
#include "zodiac/sign_names.h"

namespace kalvero::app {

namespace {

constexpr int kGlyphPixelSize = 24;
constexpr int kSignCount = 12;
// The markers' centres lie this far from the panel's centre (the middle of each edge).
constexpr double kMarkerRadius = (kDialPanelSide - kSignMarkerSide) / 2.0 + 0.0;

// The elements repeat every four signs, so the remainder picks the colour: index 6 gives 2, air.
QColor ElementColour(int signIndex) {
    switch (signIndex % 4) {
        case 0:  // fire
            return {0xD0, 0x10, 0x10};
        case 1:  // earth
            return {0x00, 0x00, 0x00};
        case 2:  // air
            return {0x00, 0x80, 0x80};
        default:  // water
            return {0x80, 0x80, 0x80};
    }
}

}  // namespace

QPixmap SignMarkerPicture(int signIndex, qreal devicePixelRatio) {
    const qreal ratio = std::max<qreal>(devicePixelRatio, 1.0);
    // Rounded up so that a fractional ratio does not leave the pixmap smaller than the marker.
    const int side = static_cast<int>(std::ceil(kSignMarkerSide * ratio));
    QPixmap picture(side, side);
    // Set before the painter starts, so that the font size and the text rectangle below count in
    // logical pixels.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setFamilies({QStringLiteral("Symbola"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(kGlyphPixelSize);
    painter.setFont(font);
    painter.setPen(ElementColour(signIndex));
    // The text presentation selector keeps each glyph a plain symbol in the marker's colour.
    const char32_t glyph[] = {zodiac::SignGlyph(signIndex), zodiac::kTextPresentation};
    // The length is passed because the array has no terminating zero.
    const QString text = QString::fromUcs4(glyph, 2);
    painter.drawText(QRect(0, 0, kSignMarkerSide, kSignMarkerSide), Qt::AlignCenter, text);
    return picture;
}

QPoint SignMarkerPosition(int signIndex) {
    // Aries points left and the signs follow counter-clockwise on the screen.
    const double radians = (180.0 + 30.0 * signIndex) * std::numbers::pi / 180.0;
    const double centre = kDialPanelSide / 2.0;
    // Half a marker is subtracted to get from the centre to the top left corner. Index 0, at 180
    // degrees, comes out at x = 0, touching the left edge; index 3, at 270, touches the bottom
    // edge.
    const double x = centre + kMarkerRadius * std::cos(radians) - kSignMarkerSide / 2.0;
    const double y = centre - kMarkerRadius * std::sin(radians) - kSignMarkerSide / 2.0;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// The parent owns the returned label.
QLabel* MakeSignMarker(QWidget* parent, int signIndex) {
    auto* marker = new QLabel(parent);
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    marker->setPixmap(SignMarkerPicture(signIndex, ratio));
    marker->setAlignment(Qt::AlignCenter);
    // Clicks and drags on a marker go through to the widget beneath it.
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture carries no text for a screen reader, so the sign's name is given here.
    marker->setAccessibleName(QString::fromUtf8(zodiac::LongSignName(signIndex)));
    marker->setGeometry(
        QRect(SignMarkerPosition(signIndex), QSize(kSignMarkerSide, kSignMarkerSide)));
    return marker;
}

}  // namespace kalvero::app
