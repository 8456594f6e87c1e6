/*
 * Sets the tooltip of every row in a list from the notes of its period's sign. ApplyPeriodMarks
 * writes the same tooltip, so whichever runs last is the one shown.
 */
#include "app/listing/period_notes_tips.h"

#include <QListWidget>

#include "chart/period_notes.h"
#include "chart/period_notes_text.h"
#include "periods/list_headers.h"

namespace kalvero::app {

void ShowPeriodNotesTips(QListWidget& list, const std::vector<periods::PeriodRow>& periods,
                         const std::optional<chart::ChartReading>& reading) {
    for (int position = 0; position < list.count(); ++position) {
        const std::optional<std::size_t> period =
            periods::PeriodAtPosition(position, periods.size());
        QString tip;
        // Rows that stand for no period get an empty tip, which also clears an earlier one.
        if (reading && period) {
            tip = QString::fromStdString(
                chart::PeriodNotesText(chart::NotesOfSign(*reading, periods[*period].sign)));
        }
        list.item(position)->setToolTip(tip);
    }
}

}  // namespace kalvero::app
