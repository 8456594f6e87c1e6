// The snapping of the starting-sign dial as a pure function: every sector and its boundaries.
#include <QTest>

#include "app/entry/dial_sectors.h"

using kalvero::app::ReduceDialValue;
using kalvero::app::SnapDialValue;

// Checks two pure functions over tables of values: one reduces any dial value to a single turn,
// the other snaps a released value to the centre of its 30 degree sector and names the sign. The
// tables hold one value inside each sector, then the boundaries, then values beyond one turn.
// Values grow from Aries at 0 through Libra at 180 and go on from -150 at Scorpio to -30 at
// Pisces.
class DialSectorsTest : public QObject {
    Q_OBJECT

  private slots:
    void snapChoosesTheSectorsSign_data();
    void snapChoosesTheSectorsSign();
    void reductionKeepsTheHalfOpenRange_data();
    void reductionKeepsTheHalfOpenRange();
};

void DialSectorsTest::snapChoosesTheSectorsSign_data() {
    QTest::addColumn<float>("released");
    QTest::addColumn<float>("snapped");
    QTest::addColumn<QString>("sign");

    // One value inside each sector.
    QTest::newRow("Aries centre") << 0.0F << 0.0F << "Aries";
    // A sector reaches 15 degrees to each side of its centre: 40 lies between 15 and 45, so it
    // snaps to 30.
    QTest::newRow("Taurus inside") << 40.0F << 30.0F << "Taurus";
    QTest::newRow("Gemini inside") << 50.0F << 60.0F << "Gemini";
    QTest::newRow("Cancer inside") << 100.0F << 90.0F << "Cancer";
    QTest::newRow("Leo inside") << 110.0F << 120.0F << "Leo";
    QTest::newRow("Virgo inside") << 140.0F << 150.0F << "Virgo";
    QTest::newRow("Libra 170") << 170.0F << 180.0F << "Libra";
    QTest::newRow("Scorpio inside") << -140.0F << -150.0F << "Scorpio";
    QTest::newRow("Sagittarius inside") << -110.0F << -120.0F << "Sagittarius";
    QTest::newRow("Capricorn inside") << -80.0F << -90.0F << "Capricorn";
    QTest::newRow("Aquarius inside") << -50.0F << -60.0F << "Aquarius";
    QTest::newRow("Pisces inside") << -20.0F << -30.0F << "Pisces";

    // A boundary belongs to the sector on its clockwise side.
    QTest::newRow("exactly 15 is Aries") << 15.0F << 0.0F << "Aries";
    QTest::newRow("15.5 is Taurus") << 15.5F << 30.0F << "Taurus";
    QTest::newRow("exactly -15 is Pisces") << -15.0F << -30.0F << "Pisces";
    QTest::newRow("-14.5 is Aries") << -14.5F << 0.0F << "Aries";
    QTest::newRow("exactly 45 is Taurus") << 45.0F << 30.0F << "Taurus";
    QTest::newRow("exactly 165 is Virgo") << 165.0F << 150.0F << "Virgo";
    QTest::newRow("180 is Libra") << 180.0F << 180.0F << "Libra";
    // Libra's sector spans the seam of the range, from just above 165 through 180 to -165, and its
    // centre is given as 180 on both sides.
    QTest::newRow("-170 is Libra") << -170.0F << 180.0F << "Libra";
    QTest::newRow("exactly -165 is Libra") << -165.0F << 180.0F << "Libra";
    QTest::newRow("-164 is Scorpio") << -164.0F << -150.0F << "Scorpio";
    QTest::newRow("exactly -135 is Scorpio") << -135.0F << -150.0F << "Scorpio";
    QTest::newRow("exactly -45 is Aquarius") << -45.0F << -60.0F << "Aquarius";
    // The next float above 45 already belongs to Gemini, so the boundary is compared exactly, with
    // no tolerance.
    QTest::newRow("just above 45 is Gemini") << std::nextafter(45.0F, 90.0F) << 60.0F << "Gemini";

    // Values beyond one turn are reduced first.
    QTest::newRow("-180 reads as Libra") << -180.0F << 180.0F << "Libra";
    QTest::newRow("390 is Taurus") << 390.0F << 30.0F << "Taurus";
    // -375 plus a full turn is -15, which is itself a boundary and must fall to Pisces like the
    // plain -15.
    QTest::newRow("-375 is Pisces") << -375.0F << -30.0F << "Pisces";
}

void DialSectorsTest::snapChoosesTheSectorsSign() {
    QFETCH(float, released);
    QFETCH(float, snapped);
    QFETCH(QString, sign);

    const kalvero::app::DialSnap snap = SnapDialValue(released);

    QCOMPARE(snap.value, snapped);
    // The name is read through its pointer and length, so nothing here relies on a closing zero
    // character.
    QCOMPARE(
        QString::fromLatin1(snap.signName.data(), static_cast<qsizetype>(snap.signName.size())),
        sign);
}

void DialSectorsTest::reductionKeepsTheHalfOpenRange_data() {
    QTest::addColumn<float>("written");
    QTest::addColumn<float>("read");

    // The range leaves out -180 and includes 180, so half a turn has a single value. 190 less 360
    // gives -170, and -540 plus two turns gives 180.
    QTest::newRow("-180 reads back as 180") << -180.0F << 180.0F;
    QTest::newRow("180 stays") << 180.0F << 180.0F;
    QTest::newRow("540 is half a turn") << 540.0F << 180.0F;
    QTest::newRow("-190 is 170") << -190.0F << 170.0F;
    QTest::newRow("190 is -170") << 190.0F << -170.0F;
    QTest::newRow("-540 is half a turn") << -540.0F << 180.0F;
    QTest::newRow("720 is 0") << 720.0F << 0.0F;
    // Infinity has no remainder by a turn, so it needs an answer of its own, and that answer is 0.
    QTest::newRow("infinity becomes 0") << std::numeric_limits<float>::infinity() << 0.0F;
}

void DialSectorsTest::reductionKeepsTheHalfOpenRange() {
    QFETCH(float, written);
    QFETCH(float, read);

    QCOMPARE(ReduceDialValue(written), read);
}

// Plain functions need no application object, so the main without one is enough.
QTEST_APPLESS_MAIN(DialSectorsTest)
#include "dial_sectors_test.moc"
