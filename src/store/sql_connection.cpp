/*
 * Opens one SQLite file through Qt's SQL module and runs statements on it. The connection is kept
 * by name, not as a handle: the constructor registers and opens it, Run looks it up again for each
 * statement, and the destructor closes and unregisters it. A statement that fails to prepare or
 * execute ends in Fail, which throws. WriteTransaction wraps BEGIN, COMMIT and ROLLBACK around the
 * caller's statements on the same connection, which must outlive it.
 */
#include "store/sql_connection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

namespace kalvero::store {

namespace {

// How long a writer waits for another process's transaction to end.
constexpr int kBusyTimeoutMs = 15000;

QString ConnectionName(const void* owner) {
    // Qt keeps connections in one table by name, so two live connections must not share one. The
    // owner's address in hexadecimal keeps them apart, which works because SqlConnection cannot be
    // copied.
    return QStringLiteral("kalvero-births-%1").arg(reinterpret_cast<quintptr>(owner), 0, 16);
}

// The file as SQLite names it: a URI for an immutable opening, the plain path otherwise.
QString DatabaseName(const std::string& path, SqliteAccess access) {
    if (access != SqliteAccess::Immutable) {
        return QString::fromStdString(path);
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    url.setQuery(QStringLiteral("immutable=1"));
    return url.toString(QUrl::FullyEncoded);
}

QString ConnectOptions(SqliteAccess access) {
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (access != SqliteAccess::ReadWrite) {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    }
    // Without this option SQLite would take the URI from DatabaseName as a plain file name. An
    // immutable opening therefore carries both the read-only and the URI option.
    if (access == SqliteAccess::Immutable) {
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    }
    return options;
}

}  // namespace

SqlConnection::SqlConnection(const std::string& path, SqliteAccess access)
    : path_(path), readOnly_(access != SqliteAccess::ReadWrite), name_(ConnectionName(this)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    if (!db.isValid()) {
        throw EStoreError(StoreProblem::CannotOpen,
                          "The SQLite driver for Qt is not installed (libqt6sql6-sqlite)");
    }
    db.setDatabaseName(DatabaseName(path, access));
    db.setConnectOptions(ConnectOptions(access));
    if (!db.open()) {
        const std::string reason = db.lastError().text().toStdString();
        // The destructor does not run when the constructor throws, so the name is unregistered
        // here. The handle is emptied first because Qt wants no copy of a connection in use when
        // it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw EStoreError(StoreProblem::CannotOpen,
                          "The births file '" + path + "' cannot be opened: " + reason);
    }
}

SqlConnection::~SqlConnection() {
    {
        // The inner block ends this handle before removeDatabase. The false keeps Qt from opening
        // a closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlQuery SqlConnection::Run(const QString& sql, const QVariantList& values,
                             StoreProblem problem) const {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        Fail(query, problem);
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        Fail(query, problem);
    }
    return query;
}

// Only the first row is read; further rows are dropped with the query.
QVariant SqlConnection::Value(const QString& sql, StoreProblem problem) const {
    QSqlQuery query = Run(sql, {}, problem);
    return query.next() ? query.value(0) : QVariant();
}

void SqlConnection::Fail(const QSqlQuery& query, StoreProblem problem) const {
    const QSqlError error = query.lastError();
    QString reason = error.databaseText();
    if (reason.isEmpty()) {
        reason = error.text();
    }
    const std::string what = problem == StoreProblem::WriteFailed
                                 ? "Nothing was saved to the births file '"
                                 : "The births file '";
    throw EStoreError(problem, what + path_ + "': " + reason.toStdString());
}

WriteTransaction::WriteTransaction(const SqlConnection& connection) : connection_(connection) {
    // Refused before BEGIN, so RefuseWrites takes effect although SQLite itself could still write.
    if (connection.ReadOnly()) {
        throw EStoreError(StoreProblem::ReadOnly, "The births file '" + connection.Path() +
                                                      "' is open read-only; nothing was saved");
    }
    connection_.Run(QStringLiteral("BEGIN IMMEDIATE"));
}

WriteTransaction::~WriteTransaction() {
    if (open_) {
        try {
            connection_.Run(QStringLiteral("ROLLBACK"));
        } catch (const EStoreError&) {
            // A failed commit may already have ended the transaction.
        }
    }
}

void WriteTransaction::Commit() {
    connection_.Run(QStringLiteral("COMMIT"));
    // Reached only when COMMIT succeeded. If it throws, open_ stays true and the destructor tries
    // a rollback, whose own error is swallowed because a destructor must not throw.
    open_ = false;
}

}  // namespace kalvero::store
