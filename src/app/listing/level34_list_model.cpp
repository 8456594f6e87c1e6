/*
 * Copies the opened period's rows from the document on openedChanged and renews only their notes
 * on chartChanged. A listing that drops the opened period also arrives here, as openedChanged then
 * follows listingChanged.
 */
#include "app/listing/level34_list_model.h"

#include "app/document/birth_document.h"
#include "app/listing/period_notes_tips.h"

namespace kalvero::app {

Level34ListModel::Level34ListModel(const BirthDocument& document, QObject* parent)
    : PeriodRowsModel(parent), document_(document) {
    connect(&document, &BirthDocument::openedChanged, this, &Level34ListModel::ShowOpened);
    connect(&document, &BirthDocument::chartChanged, this, &Level34ListModel::ShowNotesOfReading);
}

void Level34ListModel::ShowOpened() {
    ShowRows(document_.Opened().rows);
    ShowNotesOfReading();
}

// Also run by itself for a new chart, against the rows already shown.
void Level34ListModel::ShowNotesOfReading() {
    ShowNotes(PeriodNotesTips(rowCount(), document_.Opened().periods, document_.Reading()));
}

}  // namespace kalvero::app
