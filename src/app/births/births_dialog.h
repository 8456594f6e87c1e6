#pragma once

#include <QDialog>
#include <cstdint>

#include "calendar/date_style.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace kalvero::store {
class BirthStore;
}

namespace kalvero::app {

class BirthSummariesModel;

// The "Births" dialog: the saved births, found by name, place, date or notes as the user types,
// sorted by name or by last change. "Open" (or a double click, or Enter) asks to open the chosen
// birth, "Delete" to delete it; the owner does both and refreshes the list.
class TBirthsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TBirthsDialog(QWidget* parent = nullptr);

    // The births file the list shows; nullptr shows an empty list.
    void SetStore(const store::BirthStore* store);
    // The date style the births' dates are written in ("2/24/2016 07:33"); the list is read
    // again.
    void SetDateStyle(calendar::DateStyle style);
    // Reads the list again from the file (after a change).
    void Refresh();

    // The id of the chosen birth, 0 when none is chosen.
    std::int64_t ChosenId() const;
    void Choose(std::int64_t id);

    QLineEdit* EditSearch = nullptr;
    QComboBox* ComboSort = nullptr;
    // A view of the store's summaries (BirthSummariesModel).
    QListView* ListBirths = nullptr;
    QLabel* lblCount = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

  signals:
    void openRequested(qint64 id);
    void deleteRequested(qint64 id);

  private:
    void BuildLayout();
    void UpdateButtons();

    const store::BirthStore* store_ = nullptr;
    BirthSummariesModel* births_ = nullptr;
    calendar::DateStyle style_ = calendar::DateStyle::American;
};

}  // namespace kalvero::app
