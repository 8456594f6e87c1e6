// The birth chart's widgets on their own: the place search as the user types, the chart box
// and the "Start from" choice.
#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/entry/start_from_choice.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "chart/chart_errors.h"

namespace {

// One notch of the mouse wheel over the middle of a widget, as the window system sends it (so
// that, left unaccepted, it goes on to the widgets around).
void TurnWheelOver(QWidget* widget) {
    // The event needs the same point twice, in the widget's own coordinates and in screen
    // coordinates.
    const QPointF inside = QRectF(widget->rect()).center();
    // The empty point is the pixel delta. The angle delta is in eighths of a degree, so 120 is one
    // 15 degree notch, and the minus sign scrolls down.
    QWheelEvent wheel(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Despite its name, this helper marks any event as coming from the window system, a flag that
    // ordinary code cannot set.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify is called directly because sendEvent would clear the flag just set. Delivery is
    // synchronous, so callers can read the scroll bars at once.
    qApp->notify(widget, &wheel);
}

}  // namespace

using kalvero::app::BirthPlaceGroup;
using kalvero::app::ChartBox;
using kalvero::app::StartFrom;
using kalvero::app::StartFromChoice;

// Qt Test runs the private slots as tests, in the order declared. Each test builds its own
// widgets, so none depends on what another left behind.
class ChartWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void typingShowsMatchesMostPopulousFirst();
    void clickingAMatchFillsTheFields();
    void returnWithoutAMatchRaisesAnError();
    void fieldsRoundTripThroughTheSetters();
    // Qt Test pairs this with the test of the same name without "_data" and runs that test once
    // per row, so the two names must change together.
    void editingAFieldByHandMarksThePlaceName_data();
    void editingAFieldByHandMarksThePlaceName();
    void newMatchesShowTheirFirstLettersAndLeaveTheWheelToTheColumn();
    void placeInputRefusesBadFields_data();
    void placeInputRefusesBadFields();
    void chartBoxShowsSignPositions();
    void startFromAnnouncesOnlyTheUsersChoice();
    void everyControlHasAnAccessibleNameAndTooltip();
};

void ChartWidgetsTest::typingShowsMatchesMostPopulousFirst() {
    BirthPlaceGroup group;
    group.show();
    QTest::keyClicks(group.EditPlaceSearch, QStringLiteral("Z"));
    // keyClicks is meant for ASCII characters, so the ü goes in as a key event that carries its
    // own text and no particular key code.
    QTest::sendKeyEvent(QTest::Click, group.EditPlaceSearch, Qt::Key_unknown,
                        QStringLiteral("\u00fc"), Qt::NoModifier);
    QTest::keyClicks(group.EditPlaceSearch, QStringLiteral("rich"));
    QCOMPARE(group.EditPlaceSearch->text(), QStringLiteral("Z\u00fcrich"));
    QVERIFY(group.ListPlaceMatches->count() == 0);  // nothing before the pause
    // The macro keeps the event loop running for up to ten seconds and goes on as soon as both
    // parts hold. Waiting for the search to end as well keeps the rows from changing under the
    // checks below.
    QTRY_VERIFY_WITH_TIMEOUT(group.ListPlaceMatches->count() >= 1 && !group.IsSearching(), 10000);
    // Only the start is compared, so a row may carry more text after the country.
    QVERIFY(group.ListPlaceMatches->item(0)->text().startsWith(
        QStringLiteral("Z\u00fcrich, Zurich, Switzerland")));
    QCOMPARE(group.EditLatitude->text(), QString());  // typing alone chooses nothing
}

