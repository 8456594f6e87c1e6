/*
 * Holds the row texts of a period list with their marks and notes, and answers the view's
 * questions about them by role. ShowRows replaces the texts and drops everything else, so
 * ShowMarks, ShowNotes and ShowHeader have to follow it. The delegate reads the marks back through
 * MarksAt, which rebuilds a PeriodMarks from the single roles. Replacing the rows resets the
 * model, while marks and notes just announce changed rows, which leaves the view's selection in
 * place.
 */
#include "app/listing/period_rows_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <algorithm>

#include "app/listing/listing_marks.h"
#include "app/listing/mark_glyphs.h"

namespace kalvero::app {

namespace {

// The background of a row in force.
const QColor kInForceBackground(255, 236, 150);

// Just the weight is set; the item delegate fills in family and size from the view's own font.
QFont BoldFont() {
    QFont bold;
    bold.setBold(true);
    return bold;
}

}  // namespace

PeriodRowsModel::PeriodRowsModel(QObject* parent) : QAbstractListModel(parent) {}

int PeriodRowsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PeriodRowsModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= rows_.size()) {
        return {};
    }
    const PeriodMarks marks = MarksOfRow(row);
    switch (role) {
        case Qt::DisplayRole:
            return rows_.at(row);
        case Qt::ToolTipRole: {
            // notes_ may be shorter than rows_, so the row is checked against it before the
            // lookup.
            const QString notes = row < notes_.size() ? notes_.at(row) : QString();
            return notes.isEmpty() ? MarksText(marks) : notes;
        }
        case Qt::AccessibleDescriptionRole:
            return MarksText(marks);
        case Qt::FontRole:
            // An invalid QVariant leaves the choice to the view's default, here and for the two
            // colours below.
            return IsBold(marks) ? QVariant(BoldFont()) : QVariant();
        case Qt::BackgroundRole:
            return marks.active ? QVariant(QBrush(kInForceBackground)) : QVariant();
        case Qt::ForegroundRole:
            return marks.beyondSubPeriod
                       ? QVariant(QBrush(QPalette().color(QPalette::Disabled, QPalette::Text)))
                       : QVariant();
        case HasMarksRole:
            return HasMarks(row);
        case PeakRole:
            return static_cast<int>(marks.peak);
        case LoosingRole:
            return marks.loosing;
        case BeyondSubPeriodRole:
            return marks.beyondSubPeriod;
        case InForceRole:
            return marks.active;
        case NotesRole:
            return row < notes_.size() ? notes_.at(row) : QString();
        default:
            return {};
    }
}

void PeriodRowsModel::ShowRows(const std::vector<std::string>& rows) {
    // All members change between begin and end of the reset, so a view never reads new rows with
    // old marks.
    beginResetModel();
    rows_.clear();
    rows_.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows) {
        rows_.append(QString::fromStdString(row));
    }
    // marks_ and marked_ get the length of rows_, and one row number indexes all three; HasMarks
    // and ShowMarks rely on this.
    marks_.assign(rows.size(), PeriodMarks{});
    marked_.assign(rows.size(), false);
    notes_.clear();
    header_.clear();
    endResetModel();
}

void PeriodRowsModel::ShowMarks(int firstRow, const std::vector<PeriodMarks>& marks) {
    const int count = static_cast<int>(rows_.size());
    // The range starts out reversed, so if no mark lands on a row, first stays above last and
    // RowsChanged emits nothing. With 4 rows, firstRow 2 and 3 marks, it ends as rows 2 to 3.
    int first = count;
    int last = -1;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const int row = firstRow + static_cast<int>(k);
        if (row < 0 || row >= count) {
            continue;
        }
        marks_[static_cast<std::size_t>(row)] = marks[k];
        // Kept apart from the marks themselves: a period row whose marks are all unset still
        // counts as marked and gets room for glyphs, which keeps its text in line.
        marked_[static_cast<std::size_t>(row)] = true;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    // An empty role list tells the views that any role may have changed, as marks affect font,
    // colours and tooltip alike.
    RowsChanged(first, last, {});
}

void PeriodRowsModel::ShowNotes(const QStringList& notes) {
    notes_ = notes;
    // For an empty list the last row is -1 and no signal goes out.
    RowsChanged(0, static_cast<int>(rows_.size()) - 1, {Qt::ToolTipRole, NotesRole});
}

QString PeriodRowsModel::RowText(int row) const {
    return row >= 0 && row < rows_.size() ? rows_.at(row) : QString();
}

PeriodMarks PeriodRowsModel::MarksOfRow(int row) const {
    // HasMarks doubles as the bounds check for marks_.
    return HasMarks(row) ? marks_[static_cast<std::size_t>(row)] : PeriodMarks{};
}

bool PeriodRowsModel::HasMarks(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < marked_.size() &&
           marked_[static_cast<std::size_t>(row)];
}

void PeriodRowsModel::RowsChanged(int first, int last, const QList<int>& roles) {
    if (first <= last) {
        emit dataChanged(index(first), index(last), roles);
    }
}

// Undoes what data() does for the mark roles. A new field in PeriodMarks needs a role, a case in
// data() and a line here, or the delegate won't see it.
PeriodMarks MarksAt(const QModelIndex& index) {
    PeriodMarks marks;
    marks.peak = static_cast<PeakMark>(index.data(PeriodRowsModel::PeakRole).toInt());
    marks.loosing = index.data(PeriodRowsModel::LoosingRole).toBool();
    marks.beyondSubPeriod = index.data(PeriodRowsModel::BeyondSubPeriodRole).toBool();
    marks.active = index.data(PeriodRowsModel::InForceRole).toBool();
    return marks;
}

}  // namespace kalvero::app
