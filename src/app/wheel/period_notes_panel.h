#pragma once

#include <QPlainTextEdit>

#include "chart/period_notes.h"

namespace kalvero::app {

// The notes of the period under the cursor or chosen in the lists, in plain words (see
// chart/period_notes_text.h); read-only, it shows what it is given.
class PeriodNotesPanel : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit PeriodNotesPanel(QWidget* parent = nullptr);

    void ShowNotes(const chart::PeriodNotes& notes);
    void Clear();
    QString Text() const;
};

}  // namespace kalvero::app
