// The dial and the switch driven with real mouse and key events.
#include <QSignalSpy>
#include <QTest>

#include <QMessageBox>

#include "app/entry/arc_dial.h"
#include "app/entry/toggle_switch.h"
#include "app/shell/error_display.h"
#include "window_fixture.h"

using kalvero::app::TArcDial;
using kalvero::app::TSwitch;

using kalvero::app::testing::PointAtDialValue;

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without that ending. The tests build their own widgets, so none
// depends on what an earlier one left behind.
class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void dragWithLeftButtonTurnsTowardsTheMouse_data();
    void dragWithLeftButtonTurnsTowardsTheMouse();
    void clickPointsAtItsSectorAndAtTheCentreKeepsTheValue();
    void rightButtonDoesNotTurnButReportsRelease();
    void writtenValuesAreReducedByWholeTurns();
    void switchFlipsOnClickAndSpace();
    void errorBoxShowsTheMessageWithAFullStopAndOneOkButton_data();
    void errorBoxShowsTheMessageWithAFullStopAndOneOkButton();
};

void WidgetsTest::dragWithLeftButtonTurnsTowardsTheMouse_data() {
    // The type given here must match the one QFETCH asks for, which is why the expected values
    // carry the F suffix and the angles don't.
    QTest::addColumn<double>("towards");
    QTest::addColumn<float>("expected");

    QTest::newRow("left is 0") << 0.0 << 0.0F;
    QTest::newRow("down is 90") << 90.0 << 90.0F;
    QTest::newRow("right is 180") << 180.0 << 180.0F;
    QTest::newRow("up is -90") << -90.0 << -90.0F;
    QTest::newRow("lower left is 45") << 45.0 << 45.0F;
    QTest::newRow("upper right is -135") << -135.0 << -135.0F;
}

void WidgetsTest::dragWithLeftButtonTurnsTowardsTheMouse() {
    QFETCH(double, towards);
    QFETCH(float, expected);
    TArcDial dial;
    dial.resize(120, 120);
    // PointAtDialValue assumes exactly this set-up: a 120 x 120 dial, centred on (60, 60) and
    // turned by 180 degrees. With another size or rotation the points would stand for other
    // values.
    dial.SetRotationAngle(180.0F);
    // 30 is not expected by any row, so no row can pass with a dial that never turned.
    dial.SetValue(30.0F);
    dial.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dial));
    QSignalSpy released(&dial, &TArcDial::mouseReleased);

    // The press lands 20 degrees past the target, so the dial has to follow the later movement.
    // For "down is 90" it goes down near 110, at (75, 102), and ends at (60, 105).
    QTest::mousePress(&dial, Qt::LeftButton, {}, PointAtDialValue(towards + 20.0));
    QTest::mouseMove(&dial, PointAtDialValue(towards));
    QTest::mouseRelease(&dial, Qt::LeftButton, {}, PointAtDialValue(towards));

    // The points are whole pixels, yet the rows still hit their angles: at 45 both offsets round
    // from 31.8 to 32, which stays on the diagonal. Rounding here absorbs floating point error.
    QCOMPARE(qRound(dial.Value()), qRound(expected));
    QCOMPARE(released.count(), 1);
}

void WidgetsTest::clickPointsAtItsSectorAndAtTheCentreKeepsTheValue() {
    TArcDial dial;
    dial.resize(120, 120);
    dial.SetRotationAngle(180.0F);
    dial.SetValue(180.0F);
    dial.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dial));
    QSignalSpy changed(&dial, &TArcDial::valueChanged);

    // The centre has no direction to turn to, so the value must stay and no change may be
    // signalled.
    QTest::mouseClick(&dial, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(dial.Value(), 180.0F);
    QCOMPARE(changed.count(), 0);

    QTest::mouseClick(&dial, Qt::LeftButton, {}, PointAtDialValue(90.0));
    QCOMPARE(qRound(dial.Value()), 90);
    // The count runs from the creation of the spy, so press and release together add one change
    // and the centre click none.
    QCOMPARE(changed.count(), 1);
}

void WidgetsTest::rightButtonDoesNotTurnButReportsRelease() {
    TArcDial dial;
    dial.resize(120, 120);
    dial.SetRotationAngle(180.0F);
    dial.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dial));
    QSignalSpy released(&dial, &TArcDial::mouseReleased);

    QTest::mousePress(&dial, Qt::RightButton, {}, PointAtDialValue(60.0));
    QTest::mouseMove(&dial, PointAtDialValue(90.0));
    QTest::mouseRelease(&dial, Qt::RightButton, {}, PointAtDialValue(90.0));

    // No value was set, so this is the dial's initial 0, compared exactly because nothing may have
    // moved it.
    QCOMPARE(dial.Value(), 0.0F);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

void WidgetsTest::writtenValuesAreReducedByWholeTurns() {
    TArcDial dial;
    // One whole turn is added in both cases: -180 + 360 = 180 and -390 + 360 = -30. A half turn
    // therefore reads as 180, not as -180.
    dial.SetValue(-180.0F);
    QCOMPARE(dial.Value(), 180.0F);
    dial.SetValue(-390.0F);
    QCOMPARE(dial.Value(), -30.0F);
}

void WidgetsTest::switchFlipsOnClickAndSpace() {
    TSwitch toggle;
    toggle.resize(169, 24);
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    QVERIFY(!toggle.IsChecked());

    // The two clicks land near opposite ends of the 169 pixel wide switch, and the second leaves
    // it off for the space key to turn on.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(150, 12));
    QVERIFY(toggle.IsChecked());
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(10, 12));
    QVERIFY(!toggle.IsChecked());
    toggle.setFocus();
    QTest::keyClick(&toggle, Qt::Key_Space);
    QVERIFY(toggle.IsChecked());
}

void WidgetsTest::errorBoxShowsTheMessageWithAFullStopAndOneOkButton_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("conversion message") << "'abc' is not a valid floating point value"
                                        << "'abc' is not a valid floating point value.";
    // Text typed by the user is shown as typed, never read as markup.
    QTest::newRow("typed text that looks like markup") << "'<b>7</b>' is not a valid time"
                                                       << "'<b>7</b>' is not a valid time.";
    // A message that ends its own sentence gets no second full stop.
    QTest::newRow("own full stop") << "Read as EST it is 07:30 UT."
                                   << "Read as EST it is 07:30 UT.";
    QTest::newRow("own question mark") << "Save it?"
                                       << "Save it?";
}

void WidgetsTest::errorBoxShowsTheMessageWithAFullStopAndOneOkButton() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    const QString text = kalvero::app::ErrorDisplayText(message.toStdString());
    const auto box = kalvero::app::MakeErrorBox(nullptr, text);

    QCOMPARE(text, shown);
    QCOMPARE(box->text(), shown);
    // With Qt's automatic format, the row containing <b>7</b> could be taken for rich text and
    // lose its tags on screen.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() leaves out custom buttons, so the total is checked as well.
    QCOMPARE(box->buttons().size(), 1);
}

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
