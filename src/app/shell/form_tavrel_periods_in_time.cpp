// Placing the moment and the lines about the periods in force above the lists.
#include <QLabel>
#include <QVBoxLayout>

#include "app/listing/periods_info.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/shell/form_tavrel.h"
#include "app/shell/wrapped_height.h"

namespace kalvero::app {

void TFormTavrel::PlacePeriodsInTime() {
    periodsInTime_ = new PeriodsInTime(*this, clock_);
    auto* above = new QWidget(this);
    above->setObjectName(QStringLiteral("PeriodsInTimeArea"));
    auto* column = new QVBoxLayout(above);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(periodsInTime_->momentBar());
    column->addWidget(periodsInTime_->info());
    centreColumn_->insertWidget(0, above);
    // The line of the periods in force keeps every line it wraps to: the docks give way.
    new WrappedHeight(*periodsInTime_->info()->lblNowStatus);
}

}  // namespace kalvero::app
