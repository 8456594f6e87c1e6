// Placing the moment, the timeline and the lines about the periods in force.
#include "app/form_tavrel.h"
#include "app/moment_bar.h"
#include "app/periods_in_time.h"
#include "app/periods_info.h"
#include "app/timeline_widget.h"

namespace kalvero::app {

void TFormTavrel::PlacePeriodsInTime() {
    // Until the window has a layout to hold them, they wait hidden.
    periodsInTime_->momentBar()->hide();
    periodsInTime_->timeline()->hide();
    periodsInTime_->info()->hide();
}

}  // namespace kalvero::app
