// The cast chart beside the lists: the wheel, the planets table and the notes of the period
// selected in either list, with each period row's notes as its tooltip, all drawn from the
// document's chart reading; and the time lords of the chart at the document's moment.
#include <QSplitter>
#include <QTabWidget>

#include "app/listing/period_list_view.h"
#include "app/place/chart_box.h"
#include "app/shell/form_tavrel.h"
#include "app/timelords/time_lords_follower.h"
#include "app/timelords/time_lords_widget.h"
#include "app/wheel/chart_wheel_model.h"
#include "app/wheel/chart_wheel_widget.h"
#include "app/wheel/period_notes_panel.h"
#include "app/wheel/planets_table.h"
#include "chart/period_notes.h"
#include "periods/list_headers.h"

namespace kalvero::app {

void TFormTavrel::BuildChartView() {
    auto* view = new QSplitter(Qt::Horizontal, this);
    view->setObjectName(QStringLiteral("ChartView"));
    view->setAccessibleName(QStringLiteral("Chart"));
    view->setChildrenCollapsible(false);
    ChartWheel = new ChartWheelWidget(view);
    // The readings beside the wheel: the planets with the selected period's notes, and the
    // time lords, each on its own tab.
    auto* tabs = new QTabWidget(view);
    tabs->setObjectName(QStringLiteral("ChartReadings"));
    tabs->setAccessibleName(QStringLiteral("Chart readings"));
    tabs->setUsesScrollButtons(false);
    auto* readings = new QSplitter(Qt::Vertical, tabs);
    readings->setChildrenCollapsible(false);
    PlanetsPanel = new PlanetsTable(readings);
    NotesPanel = new PeriodNotesPanel(readings);
    tabs->addTab(readings, QStringLiteral("Planets"));
    TimeLordsPanel = new TimeLordsWidget(tabs);
    auto* timeLords = new TimeLordsFollower(*document_, *chartCaster_, *TimeLordsPanel);
    connect(timeLords, &TimeLordsFollower::rulersChanged, ChartWheel,
            [this](const QList<int>& signs, const QStringList& planets) {
                ChartWheel->ShowRulers({std::vector<int>(signs.begin(), signs.end()), planets});
            });
    tabs->addTab(TimeLordsPanel, QStringLiteral("Time lords"));
    view->addWidget(ChartWheel);
    view->addWidget(tabs);
    // Shown once a chart is cast: the lists keep the window's room until then.
    view->setVisible(false);
    rightArea()->addWidget(view);
    connect(document_, &BirthDocument::chartChanged, this, &TFormTavrel::ShowChartView);
    connect(ListBoxTavrel, &PeriodListView::currentRowChanged, this,
            [this] { ShowNotesOfSelectedRow(*ListBoxTavrel, document_->Listing().periods); });
    connect(ListBoxLevel3, &PeriodListView::currentRowChanged, this,
            [this] { ShowNotesOfSelectedRow(*ListBoxLevel3, document_->Opened().periods); });
}

void TFormTavrel::ShowChartView() {
    const std::optional<chart::Chart>& birthChart = document_->Chart();
    if (!birthChart || !document_->Bodies() || !document_->Reading()) {
        ChartPanel->Clear();
        NotesPanel->Clear();
        ChartWheel->parentWidget()->setVisible(false);
        return;
    }
    ChartPanel->ShowChart(*birthChart);
    ChartWheel->SetModel(WheelModelOf(*birthChart, *document_->Bodies()));
    PlanetsPanel->ShowReading(*document_->Reading());
    ChartWheel->parentWidget()->setVisible(true);
    ShowNotesOfSelectedRow(*ListBoxTavrel, document_->Listing().periods);
}

void TFormTavrel::ShowNotesOfSelectedRow(const PeriodListView& list,
                                         const std::vector<periods::PeriodRow>& periods) {
    const std::optional<std::size_t> period =
        periods::PeriodAtPosition(list.currentRow(), periods.size());
    if (!document_->Reading() || !period) {
        return;
    }
    NotesPanel->ShowNotes(chart::NotesOfSign(*document_->Reading(), periods[*period].sign));
}

}  // namespace kalvero::app
