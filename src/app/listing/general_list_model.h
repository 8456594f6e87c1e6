#pragma once

#include "app/listing/period_rows_model.h"

namespace kalvero::app {

class BirthDocument;

// The general list's rows: the document's listing, with each period row's notes from the
// document's chart reading. The rows follow the listing as it changes; the marks are shown by
// whoever knows the moment and Fortune's sign.
class GeneralListModel : public PeriodRowsModel {
    Q_OBJECT

  public:
    explicit GeneralListModel(const BirthDocument& document, QObject* parent = nullptr);

  private:
    void ShowListing();
    void ShowNotesOfReading();

    const BirthDocument& document_;
};

}  // namespace kalvero::app
