#pragma once

#include <QListView>

namespace kalvero::app {

class PeriodMarksDelegate;
class PeriodRowsModel;

// A list of periods: a view of a PeriodRowsModel drawn by the marks' delegate, with the row
// by number as the window's handlers and keys speak of it. Its rows are laid out as of one
// size, as wide as the widest row drawn bold, so that thousands of rows are shown at once.
class PeriodListView : public QListView {
    Q_OBJECT

  public:
    // The view shows `rows` (owned by the caller, or a child of the view).
    PeriodListView(PeriodRowsModel& rows, QWidget* parent = nullptr);

    PeriodRowsModel& periodRows() const { return rows_; }

    int count() const;
    // The current row, -1 for none.
    int currentRow() const;
    // Makes a row current and selects it, as a click would.
    void setCurrentRow(int row);
    // Makes a row current, with the given change to the selection.
    void setCurrentRow(int row, QItemSelectionModel::SelectionFlags command);
    // Whether the current row is also selected.
    bool currentRowSelected() const;
    void scrollToRow(int row, ScrollHint hint = EnsureVisible);
    // The row as the core wrote it; empty for none.
    QString rowText(int row) const;

  signals:
    void currentRowChanged(int row);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Tells the delegate the widest row, as if drawn bold.
    void MeasureRows();

    PeriodRowsModel& rows_;
    PeriodMarksDelegate* delegate_ = nullptr;
};

}  // namespace kalvero::app