void ChartWidgetsTest::clickingAMatchFillsTheFields() {
    BirthPlaceGroup group;
    group.show();
    QSignalSpy chosen(&group, &BirthPlaceGroup::placeChosen);
    QTest::keyClicks(group.EditPlaceSearch, QStringLiteral("London"));
    // At least two rows are needed, because the place to click must not be the first one.
    QTRY_VERIFY_WITH_TIMEOUT(group.ListPlaceMatches->count() >= 2 && !group.IsSearching(), 10000);
    int ontario = -1;
    for (int row = 0; row < group.ListPlaceMatches->count(); ++row) {
        if (group.ListPlaceMatches->item(row)->text().contains(QStringLiteral("Ontario"))) {
            ontario = row;
        }
    }
    // This rejects -1, meaning no such row, and also 0. With the row below the top, a click that
    // merely took the first match would fail the checks that follow.
    QVERIFY(ontario > 0);
    QListWidgetItem* item = group.ListPlaceMatches->item(ontario);
    // An item view takes its mouse events on the viewport, and visualItemRect answers in viewport
    // coordinates, so the two belong together.
    QTest::mouseClick(group.ListPlaceMatches->viewport(), Qt::LeftButton, {},
                      group.ListPlaceMatches->visualItemRect(item).center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(group.PlaceName(), QStringLiteral("London, Ontario, Canada"));
    QCOMPARE(group.ZoneText(), QStringLiteral("America/Toronto"));
    QCOMPARE(group.LatitudeText(), QStringLiteral("42.98339"));
    QCOMPARE(group.LongitudeText(), QStringLiteral("-81.23304"));
    // The fields hold text; PlaceInput turns them into the numbers and zone that a chart needs,
    // here "42.98339" into 42.98339.
    const kalvero::chart::ChartInput input = group.PlaceInput();
    QCOMPARE(input.latitude, 42.98339);
    QCOMPARE(input.zone, std::string("America/Toronto"));
}

void ChartWidgetsTest::returnWithoutAMatchRaisesAnError() {
    BirthPlaceGroup group;
    group.show();
    QSignalSpy errors(&group, &BirthPlaceGroup::errorRaised);
    // A known zone is set first, so that the check after the failed search can tell an untouched
    // field from a cleared one.
    group.SetZoneText(QStringLiteral("UT"));
    QTest::keyClicks(group.EditPlaceSearch, QStringLiteral("Xyzzyqwv"));
    // Return comes straight after the typing, before any matches are listed, so the error can only
    // arrive later, through the event loop.
    QTest::keyClick(group.EditPlaceSearch, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("No place matches 'Xyzzyqwv'"));
    QCOMPARE(group.ZoneText(), QStringLiteral("UT"));  // nothing changed
    // Return on a known place takes its most populous match.
    group.EditPlaceSearch->clear();
    QTest::keyClicks(group.EditPlaceSearch, QStringLiteral("Paris"));
    QTest::keyClick(group.EditPlaceSearch, Qt::Key_Return);
    // The zone still reads UT until the match is taken, so its change is the sign that the search
    // has finished.
    QTRY_COMPARE_WITH_TIMEOUT(group.ZoneText(), QStringLiteral("Europe/Paris"), 10000);
    // Still the one error from the first search: the successful one adds none.
    QCOMPARE(errors.count(), 1);
}

// The group is never shown here: setters, getters and PlaceInput have to work without a visible
// window.
void ChartWidgetsTest::fieldsRoundTripThroughTheSetters() {
    BirthPlaceGroup group;
    group.SetPlaceName(QStringLiteral("Ulm"));
    group.SetLatitudeText(QStringLiteral("48.4"));
    group.SetLongitudeText(QStringLiteral("9.99"));
    group.SetZoneText(QStringLiteral("Europe/Berlin"));
    group.SetFold(kalvero::chart::Fold::Later);
    QCOMPARE(group.PlaceName(), QStringLiteral("Ulm"));
    QCOMPARE(group.Fold(), kalvero::chart::Fold::Later);
    QCOMPARE(group.ComboFold->currentText(), QStringLiteral("Later"));
    const kalvero::chart::ChartInput input = group.PlaceInput();
    QCOMPARE(input.longitude, 9.99);
    QCOMPARE(input.fold, kalvero::chart::Fold::Later);
}

void ChartWidgetsTest::editingAFieldByHandMarksThePlaceName_data() {
    QTest::addColumn<QString>("field");
    // The first column holds the object name by which the test finds the field to edit.
    QTest::addColumn<QString>("typedName");  // typed into the search field first, if any
    QTest::addColumn<QString>("name");
    const QString ulm = QStringLiteral("Ulm, Baden-Wurttemberg, Germany");
    QTest::newRow("latitude") << "EditLatitude" << QString() << ulm + " (edited)";
    QTest::newRow("longitude") << "EditLongitude" << QString() << ulm + " (edited)";
    QTest::newRow("zone") << "EditZone" << QString() << ulm + " (edited)";
    // Here the typed name replaces the one that was set, so the later edit of the latitude must
    // leave it without the "(edited)" mark.
    QTest::newRow("a name of the user's own stays") << "EditLatitude"
                                                    << "Grandmother's farm"
                                                    << "Grandmother's farm";
}

void ChartWidgetsTest::editingAFieldByHandMarksThePlaceName() {
    QFETCH(QString, field);
    QFETCH(QString, typedName);
    QFETCH(QString, name);
    BirthPlaceGroup group;
    group.show();
    group.SetPlaceName(QStringLiteral("Ulm, Baden-Wurttemberg, Germany"));
    group.SetLatitudeText(QStringLiteral("48.39841"));
    group.SetLongitudeText(QStringLiteral("9.99155"));
    group.SetZoneText(QStringLiteral("Europe/Berlin"));
    if (!typedName.isEmpty()) {
        // With everything selected, the typing replaces the old name instead of adding to it.
        group.EditPlaceSearch->selectAll();
        QTest::keyClicks(group.EditPlaceSearch, typedName);
    }
    auto* edit = group.findChild<QLineEdit*>(field);
    // A field whose object name no longer matches the table stops the test here, before the
    // pointer is used.
    QVERIFY(edit != nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    // Deletes the last character, as a user would: "48.39841" becomes "48.3984", and
    // "Europe/Berlin" becomes "Europe/Berli".
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(group.PlaceName(), name);
    QTest::keyClick(edit, Qt::Key_Backspace);  // a second edit marks nothing more
    QCOMPARE(group.PlaceName(), name);
}

void ChartWidgetsTest::newMatchesShowTheirFirstLettersAndLeaveTheWheelToTheColumn() {
    // The group in a short scrolling column, as in the window.
    QScrollArea column;
    // Content, layout and group are created with new because the scroll area takes over the
    // content and, through it, the rest, and deletes them with itself.
    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);
    auto* group = new BirthPlaceGroup();
    layout->addWidget(group);
    // Makes the content far taller than the 300 pixel column, so that the column has somewhere to
    // scroll.
    layout->addSpacing(2000);
    column.setWidget(content);
    column.setWidgetResizable(true);
    // The narrow width is what makes the match rows wider than their list.
    column.resize(140, 300);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QListWidget* matches = group->ListPlaceMatches;
    QTest::keyClicks(group->EditPlaceSearch, QStringLiteral("London"));
    QTRY_VERIFY_WITH_TIMEOUT(matches->count() >= 6 && !group->IsSearching(), 10000);
    QCOMPARE(matches->item(0)->toolTip(), matches->item(0)->text());
    // Without room to scroll sideways, the later check for a return to 0 would pass without
    // proving anything.
    QVERIFY(matches->horizontalScrollBar()->maximum() > 0);  // the rows are wider than the list
    matches->horizontalScrollBar()->setValue(matches->horizontalScrollBar()->maximum());
    matches->verticalScrollBar()->setValue(matches->verticalScrollBar()->maximum());
    QTest::keyClicks(group->EditPlaceSearch, QStringLiteral(", Ontario"));
    // The old London rows are still listed at first, so a count would be met too early. The wait
    // looks for Ontario in the first row, and checks for null in case the list is empty meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(matches->item(0) != nullptr &&
                                 matches->item(0)->text().contains(QStringLiteral("Ontario")) &&
                                 !group->IsSearching(),
                             10000);
    QCOMPARE(matches->horizontalScrollBar()->value(), 0);
    QCOMPARE(matches->verticalScrollBar()->value(), 0);
    // A wheel turn over the list, the focus elsewhere, scrolls the column, not the list.
    group->EditPlaceSearch->clear();
    QTest::keyClicks(group->EditPlaceSearch, QStringLiteral("London"));
    QTRY_VERIFY_WITH_TIMEOUT(matches->count() >= 6 && !group->IsSearching(), 10000);
    // The list could scroll by itself, so its staying at 0 below shows that it passed the wheel
    // on.
    QVERIFY(matches->verticalScrollBar()->maximum() > 0);
    TurnWheelOver(matches->viewport());
    QCOMPARE(matches->verticalScrollBar()->value(), 0);
    QVERIFY(column.verticalScrollBar()->value() > 0);
    // With the focus in the list, the wheel scrolls the list.
    matches->setFocus();
    // The column has already moved by one notch, so its present position is kept for comparison
    // rather than 0.
    const int columnBefore = column.verticalScrollBar()->value();
    TurnWheelOver(matches->viewport());
    QVERIFY(matches->verticalScrollBar()->value() > 0);
    QCOMPARE(column.verticalScrollBar()->value(), columnBefore);
}

