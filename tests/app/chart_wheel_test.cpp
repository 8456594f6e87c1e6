// The chart wheel of a known birth drawn offscreen at 1x and 2x, its crowded points spread
// apart, and the notes panel showing a period's notes.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "app/wheel/chart_wheel_model.h"
#include "app/wheel/chart_wheel_painter.h"
#include "app/wheel/chart_wheel_widget.h"
#include "app/wheel/period_notes_panel.h"
#include "chart/chart.h"
#include "chart/chart_reading.h"
#include "chart/period_notes.h"
#include "queens_chart.h"

using namespace kalvero;

namespace {

// The cast chart is a local, so the returned model is used after that chart and its bodies are
// gone.
app::ChartWheelModel QueensWheel() {
    const testing::QueensChart queens = testing::CastQueensChart();
    return app::WheelModelOf(queens.chart, queens.bodies);
}

// Taking the shorter way round keeps pairs on both sides of zero right: 350 and 10 differ by 340,
// and min(340, 20) gives 20.
double AngleApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// Green is not looked at. Blue must also lead red by more than 40, so greys and pale tints, where
// the channels lie close together, do not count.
bool IsAxisBlue(QRgb pixel) {
    return qBlue(pixel) > 120 && qRed(pixel) < 120 && qBlue(pixel) > qRed(pixel) + 40;
}

}  // namespace

class ChartWheelTest : public QObject {
    Q_OBJECT

  private slots:
    void modelHoldsThePlanetsNodesAndLotsWithDegreeAndMinute();
    void crowdedPointsAreSpreadInTheirOrder();
    void wheelDrawsTheAscendantAtTheLeftAtOneAndTwoTimes_data();
    void wheelDrawsTheAscendantAtTheLeftAtOneAndTwoTimes();
    void shownWheelAndNotesPanelOfAKnownBirth();
};

// Points are read by fixed index, so a changed order in the model fails here even if no point is
// missing. Signs count from zero, which makes Leo 4 and Pisces 11.
void ChartWheelTest::modelHoldsThePlanetsNodesAndLotsWithDegreeAndMinute() {
    const app::ChartWheelModel model = QueensWheel();
    QVERIFY(!model.empty);
    QCOMPARE(model.risingSign, 4);  // Leo
    QCOMPARE(model.points.size(), std::size_t{11});
    QCOMPARE(model.points[0].name, QStringLiteral("Sun"));
    QCOMPARE(model.points[0].degreeText, QStringLiteral("22\u00b055\u2032"));
    // U+FE0E after the symbol asks the font for the plain text form instead of a colour emoji.
    QCOMPARE(model.points[0].glyph, QStringLiteral("\u2609\ufe0e"));
    QCOMPARE(model.points[7].name, QStringLiteral("North node"));
    QCOMPARE(model.points[9].name, QStringLiteral("Fortune"));
    QVERIFY(model.points[9].lot);
    QVERIFY(model.points[7].retrograde);  // the mean node moves backwards
    QCOMPARE(app::SignGlyphText(11), QStringLiteral("\u2653\ufe0e"));
}

void ChartWheelTest::crowdedPointsAreSpreadInTheirOrder() {
    app::ChartWheelModel model;
    model.empty = false;
    model.ascendant = 0.0;
    // The first three span 1 degree but need at least 12 between their ends at a 6 degree gap, so
    // they must move. The last is 149 degrees from its nearest neighbour.
    for (const double longitude : {100.0, 100.5, 101.0, 250.0}) {
        app::WheelPoint point;
        point.longitude = longitude;
        model.points.push_back(point);
    }
    const std::vector<double> angles = app::SpreadPointAngles(model, 6.0);
    QCOMPARE(angles.size(), std::size_t{4});
    // The 1e-9 allows for floating-point rounding when a gap comes out at exactly 6.
    QVERIFY(AngleApart(angles[0], angles[1]) >= 6.0 - 1e-9);
    QVERIFY(AngleApart(angles[1], angles[2]) >= 6.0 - 1e-9);
    QVERIFY(angles[0] < angles[1] && angles[1] < angles[2]);
    QVERIFY(AngleApart(angles[1], app::FaceAngle(model, 100.5)) < 1.0);  // centred on the run
    QCOMPARE(angles[3], app::FaceAngle(model, 250.0));                   // alone, in place
    QCOMPARE(app::FaceAngle(model, 0.0), 180.0);  // the Ascendant at the left
}

