/*
 * Builds one tooltip text per list row by finding the period at each row position and turning the
 * notes of that period's sign into text.
 */
#include "app/listing/period_notes_tips.h"

#include "chart/period_notes.h"
#include "chart/period_notes_text.h"
#include "periods/list_headers.h"

namespace kalvero::app {

QStringList PeriodNotesTips(int rowCount, const std::vector<periods::PeriodRow>& periods,
                            const std::optional<chart::ChartReading>& reading) {
    QStringList tips;
    // An empty list is enough here, as PeriodRowsModel takes a missing entry for no notes.
    if (!reading) {
        return tips;
    }
    tips.reserve(rowCount);
    for (int position = 0; position < rowCount; ++position) {
        const std::optional<std::size_t> period =
            periods::PeriodAtPosition(position, periods.size());
        // Rows without a period get an empty string, which keeps tips[k] in step with row k.
        tips.append(period ? QString::fromStdString(chart::PeriodNotesText(
                                 chart::NotesOfSign(*reading, periods[*period].sign)))
                           : QString());
    }
    return tips;
}

}  // namespace kalvero::app
