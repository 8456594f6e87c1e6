#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "calendar/date_style.h"
#include "store/birth_store.h"

namespace kalvero::app {

// The saved births as the Births dialog lists them: one row per summary the store gave, in its
// order, "Ada Example  —  2/24/2016 07:33, Zurich" (the date in the date style, the time to the
// minute on the 24-hour clock); IdRole gives the birth's id.
class BirthSummariesModel : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role { IdRole = Qt::UserRole + 1 };

    explicit BirthSummariesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void ShowSummaries(std::vector<store::BirthSummary> summaries, calendar::DateStyle style);
    // The id of a row's birth, 0 for a row outside the list.
    std::int64_t IdAt(int row) const;
    // The row of a birth, -1 when the list does not hold it.
    int RowOf(std::int64_t id) const;

  private:
    std::vector<store::BirthSummary> summaries_;
    calendar::DateStyle style_ = calendar::DateStyle::American;
};

}  // namespace kalvero::app
