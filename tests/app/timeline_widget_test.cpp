// The timeline driven with real mouse and key events, and saved as an image.
#include <QAction>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/output/file_write_error.h"
#include "app/timeline/timeline_widget.h"
#include "timeline_fixture.h"

using kalvero::app::EFileWrite;
using kalvero::app::TimelineWidget;
using kalvero::app::testing::MakeEvenTimeline;

namespace {

// A shown timeline of `generals` even general periods, 12 general periods fitting its width.
class ShownTimeline {
  public:
    // The model is set before the widget is shown, so its first painting already has the periods.
    // The height comes from the widget's own size hint; only the width is fixed.
    explicit ShownTimeline(int generals) {
        widget.resize(616, widget.sizeHint().height());
        widget.SetModel(MakeEvenTimeline(generals));
        widget.show();
        // Mouse events are sent right after construction, so the window has to be on screen by
        // then.
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&widget);
    }
    TimelineWidget widget;
};

}  // namespace

// The tests ask the widget where its blocks lie, through `GeneralBlockCentre` and
// `SubBlockCentre`, and hold almost no pixel positions of their own. What they expect in dates,
// names and list positions follows from the arithmetic of `MakeEvenTimeline`, so a change there
// has to be carried over here.
class TimelineWidgetTest : public QObject {
    Q_OBJECT

  private slots:
    void hoveringAGeneralBlockShowsItsSubPeriods_data();
    void hoveringAGeneralBlockShowsItsSubPeriods();
    void tooltipNamesTheBlockUnderThePointer_data();
    void tooltipNamesTheBlockUnderThePointer();
    void clickingASubPeriodAsksForItsRow_data();
    void clickingASubPeriodAsksForItsRow();
    void keysChooseAGeneralPeriodAndEnterOpensIt();
    void todayChoosesTheGeneralPeriodHoldingIt();
    void emptyTimelineHasNothingToHoverOrClick();
    void savedImageIsAPngOfTheWidget();
    void savingIntoAMissingFolderFailsAndWritesNothing();
};

// The first and last of the twelve blocks are the ones where an off-by-one in finding the block
// would show.
void TimelineWidgetTest::hoveringAGeneralBlockShowsItsSubPeriods_data() {
    QTest::addColumn<int>("general");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 5;
    QTest::newRow("last") << 11;
}

void TimelineWidgetTest::hoveringAGeneralBlockShowsItsSubPeriods() {
    QFETCH(int, general);
    ShownTimeline shown(12);
    // Moving the pointer is enough to choose; no button is pressed.
    QTest::mouseMove(&shown.widget, shown.widget.GeneralBlockCentre(general).toPoint());
    QCOMPARE(shown.widget.ChosenGeneral(), general);
    // Moving down to the lower band keeps the choice.
    QTest::mouseMove(&shown.widget, shown.widget.SubBlockCentre(4).toPoint());
    // If leaving the upper band dropped the choice, the sub-periods would change or vanish before
    // the pointer could reach one.
    QCOMPARE(shown.widget.ChosenGeneral(), general);
}

void TimelineWidgetTest::tooltipNamesTheBlockUnderThePointer_data() {
    QTest::addColumn<bool>("upperBand");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // General period 2 runs from 2 x 3600 = 7200 to 3 x 3600 = 10800. It has no mark, so its
    // tooltip ends after the dates.
    QTest::newRow("general period")
        << true << 2 << QStringLiteral("G2 (L1)\nday 7200 to day 10800");
    // Every fourth general period, from index 3 on, is a major peak in the fixture, which adds a
    // third line to the text.
    QTest::newRow("general peak") << true << 3
                                  << QStringLiteral("G3 (L1)\nday 10800 to day 14400\nmajor peak");
    QTest::newRow("sub-period") << false << 1
                                << QStringLiteral(
                                       "S0.1 (L2)\nday 300 to day 600\nClick to open "
                                       "its level 3 and 4 periods");
    // Sub-period 9 begins at 9 x 300 = 2700 and is the one the fixture marks as a moderate peak.
    // The mark goes between the dates and the hint to click, and that hint is given for
    // sub-periods only.
    QTest::newRow("sub-period peak")
        << false << 9
        << QStringLiteral(
               "S0.9 (L2)\nday 2700 to day 3000\nmoderate peak\nClick to open its "
               "level 3 and 4 periods");
}

void TimelineWidgetTest::tooltipNamesTheBlockUnderThePointer() {
    QFETCH(bool, upperBand);
    QFETCH(int, index);
    QFETCH(QString, expected);
    ShownTimeline shown(12);
    // Nothing has been hovered yet, so the lower band still shows general period 0; that is why
    // the expected names begin with "S0.".
    const QPointF point =
        upperBand ? shown.widget.GeneralBlockCentre(index) : shown.widget.SubBlockCentre(index);
    // The text is asked for directly, so the test does not have to wait for a tooltip to pop up.
    QCOMPARE(shown.widget.TooltipAt(point), expected);
}

void TimelineWidgetTest::clickingASubPeriodAsksForItsRow_data() {
    QTest::addColumn<int>("general");
    QTest::addColumn<int>("sub");
    QTest::newRow("first sub-period of the first") << 0 << 0;
    // With general period 2 and sub-period 4 the signal must carry 3 + 24 + 4 = 31; the last row
    // of this table gives 3 + 132 + 11 = 146.
    QTest::newRow("fifth sub-period of the third") << 2 << 4;
    QTest::newRow("last sub-period of the last") << 11 << 11;
}

