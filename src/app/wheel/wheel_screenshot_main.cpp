// Draws the chart wheel of the user's guide's birth (New York, 24 February 2016, 7:33:46)
// beside the notes of its Fortune sign into a PNG file.
// Run on the offscreen platform: kalvero_wheel_screenshot OUTPUT.png
#include <QApplication>
#include <QHBoxLayout>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>

#include "app/wheel/chart_wheel_widget.h"
#include "app/wheel/period_notes_panel.h"
#include "chart/chart.h"
#include "chart/chart_reading.h"
#include "chart/period_notes.h"

namespace {

// The local time is listed from year down to second; the longitude is negative because New York
// lies west of Greenwich.
kalvero::chart::Chart GuideBirth() {
    kalvero::chart::ChartInput input;
    input.local = {2016, 2, 24, 7, 33, 46};
    input.placeName = "New York";
    input.latitude = 40.71427;
    input.longitude = -74.00597;
    input.zone = "America/New_York";
    const kalvero::chart::Ephemeris ephemeris;
    return kalvero::chart::CastChart(input, ephemeris);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must exist before any widget. It also removes the options Qt recognises, such as -platform
    // offscreen, from argc and argv, so the arguments are counted only afterwards.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kalvero_wheel_screenshot OUTPUT.png\n");
        return 2;
    }
    // Fusion is drawn by Qt itself, so the picture does not take on the desktop's native style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const kalvero::chart::Chart chart = GuideBirth();
    const kalvero::chart::Ephemeris ephemeris;
    // Placed for the chart's own Julian day, so that the wheel and the notes describe the same
    // moment.
    const kalvero::chart::ChartBodies bodies = kalvero::chart::PlaceBodies(
        ephemeris, chart.time.julianDay, kalvero::chart::NodeKind::Mean, false);
    // Lives on the stack and owns its children, which are deleted with it, before the application
    // object goes.
    QWidget page;
    auto* layout = new QHBoxLayout(&page);
    auto* wheel = new kalvero::app::ChartWheelWidget(&page);
    wheel->SetModel(kalvero::app::WheelModelOf(chart, bodies));
    wheel->setFixedSize(460, 460);
    auto* notes = new kalvero::app::PeriodNotesPanel(&page);
    notes->ShowNotes(
        kalvero::chart::NotesOfSign(kalvero::chart::ReadChart(chart, bodies), chart.fortuneSign));
    notes->setFixedSize(320, 460);
    layout->addWidget(wheel);
    layout->addWidget(notes);
    page.show();
    // Lets the pending show and layout events run before the page is grabbed.
    QApplication::processEvents();
    if (!page.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kalvero_wheel_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
