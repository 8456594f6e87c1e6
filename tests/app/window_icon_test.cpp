// The program's icon: a picture on a transparent background at every size and pixel ratio.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include "app/shell/window_icon.h"

namespace kalvero::app {

// Renders the icon that KalveroIcon returns and checks single pixels of the result. The _data slot
// fills a table of eight logical sizes at two pixel ratios, and Qt Test runs the slot of the same
// name once for each of the sixteen rows. The picture must be side times ratio pixels wide, fully
// clear in its four corners and fully opaque at its centre.
class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void cornersAreTransparentAndTheWheelIsOpaque_data();
    void cornersAreTransparentAndTheWheelIsOpaque();
};

void WindowIconTest::cornersAreTransparentAndTheWheelIsOpaque_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("ratio");
    for (const int side : {16, 24, 32, 48, 64, 128, 256, 20}) {
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("%d px at %.0fx", side, ratio) << side << ratio;
        }
    }
}

void WindowIconTest::cornersAreTransparentAndTheWheelIsOpaque() {
    QFETCH(int, side);
    QFETCH(qreal, ratio);
    const QPixmap pixmap = KalveroIcon().pixmap(QSize(side, side), ratio);
    QVERIFY(!pixmap.isNull());
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The height is taken to equal the width, so 20 px at ratio 2.0 has its far corner at (39,
    // 39).
    const int last = image.width() - 1;
    QCOMPARE(image.width(), qRound(side * ratio));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
    // The wheel's hub, at the centre of the picture.
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
}

}  // namespace kalvero::app

QTEST_MAIN(kalvero::app::WindowIconTest)
#include "window_icon_test.moc"