void TimelineWidgetTest::clickingASubPeriodAsksForItsRow() {
    QFETCH(int, general);
    QFETCH(int, sub);
    ShownTimeline shown(12);
    QSignalSpy activated(&shown.widget, &TimelineWidget::periodActivated);
    // The hover must come first: the lower band holds the sub-periods of the chosen general
    // period, so the same click without it would ask for a row of period 0.
    QTest::mouseMove(&shown.widget, shown.widget.GeneralBlockCentre(general).toPoint());
    QTest::mouseClick(&shown.widget, Qt::LeftButton, {},
                      shown.widget.SubBlockCentre(sub).toPoint());
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), 3 + 12 * general + sub);
    // A click on the upper band chooses; it opens nothing.
    QTest::mouseClick(&shown.widget, Qt::LeftButton, {},
                      shown.widget.GeneralBlockCentre(1).toPoint());
    // The count is still 1 from the click before, so this second click sent no signal.
    QCOMPARE(activated.count(), 1);
    QCOMPARE(shown.widget.ChosenGeneral(), 1);
}

void TimelineWidgetTest::keysChooseAGeneralPeriodAndEnterOpensIt() {
    ShownTimeline shown(12);
    QSignalSpy activated(&shown.widget, &TimelineWidget::periodActivated);
    shown.widget.setFocus();
    // The choice starts at period 0, so two steps to the right reach 2, and the step back below
    // leaves 1 chosen for the Enter key.
    QTest::keyClick(&shown.widget, Qt::Key_Right);
    QTest::keyClick(&shown.widget, Qt::Key_Right);
    QCOMPARE(shown.widget.ChosenGeneral(), 2);
    QTest::keyClick(&shown.widget, Qt::Key_Left);
    QTest::keyClick(&shown.widget, Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    // Enter sends the list position of the general period itself, 3 + 12 x 1 = 15, which is also
    // the position of its first sub-period.
    QCOMPARE(activated.at(0).at(0).toInt(), 3 + 12);
    QTest::keyClick(&shown.widget, Qt::Key_End);
    QCOMPARE(shown.widget.ChosenGeneral(), 11);
    // At the last period the right arrow stays put and does not wrap round to the first.
    QTest::keyClick(&shown.widget, Qt::Key_Right);
    QCOMPARE(shown.widget.ChosenGeneral(), 11);
    QTest::keyClick(&shown.widget, Qt::Key_Home);
    QCOMPARE(shown.widget.ChosenGeneral(), 0);
    // The accessible description follows the choice, so a screen reader is told of the period that
    // the keys have reached.
    QVERIFY(shown.widget.accessibleDescription().startsWith(QStringLiteral("G0 general period")));
}

void TimelineWidgetTest::todayChoosesTheGeneralPeriodHoldingIt() {
    TimelineWidget widget;
    auto model = MakeEvenTimeline(12);
    model.hasToday = true;
    // Day 14410 lies ten days into general period 4, which runs from 14400 to 18000. The widget is
    // never shown, as setting the model alone makes the choice.
    model.today = 4 * 3600.0 + 10.0;
    widget.SetModel(model);
    QCOMPARE(widget.ChosenGeneral(), 4);
    // A period holds its first day but not its end, so day 43200 belongs to none. The choice then
    // falls back to period 0 and does not stay at 4 from the model before.
    model.today = 12 * 3600.0;  // where the last period ends: none holds it
    widget.SetModel(model);
    QCOMPARE(widget.ChosenGeneral(), 0);
}

void TimelineWidgetTest::emptyTimelineHasNothingToHoverOrClick() {
    TimelineWidget widget;
    widget.resize(400, widget.sizeHint().height());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy activated(&widget, &TimelineWidget::periodActivated);
    // No model has been set, and -1 stands for no choice. The points below are the centres of the
    // bands because there are no blocks to ask for.
    QCOMPARE(widget.ChosenGeneral(), -1);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.SubBand().center().toPoint());
    QTest::keyClick(&widget, Qt::Key_Return);
    QCOMPARE(activated.count(), 0);
    QCOMPARE(widget.TooltipAt(widget.GeneralBand().center()), QString());
}

void TimelineWidgetTest::savedImageIsAPngOfTheWidget() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ShownTimeline shown(40);
    const QString path = folder.filePath(QStringLiteral("timeline.png"));
    QVERIFY(shown.widget.saveImageAction() != nullptr);
    // The context menu names what it saves, as the File menu does.
    QCOMPARE(shown.widget.saveImageAction()->text(), QStringLiteral("Save Timeline Image\u2026"));
    shown.widget.SaveImage(path);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    // The image is measured in device pixels: on a screen with a ratio of 2, a widget 616 wide
    // gives an image 1232 wide.
    QCOMPARE(image.size(), shown.widget.size() * shown.widget.devicePixelRatioF());
    // The first general block (Aries) is painted in its colour at the band's left.
    const QPoint inside = shown.widget.GeneralBand().topLeft().toPoint() + QPoint(2, 20);
    // Comparing red with blue leaves the exact shade free to change, as long as the block stays
    // warm in colour.
    QCOMPARE(image.pixelColor(inside).red() > image.pixelColor(inside).blue(), true);
}

void TimelineWidgetTest::savingIntoAMissingFolderFailsAndWritesNothing() {
    QTemporaryDir folder;
    ShownTimeline shown(3);
    const QString path = folder.filePath(QStringLiteral("missing/timeline.png"));
    try {
        shown.widget.SaveImage(path);
        QFAIL("saving into a missing folder succeeded");
    } catch (const EFileWrite& error) {
        // The message must hold the full path, so that the user can see which file was not saved.
        QVERIFY(QString::fromUtf8(error.what()).contains(path));
    }
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TimelineWidgetTest)
#include "timeline_widget_test.moc"
