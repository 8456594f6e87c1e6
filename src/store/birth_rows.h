#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <string_view>

#include "store/birth_record.h"
#include "store/birth_store.h"

namespace kalvero::store {

// Texts go to and from SQLite as their UTF-8 bytes: SQLite's UTF-16 interface, which Qt's
// strings pass through, drops a leading U+FEFF and turns U+FFFE and U+FFFF into U+FFFD. A text
// is bound as bytes and written with CAST(? AS TEXT), and read back with CAST(column AS BLOB),
// so it is kept byte for byte.
QVariant ExactText(std::string_view text);

// The columns of a births row in the order ReadBirth reads them, for SELECT.
extern const QString kBirthColumns;
// The columns ReadSummary reads.
extern const QString kSummaryColumns;

// A statement and the values bound to it.
struct QueryText {
    QString sql;
    QVariantList values;
};

// The statement that saves the record as a new row with the given times (UTC ISO text).
QueryText InsertBirthQuery(const BirthRecord& birth, const QString& created,
                           const QString& changed);

// The statement that writes the record over the row of its id, with the time of the change.
QueryText UpdateBirthQuery(const BirthRecord& birth, const QString& changed);

// The record at the query's current row (selected with kBirthColumns).
BirthRecord ReadBirth(const QSqlQuery& query);
BirthSummary ReadSummary(const QSqlQuery& query);

}  // namespace kalvero::store
