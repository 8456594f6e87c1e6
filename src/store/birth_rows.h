#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "store/birth_record.h"
#include "store/birth_store.h"

namespace kalvero::store {

// The columns of a births row in the order ReadBirth reads them, for SELECT.
extern const QString kBirthColumns;
// The columns ReadSummary reads.
extern const QString kSummaryColumns;
// INSERT of a new row from BirthValues plus created and changed.
extern const QString kInsertBirth;
// UPDATE of a row from BirthValues plus changed and the id.
extern const QString kUpdateBirth;

// The record's values in the column order of kInsertBirth and kUpdateBirth (without id and
// times).
QVariantList BirthValues(const BirthRecord& birth);

// The record at the query's current row (selected with kBirthColumns).
BirthRecord ReadBirth(const QSqlQuery& query);
BirthSummary ReadSummary(const QSqlQuery& query);

// A statement and the values bound to it.
struct QueryText {
    QString sql;
    QVariantList values;
};

}  // namespace kalvero::store