// Each row spoils one field and keeps the other two valid, so the message can only be about that
// field.
void ChartWidgetsTest::placeInputRefusesBadFields_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("message");
    QTest::newRow("latitude beyond 90") << "91"
                                        << "0"
                                        << "UT"
                                        << "The latitude must lie between -90 and 90 degrees, "
                                           "not 91";
    QTest::newRow("longitude not a number") << "0"
                                            << "east"
                                            << "UT"
                                            << "'east' is not a longitude in decimal degrees";
    QTest::newRow("empty latitude") << ""
                                    << "0"
                                    << "UT"
                                    << "'' is not a latitude in decimal degrees";
    // The zone is a single space, which has to count as no zone at all.
    QTest::newRow("no zone") << "0"
                             << "0"
                             << " "
                             << "Enter the birth place's time zone";
}

void ChartWidgetsTest::placeInputRefusesBadFields() {
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, zone);
    QFETCH(QString, message);
    BirthPlaceGroup group;
    group.SetLatitudeText(latitude);
    group.SetLongitudeText(longitude);
    group.SetZoneText(zone);
    try {
        group.PlaceInput();
        // Reached only when PlaceInput accepts the bad field without throwing.
        QFAIL("no error");
    } catch (const std::exception& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

void ChartWidgetsTest::chartBoxShowsSignPositions() {
    ChartBox box;
    QVERIFY(!box.HasChart());
    kalvero::chart::Chart c;
    c.zone = "America/New_York";
    c.time.zoneAbbreviation = "EDT";
    // The offset is in seconds, negative west of Greenwich: -14400 is shown as -04:00:00.
    c.time.zoneOffsetSeconds = -4 * 3600.0;
    c.time.universal = {1946, 6, 14, 14, 54, 0};
    // Positions are degrees around the zodiac, 30 to a sign. 82.928402 less 60 is 22.928402 in
    // Gemini; the fraction gives 55.7 minutes, shown as 55 because minutes are cut off, not
    // rounded.
    c.sun = 82.928402;
    c.moon = 261.203814;
    c.ascendant = 149.948180;
    c.midheaven = 54.337324;
    c.sect = kalvero::chart::Sect::Day;
    // Fortune comes first, then Spirit, as the labels checked below show.
    c.lots = {328.09, 331.672768};
    box.ShowChart(c);
    QVERIFY(box.HasChart());
    QCOMPARE(box.lblUniversalTime->text(), QStringLiteral("6/14/1946 14:54 UT"));
    // A change of style must rewrite the date already on show, with no second call of ShowChart.
    box.SetDateStyle(kalvero::calendar::DateStyle::European);
    QCOMPARE(box.lblUniversalTime->text(), QStringLiteral("14/6/1946 14:54 UT"));
    box.SetDateStyle(kalvero::calendar::DateStyle::Scientific);
    QCOMPARE(box.lblUniversalTime->text(), QStringLiteral("1946/6/14 14:54 UT"));
    QCOMPARE(box.lblZone->text(), QStringLiteral("America/New_York, EDT -04:00:00"));
    QCOMPARE(box.lblSun->text(), QStringLiteral("22°55′ Gemini"));
    QCOMPARE(box.lblMoon->text(), QStringLiteral("21°12′ Sagittarius"));
    QCOMPARE(box.lblAscendant->text(), QStringLiteral("29°56′ Leo"));
    QCOMPARE(box.lblMidheaven->text(), QStringLiteral("24°20′ Taurus"));
    QCOMPARE(box.lblSect->text(), QStringLiteral("Day"));
    QCOMPARE(box.lblFortune->text(), QStringLiteral("28°05′ Aquarius"));
    QCOMPARE(box.lblSpirit->text(), QStringLiteral("01°40′ Pisces"));
    QSignalSpy cast(&box, &ChartBox::castRequested);
    QTest::mouseClick(box.btnCastChart, Qt::LeftButton);
    QCOMPARE(cast.count(), 1);
}

void ChartWidgetsTest::startFromAnnouncesOnlyTheUsersChoice() {
    StartFromChoice choice;
    choice.show();
    QCOMPARE(choice.Choice(), StartFrom::Hand);
    QSignalSpy changed(&choice, &StartFromChoice::choiceChanged);
    QTest::mouseClick(choice.rbStartFortune, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<StartFrom>(), StartFrom::Fortune);
    QCOMPARE(choice.Choice(), StartFrom::Fortune);
    // A choice set from code moves the buttons but sends no signal, so the count stays at 1.
    choice.SetChoice(StartFrom::Hand);
    QCOMPARE(choice.Choice(), StartFrom::Hand);
    QCOMPARE(changed.count(), 1);
    // The other lots, in their order after Fortune and Spirit; putting one back is silent.
    QStringList listed;
    for (int item = 0; item < choice.cbStartLot->count(); ++item) {
        listed.append(choice.cbStartLot->itemText(item));
    }
    // The extra parentheses keep the macro from taking the commas inside the braces as separate
    // arguments.
    QCOMPARE(listed, (QStringList{"Eros", "Necessity", "Courage", "Victory", "Nemesis", "Basis",
                                  "Exaltation"}));
    choice.SetChoice(StartFrom::Victory);
    QCOMPARE(choice.Choice(), StartFrom::Victory);
    QVERIFY(choice.rbStartLot->isChecked());
    QCOMPARE(changed.count(), 1);
    // Choosing a lot in the list chooses "Lot:" and announces that lot.
    choice.SetChoice(StartFrom::Hand);
    choice.cbStartLot->setFocus();
    // The list still stands on Victory from the earlier SetChoice, although Hand is now chosen.
    // One step down therefore gives Nemesis, not the second entry.
    QTest::keyClick(choice.cbStartLot, Qt::Key_Down);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<StartFrom>(), StartFrom::Nemesis);
    QCOMPARE(choice.Choice(), StartFrom::Nemesis);
}

void ChartWidgetsTest::everyControlHasAnAccessibleNameAndTooltip() {
    BirthPlaceGroup group;
    ChartBox box;
    StartFromChoice choice;
    for (QWidget* parent : {static_cast<QWidget*>(&group), static_cast<QWidget*>(&box),
                            static_cast<QWidget*>(&choice)}) {
        QVERIFY(!parent->accessibleName().isEmpty());
        // Direct children only, which leaves out the inner parts Qt builds, such as a list's
        // scroll bars. A new control must sit directly in its group to be checked here.
        const auto controls = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            // A label counts only if it has an object name; one without is passed over.
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QListWidget*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QPushButton*>(control) ||
                qobject_cast<QRadioButton*>(control) ||
                (qobject_cast<QLabel*>(control) && !control->objectName().isEmpty())) {
                // The object name is printed on failure, since the loop alone would not tell which
                // control is at fault.
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
                QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
            }
        }
    }
}

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// a Q_OBJECT class defined in a .cpp file needs its generated code there.
QTEST_MAIN(ChartWidgetsTest)
#include "chart_widgets_test.moc"
