/*
 * Checks an opened births file in three ways: SQLite's own integrity check, a comparison of its
 * layout with the expected one, and a search for a row with impossible values. The expected layout
 * is not written down here but built by running the schema steps in an in-memory database. Each
 * check reads through the caller's SqlConnection and ends in ThrowDamaged when it finds something.
 * CheckStoredValues names columns of the given version, so the layout has to be settled before it
 * runs.
 */
#include "store/store_checks.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "store/birth_record.h"
#include "store/schema.h"
#include "store/sql_connection.h"
#include "store/store_error.h"
#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::store {

namespace {

// SQLite's verdict, or the error that stopped it.
std::string IntegrityVerdict(const SqlConnection& connection, bool full) {
    // A file too broken for the check to run makes Value throw. The error text is returned as the
    // verdict, and as it is never "ok", the callers treat it as damage.
    try {
        const QString verdict = connection
                                    .Value(full ? QStringLiteral("PRAGMA integrity_check(1)")
                                                : QStringLiteral("PRAGMA quick_check"),
                                           StoreProblem::Damaged)
                                    .toString();
        return verdict.toStdString();
    } catch (const EStoreError& error) {
        return error.what();
    }
}

// "table births", "index births_by_name", "column births.name", ... sorted.
std::vector<std::string> LayoutOf(const SqlConnection& connection) {
    std::vector<std::string> layout;
    std::vector<std::string> tables;
    // An underscore matches any character in LIKE, so it is escaped; only names that really start
    // with "sqlite_" are left out, such as SQLite's automatic indexes.
    QSqlQuery objects = connection.Run(
        QStringLiteral("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' "
                       "ESCAPE '\\'"),
        {}, StoreProblem::Damaged);
    while (objects.next()) {
        const std::string type = objects.value(0).toString().toStdString();
        const std::string name = objects.value(1).toString().toStdString();
        layout.push_back(type + ' ' + name);
        if (type == "table") {
            tables.push_back(name);
        }
    }
    for (const std::string& table : tables) {
        QSqlQuery columns = connection.Run(QStringLiteral("SELECT name FROM pragma_table_info(?)"),
                                           {QString::fromStdString(table)}, StoreProblem::Damaged);
        while (columns.next()) {
            layout.push_back("column " + table + '.' + columns.value(0).toString().toStdString());
        }
    }
    // Sorting makes the comparison independent of the order in which tables, indexes and columns
    // were created.
    std::sort(layout.begin(), layout.end());
    return layout;
}

// Runs steps 1 to `version` on an empty database that vanishes with the connection. The expected
// layout thus follows the schema steps without a second list to maintain.
std::vector<std::string> LayoutOfVersion(int version) {
    const SqlConnection memory(":memory:", SqliteAccess::ReadWrite);
    RunSchemaSteps(memory, 0, version);
    return LayoutOf(memory);
}

// 'a', 'b', ... as an SQL list.
QString SqlList(const std::vector<std::string>& texts) {
    // Quotes inside a text are not doubled, so the texts must hold none.
    QStringList quoted;
    for (const std::string& text : texts) {
        quoted << QLatin1Char('\'') + QString::fromStdString(text) + QLatin1Char('\'');
    }
    return quoted.join(QStringLiteral(", "));
}

std::vector<std::string> SignNames() {
    std::vector<std::string> names;
    for (int sign = 0; sign < zodiac::kSignCount; ++sign) {
        names.emplace_back(zodiac::LongSignName(sign));
    }
    return names;
}

// Builds a query for the id of one row that breaks at least one rule. The conditions are joined
// with OR, so a single fault is enough.
QString ImpossibleRowQuery(int version) {
    // SQLite's length() stops at the first NUL in a text: "12:00:00" followed by a NUL and more
    // still counts as 8. Casting to a blob makes instr look at all the bytes.
    const QString hasNul = QStringLiteral("instr(CAST(%1 AS BLOB), x'00') > 0");
    QStringList faults;
    faults << QStringLiteral("month NOT BETWEEN 1 AND 12")
           << QStringLiteral("day NOT BETWEEN 1 AND 31") << QStringLiteral("length(time) != 8")
           << hasNul.arg(QStringLiteral("time")) << hasNul.arg(QStringLiteral("zone"))
           << QStringLiteral("sign NOT IN (%1)").arg(SqlList(SignNames()))
           << QStringLiteral("date_order NOT IN ('american', 'european', 'scientific')")
           << QStringLiteral("typeof(name) != 'text'") << QStringLiteral("typeof(notes) != 'text'")
           << QStringLiteral("typeof(place) != 'text'");
    // Version 1 has neither column, and naming them there would make the statement fail to
    // prepare.
    if (version >= 2) {
        faults << QStringLiteral("fold NOT IN ('', 'earlier', 'later')")
               << QStringLiteral("start_from NOT IN (%1)").arg(SqlList(StartFromTexts()));
    }
    return QStringLiteral("SELECT id FROM births WHERE %1 LIMIT 1")
        .arg(faults.join(QStringLiteral(" OR ")));
}

}  // namespace

void CheckIntegrity(const SqlConnection& connection, bool full) {
    const std::string verdict = IntegrityVerdict(connection, full);
    if (verdict != "ok") {
        ThrowDamaged(connection.Path(), verdict);
    }
}

void CheckLayout(const SqlConnection& connection, int version) {
    if (LayoutOf(connection) != LayoutOfVersion(version)) {
        ThrowDamaged(connection.Path(),
                     "its tables are not those of its file version " + std::to_string(version));
    }
}

void CheckStoredValues(const SqlConnection& connection, int version) {
    const QVariant bad = connection.Value(ImpossibleRowQuery(version), StoreProblem::Damaged);
    // An invalid value means the query returned no row, so nothing impossible was found.
    if (!bad.isValid()) {
        return;
    }
    // The full check runs only after a bad row is found. Its finding goes before the row's id;
    // when it is "ok", the message names just the birth, for example "the saved birth 7 holds
    // values no births file keeps".
    const std::string verdict = IntegrityVerdict(connection, true);
    ThrowDamaged(connection.Path(), (verdict == "ok" ? std::string() : verdict + "; ") +
                                        "the saved birth " + std::to_string(bad.toLongLong()) +
                                        " holds values no births file keeps");
}

}  // namespace kalvero::store
