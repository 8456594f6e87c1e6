/*
 * Copies the document's listing into the rows on listingChanged, while chartChanged renews the
 * notes alone. The document is held by reference and must outlive the model.
 */
#include "app/listing/general_list_model.h"

#include "app/document/birth_document.h"
#include "app/listing/period_notes_tips.h"

namespace kalvero::app {

GeneralListModel::GeneralListModel(const BirthDocument& document, QObject* parent)
    : PeriodRowsModel(parent), document_(document) {
    connect(&document, &BirthDocument::listingChanged, this, &GeneralListModel::ShowListing);
    connect(&document, &BirthDocument::chartChanged, this, &GeneralListModel::ShowNotesOfReading);
}

void GeneralListModel::ShowListing() {
    ShowRows(document_.Listing().rows);
    // The notes come second because they are laid out by rowCount(), which has to count the new
    // rows.
    ShowNotesOfReading();
}

void GeneralListModel::ShowNotesOfReading() {
    ShowNotes(PeriodNotesTips(rowCount(), document_.Listing().periods, document_.Reading()));
}

}  // namespace kalvero::app
