/*
 * Shows period notes as wrapped, read-only text: ShowNotes has the chart code put the notes into
 * words and replaces the previous content, and Text returns what is displayed.
 */
#include "app/wheel/period_notes_panel.h"

#include "chart/period_notes_text.h"

namespace kalvero::app {

PeriodNotesPanel::PeriodNotesPanel(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setAccessibleName(QStringLiteral("Period notes"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void PeriodNotesPanel::ShowNotes(const chart::PeriodNotes& notes) {
    setPlainText(QString::fromStdString(chart::PeriodNotesText(notes)));
}

void PeriodNotesPanel::Clear() {
    clear();
}

QString PeriodNotesPanel::Text() const {
    return toPlainText();
}

}  // namespace kalvero::app