// Qt Test pairs this with the slot of the same name without "_data" and runs that slot once per
// row. The column's name and type must match its QFETCH.
void ChartWheelTest::wheelDrawsTheAscendantAtTheLeftAtOneAndTwoTimes_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void ChartWheelTest::wheelDrawsTheAscendantAtTheLeftAtOneAndTwoTimes() {
    QFETCH(qreal, scale);
    const app::ChartWheelModel model = QueensWheel();
    const QSize size(420, 420);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so drawing uses 420 by 420 logical units at both scales,
    // while pixel reads below need coordinates multiplied by the scale.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    app::PaintChartWheel(painter, size, model);
    painter.end();
    // The Ascendant's axis runs level to the left of the centre, across the house ring.
    const int y = static_cast<int>(210 * scale);
    int blue = 0;
    for (int x = static_cast<int>(40 * scale); x < static_cast<int>(70 * scale); ++x) {
        // A thin level line at y = 210 can fall on the pixel row above or below that edge, so both
        // are tried and a column counts once.
        blue += IsAxisBlue(image.pixel(x, y)) || IsAxisBlue(image.pixel(x, y - 1)) ? 1 : 0;
    }
    // More than a third of the columns must be blue: over 10 of 30 at 1x, over 20 of 60 at 2x.
    QVERIFY2(blue > 10 * scale, qPrintable(QString::number(blue)));
    // Ink in each of the twelve sign sectors (the glyphs).
    int inked = 0;
    for (int sign = 0; sign < 12; ++sign) {
        const double angle = app::FaceAngle(model, sign * 30.0 + 15.0) * M_PI / 180.0;
        const double radius = 0.93 * 206.0;
        // The sine is subtracted because image y grows downwards. At an angle of 180 degrees and
        // 1x, x is 210 - 191.58, cut to 18, and y is 210.
        const QPoint centre(static_cast<int>((210 + radius * std::cos(angle)) * scale),
                            static_cast<int>((210 - radius * std::sin(angle)) * scale));
        bool dark = false;
        for (int dx = -6; dx <= 6 && !dark; ++dx) {
            for (int dy = -6; dy <= 6 && !dark; ++dy) {
                // Offsets are scaled too, so the 13 by 13 samples cover the same logical patch at
                // 2x, two pixels apart.
                dark = qGray(image.pixel(centre + QPoint(dx, dy) * scale)) < 100;
            }
        }
        inked += dark ? 1 : 0;
    }
    QCOMPARE(inked, 12);
}

void ChartWheelTest::shownWheelAndNotesPanelOfAKnownBirth() {
    // The cast is kept here, since both the wheel model and the reading for the notes are built
    // from it.
    const testing::QueensChart birth = testing::CastQueensChart();
    app::ChartWheelWidget wheel;
    wheel.SetModel(app::WheelModelOf(birth.chart, birth.bodies));
    wheel.resize(wheel.sizeHint());
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    QCOMPARE(wheel.accessibleName(), QStringLiteral("Chart wheel"));
    const QImage shown = wheel.grab().toImage();
    QVERIFY(!shown.isNull());

    // Aquarius, Fortune's sign: ruled by Saturn in Cancer (the 12th house), in aversion to it.
    app::PeriodNotesPanel panel;
    // Sign 10 is Aquarius, counting from Aries as 0.
    panel.ShowNotes(chart::NotesOfSign(chart::ReadChart(birth.chart, birth.bodies), 10));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.accessibleName(), QStringLiteral("Period notes"));
    const QString text = panel.Text();
    QVERIFY2(text.startsWith(QStringLiteral("Aquarius\n")), qPrintable(text));
    // Both counts include the starting sign: from Leo rising, Cancer is 12th, and from Aquarius it
    // is 6th.
    QVERIFY2(text.contains(QStringLiteral("Ruler: Saturn in Cancer, 12th house, 6th from Fortune")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Benefic of the sect: Jupiter")), qPrintable(text));
    panel.Clear();
    QCOMPARE(panel.Text(), QString());
}

// The test shows widgets, so the generated main has to create an application object before the
// slots run.
QTEST_MAIN(ChartWheelTest)
#include "chart_wheel_test.moc"
