#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <string>
#include <vector>

#include "app/listing/period_marks.h"

namespace kalvero::app {

// The rows of a list of periods as the core wrote them, with the marks of its period rows and
// each period row's notes. The display text is the core's row, unchanged; the marks are roles
// that the list's delegate draws, and the font, background and foreground roles say what they
// mean for the row's text. The tooltip is the period's notes, or the marks in words when the
// row has no notes.
class PeriodRowsModel : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        HasMarksRole = Qt::UserRole + 1,  // bool: a period row that was marked
        PeakRole,                         // int: PeakMark
        LoosingRole,                      // bool
        BeyondSubPeriodRole,              // bool
        InForceRole,                      // bool
        NotesRole,                        // QString: the period's notes, empty without a chart
    };

    explicit PeriodRowsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Shows other rows; their marks, notes and header are forgotten.
    void ShowRows(const std::vector<std::string>& rows);
    // marks[k] belongs to row firstRow + k; rows beyond the list are left alone, earlier marks
    // are replaced.
    void ShowMarks(int firstRow, const std::vector<PeriodMarks>& marks);
    // notes[k] belongs to row k (an empty text for none); rows without an entry have no notes.
    void ShowNotes(const QStringList& notes);
    // The lines a text of the list opens with (the birth data, as the core writes them).
    void ShowHeader(std::vector<std::string> header) { header_ = std::move(header); }
    const std::vector<std::string>& Header() const { return header_; }

    // The rows as the core wrote them.
    const QStringList& Rows() const { return rows_; }
    // The row as the core wrote it; empty for a row outside the list.
    QString RowText(int row) const;
    // The marks of a row (none for a row never marked or outside the list).
    PeriodMarks MarksOfRow(int row) const;
    bool HasMarks(int row) const;

  private:
    void RowsChanged(int first, int last, const QList<int>& roles);

    QStringList rows_;
    std::vector<PeriodMarks> marks_;
    std::vector<bool> marked_;
    QStringList notes_;
    std::vector<std::string> header_;
};

// The marks a model index carries, read from its roles.
PeriodMarks MarksAt(const QModelIndex& index);

}  // namespace kalvero::app
