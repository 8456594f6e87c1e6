// The cast chart's docks: the wheel, the planets table and the notes of the period selected in
// either list, with each period row's notes as its tooltip, all drawn from the document's chart
// reading; and the time lords of the chart at the document's moment. What the docks show is
// built when they are first shown.
#include <QAction>
#include <QDockWidget>
#include <QSplitter>
#include <algorithm>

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

namespace {

constexpr int kChartDockHeight = 260;
constexpr int kDockTitleHeight = 24;
constexpr int kLeastWheelSide = 180;

}  // namespace

void TFormTavrel::BuildChartView() {
    // The docks are placed now, so that a saved arrangement finds them; what they show is built
    // when one is first shown (a chart cast, or the dock chosen in the View menu).
    chartDock_ = AddDock(nullptr, QStringLiteral("ChartDock"), QStringLiteral("Chart"),
                         Qt::BottomDockWidgetArea);
    timeLordsDock_ = AddDock(nullptr, QStringLiteral("TimeLordsDock"), QStringLiteral("Time lords"),
                             Qt::BottomDockWidgetArea);
    for (QDockWidget* dock : {chartDock_, timeLordsDock_}) {
        connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            // A saved arrangement shows them only until the chart's absence hides them again.
            if (visible && !restoringDocks_) {
                FillChartDocks();
            }
        });
        // Chosen in the View menu: built and brought to the front of its tabs.
        connect(dock->toggleViewAction(), &QAction::triggered, this, [this, dock](bool shown) {
            if (shown) {
                FillChartDocks();
                dock->raise();
            }
        });
    }
    // Shown once a chart is cast: the lists keep the window's room until then.
    ShowChartDocks(false);
    connect(document_, &BirthDocument::chartChanged, this, &TFormTavrel::ShowChartView);
    connect(ListBoxTavrel, &PeriodListView::currentRowChanged, this,
            [this] { ShowNotesOfSelectedRow(*ListBoxTavrel, document_->Listing().periods); });
    connect(ListBoxLevel3, &PeriodListView::currentRowChanged, this,
            [this] { ShowNotesOfSelectedRow(*ListBoxLevel3, document_->Opened().periods); });
}

void TFormTavrel::FillChartDocks() {
    if (ChartWheel != nullptr) {
        return;
    }
    auto* view = new QSplitter(Qt::Horizontal, chartDock_);
    view->setObjectName(QStringLiteral("ChartView"));
    view->setAccessibleName(QStringLiteral("Chart"));
    view->setChildrenCollapsible(false);
    ChartWheel = new ChartWheelWidget(view);
    ChartWheel->setObjectName(QStringLiteral("ChartWheel"));
    // In its dock beneath the lists the wheel is drawn as large as the dock is high.
    ChartWheel->setMinimumSize(kLeastWheelSide, kLeastWheelSide);
    // The readings beside the wheel: the planets with the selected period's notes.
    auto* readings = new QSplitter(Qt::Vertical, view);
    readings->setObjectName(QStringLiteral("ChartReadings"));
    readings->setAccessibleName(QStringLiteral("Chart readings"));
    readings->setChildrenCollapsible(false);
    PlanetsPanel = new PlanetsTable(readings);
    PlanetsPanel->setObjectName(QStringLiteral("PlanetsPanel"));
    NotesPanel = new PeriodNotesPanel(readings);
    NotesPanel->setObjectName(QStringLiteral("NotesPanel"));
    view->addWidget(ChartWheel);
    view->addWidget(readings);
    SetDockView(*chartDock_, *view);
    TimeLordsPanel = new TimeLordsWidget(timeLordsDock_);
    SetDockView(*timeLordsDock_, *TimeLordsPanel);
    auto* timeLords = new TimeLordsFollower(*document_, *chartCaster_, *TimeLordsPanel);
    connect(timeLords, &TimeLordsFollower::rulersChanged, ChartWheel,
            [this](const QList<int>& signs, const QStringList& planets) {
                ChartWheel->ShowRulers({std::vector<int>(signs.begin(), signs.end()), planets});
            });
    timeLords->Refresh();
}

void TFormTavrel::ShowChartDocks(bool shown) {
    if (shown == chartDock_->isVisibleTo(this) && shown == timeLordsDock_->isVisibleTo(this)) {
        return;
    }
    timeLordsDock_->setVisible(shown);
    chartDock_->setVisible(shown);
    if (shown) {
        chartDock_->raise();
        // A wheel needs another height than the timeline the chart shares the area with: a
        // little over a third of the window, the rest staying with the moment and the lists.
        const int wanted = std::min(kChartDockHeight, height() * 7 / 20 - kDockTitleHeight);
        if (!chartDock_->isFloating() && chartDock_->height() != wanted) {
            resizeDocks({chartDock_}, {wanted}, Qt::Vertical);
        }
    }
}

void TFormTavrel::ShowChartView() {
    const std::optional<chart::Chart>& birthChart = document_->Chart();
    if (!birthChart || !document_->Bodies() || !document_->Reading()) {
        ChartPanel->Clear();
        if (NotesPanel != nullptr) {
            NotesPanel->Clear();
        }
        ShowChartDocks(false);
        return;
    }
    FillChartDocks();
    ChartPanel->SetDateStyle(SelectedDateStyle());
    ChartPanel->ShowChart(*birthChart);
    ChartWheel->SetModel(WheelModelOf(*birthChart, *document_->Bodies()));
    PlanetsPanel->ShowReading(*document_->Reading());
    ShowChartDocks(true);
    ShowNotesOfSelectedRow(*ListBoxTavrel, document_->Listing().periods);
}

void TFormTavrel::ShowNotesOfSelectedRow(const PeriodListView& list,
                                         const std::vector<periods::PeriodRow>& periods) {
    const std::optional<std::size_t> period =
        periods::PeriodAtPosition(list.currentRow(), periods.size());
    if (!document_->Reading() || !period || NotesPanel == nullptr) {
        return;
    }
    NotesPanel->ShowNotes(chart::NotesOfSign(*document_->Reading(), periods[*period].sign));
}

}  // namespace kalvero::app
