#pragma once

#include "app/listing/period_rows_model.h"

namespace kalvero::app {

class BirthDocument;

// The level 3-4 list's rows: the periods of the document's opened sub-period, with each period
// row's notes from the document's chart reading.
class Level34ListModel : public PeriodRowsModel {
    Q_OBJECT

  public:
    explicit Level34ListModel(const BirthDocument& document, QObject* parent = nullptr);

  private:
    void ShowOpened();
    void ShowNotesOfReading();

    const BirthDocument& document_;
};

}  // namespace kalvero::app
