// A listing of 500 general periods shown in the window with its markings: the rows, the peaks,
// loosings and periods in force marked in both lists, the timeline rebuilt and the level 3-4
// list opened on the sub-period in force; then the same drawn on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/listing/period_list_view.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/shell/form_tavrel.h"
#include "rtl/clock.h"
#include "rtl/date_time_format.h"

namespace {

void ShowFiveHundred(benchmark::State& state, bool drawn) {
    const kalvero::rtl::FixedClock clock(kalvero::rtl::EncodeDate(2016, 2, 24) +
                                         kalvero::rtl::EncodeTime(7, 33, 46, 0));
    kalvero::app::TFormTavrel window(clock);
    window.show();
    QApplication::processEvents();
    window.findChild<QLineEdit*>(QStringLiteral("EditNumMajPeriods"))
        ->setText(QStringLiteral("500"));
    window.periodsInTime().momentBar()->EditMoment->setText(QStringLiteral("4016-01-01 12:00"));
    QAbstractItemView* general = &window.GeneralList();
    QAbstractItemView* level34 = &window.Level34List();
    for (auto _ : state) {
        window.btnCalculateTavrelClick(nullptr);
        if (drawn) {
            // The lists' rows laid out and painted, with the rest of the window.
            general->viewport()->repaint();
            level34->viewport()->repaint();
            QApplication::processEvents();
        }
        state.PauseTiming();
        window.btnClearListClick(nullptr);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void ListingOfFiveHundredShown(benchmark::State& state) {
    ShowFiveHundred(state, false);
}
// Must stay under 25 ms.
BENCHMARK(ListingOfFiveHundredShown)->Unit(benchmark::kMillisecond);

void ListingOfFiveHundredShownAndDrawn(benchmark::State& state) {
    ShowFiveHundred(state, true);
}
// Must stay under 25 ms.
BENCHMARK(ListingOfFiveHundredShownAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
