/*
 * Joins a PeriodRowsModel to a PeriodMarksDelegate in a list view and translates between Qt's
 * model indexes and plain row numbers. A reset of the model or a change of font leads to
 * MeasureRows, which hands the delegate the widest row, and the delegate's size hint then serves
 * for all rows. Changes of the current index leave as currentRowChanged, with -1 for none.
 */
#include "app/listing/period_list_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <algorithm>
#include <array>

#include "app/listing/mark_glyphs.h"
#include "app/listing/period_marks_delegate.h"
#include "app/listing/period_rows_model.h"

namespace kalvero::app {

namespace {

// The advance of the widest of the rows in the font, each character's advance added up: the
// rows' letters are measured once each, not every row shaped.
double WidestAdvance(const QStringList& rows, const QFont& font) {
    // Codes below 128 are looked up in a table filled once per call; other characters are measured
    // where they occur.
    const QFontMetricsF metrics(font);
    std::array<double, 128> ascii{};
    for (std::size_t code = 0; code < ascii.size(); ++code) {
        ascii[code] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
    }
    double widest = 0.0;
    for (const QString& row : rows) {
        double advance = 0.0;
        for (const QChar letter : row) {
            const char16_t code = letter.unicode();
            advance += code < ascii.size() ? ascii[code] : metrics.horizontalAdvance(letter);
        }
        widest = std::max(widest, advance);
    }
    return widest;
}

}  // namespace

PeriodListView::PeriodListView(PeriodRowsModel& rows, QWidget* parent)
    : QListView(parent), rows_(rows) {
    // The model has to be set before selectionModel() is connected below: setModel gives the view
    // a new selection model, and a connection made earlier would stay with the old one.
    setModel(&rows_);
    delegate_ = new PeriodMarksDelegate(this);
    setItemDelegate(delegate_);
    setIconSize(MarksIconSize());
    setUniformItemSizes(true);
    // ShowRows ends in a reset and so measures again, while new marks or notes just emit
    // dataChanged and keep the width.
    connect(&rows_, &QAbstractItemModel::modelReset, this, &PeriodListView::MeasureRows);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                emit currentRowChanged(current.isValid() ? current.row() : -1);
            });
}

void PeriodListView::MeasureRows() {
    // Bold is assumed for all rows, so a row that turns bold through new marks still fits without
    // a new measurement.
    QFont bold = font();
    bold.setBold(true);
    delegate_->SetWidestText(WidestAdvance(rows_.Rows(), bold));
}

void PeriodListView::changeEvent(QEvent* event) {
    // The delegate gets the new width before the base class reacts to the font.
    if (event->type() == QEvent::FontChange) {
        MeasureRows();
    }
    QListView::changeEvent(event);
}

int PeriodListView::count() const {
    return rows_.rowCount();
}

int PeriodListView::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PeriodListView::setCurrentRow(int row) {
    setCurrentRow(row, selectionMode() == SingleSelection ? QItemSelectionModel::ClearAndSelect
                                                          : QItemSelectionModel::SelectCurrent);
}

void PeriodListView::setCurrentRow(int row, QItemSelectionModel::SelectionFlags command) {
    // A row outside the model gives an invalid index, which currentRow reports as -1.
    selectionModel()->setCurrentIndex(rows_.index(row), command);
}

// Being current and being selected are separate states: setCurrentRow with NoUpdate moves the
// current row without selecting it.
bool PeriodListView::currentRowSelected() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current);
}

void PeriodListView::scrollToRow(int row, ScrollHint hint) {
    const QModelIndex index = rows_.index(row);
    if (index.isValid()) {
        scrollTo(index, hint);
    }
}

QString PeriodListView::rowText(int row) const {
    return rows_.RowText(row);
}

}  // namespace kalvero::app
