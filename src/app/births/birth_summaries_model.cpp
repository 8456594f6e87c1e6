/*
 * Turns the summaries the store gives into one-column list rows, holding its own copy of them
 * until the next load. ShowSummaries swaps in a whole new list with its date style, data() builds
 * a row's text afresh on each request, and IdAt and RowOf translate between row numbers and birth
 * ids so that a caller can keep its choice across a reload.
 */
#include "app/births/birth_summaries_model.h"

#include <QString>

#include "calendar/date_style.h"

namespace kalvero::app {

namespace {

QString SummaryText(const store::BirthSummary& birth, calendar::DateStyle style) {
    QString text =
        QString::fromStdString(birth.name) + QStringLiteral("  \u2014  ") +
        QString::fromStdString(calendar::FormatDate(birth.year, birth.month, birth.day, style)) +
        QChar(' ') + QString::fromStdString(birth.time.substr(0, 5));
    if (!birth.place.empty()) {
        text += QStringLiteral(", ") + QString::fromStdString(birth.place);
    }
    return text;
}

}  // namespace

BirthSummariesModel::BirthSummariesModel(QObject* parent) : QAbstractListModel(parent) {}

int BirthSummariesModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, being a row, has no children.
    return parent.isValid() ? 0 : static_cast<int>(summaries_.size());
}

QVariant BirthSummariesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const store::BirthSummary& birth = summaries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return SummaryText(birth, style_);
        case IdRole:
            return QVariant::fromValue<qlonglong>(birth.id);
        default:
            return {};
    }
}

void BirthSummariesModel::ShowSummaries(std::vector<store::BirthSummary> summaries,
                                        calendar::DateStyle style) {
    // The reset makes views drop their current row, so a caller that wants to keep it must note
    // the id first.
    beginResetModel();
    summaries_ = std::move(summaries);
    style_ = style;
    endResetModel();
}

std::int64_t BirthSummariesModel::IdAt(int row) const {
    return row >= 0 && row < rowCount() ? summaries_[static_cast<std::size_t>(row)].id : 0;
}

int BirthSummariesModel::RowOf(std::int64_t id) const {
    for (std::size_t row = 0; row < summaries_.size(); ++row) {
        if (summaries_[row].id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

}  // namespace kalvero::app
