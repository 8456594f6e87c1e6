// Placing the moment, the timeline and the lines about the periods in force, and their File
// menu entries.
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/listing/periods_info.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/shell/form_tavrel.h"
#include "app/timeline/timeline_widget.h"

namespace kalvero::app {

// Needs the File menu with its Print entry and the right-hand splitter to exist already. The three
// widgets are handed over by periodsInTime_, and the layout makes them children of the new area.
void TFormTavrel::PlacePeriodsInTime() {
    periodsInTime_ = new PeriodsInTime(*this, clock_);
    auto* beneath = new QWidget(this);
    beneath->setObjectName(QStringLiteral("PeriodsInTimeArea"));
    auto* column = new QVBoxLayout(beneath);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(periodsInTime_->momentBar());
    column->addWidget(periodsInTime_->info());
    column->addWidget(periodsInTime_->timeline());
    rightArea()->addWidget(beneath);
    // With stretch factor 0, extra height goes to splitter parts that have a larger factor.
    rightArea()->setStretchFactor(rightArea()->indexOf(beneath), 0);

    QAction* print = actPrint;
    // Inserting before Print turns Export, Print, separator, Quit into Export, PDF, listing menu,
    // separator, Print, separator, Quit.
    fileMenu()->insertAction(print, periodsInTime_->exportPdfAction());
    fileMenu()->insertMenu(print, periodsInTime_->exportListingMenu());
    fileMenu()->insertSeparator(print);
    // There is no insert-after call, so the action following Print serves as the anchor. Print is
    // at index 4, so index 5, the separator, gets the level 3-4 entry before it; the next
    // insertion uses index 6, the same separator moved down by one. Past the end, value() gives
    // null and the entry is appended.
    fileMenu()->insertAction(fileMenu()->actions().value(fileMenu()->actions().indexOf(print) + 1),
                             periodsInTime_->printLevel34Action());
    fileMenu()->insertAction(fileMenu()->actions().value(fileMenu()->actions().indexOf(print) + 2),
                             periodsInTime_->saveTimelineAction());
}

}  // namespace kalvero::app
