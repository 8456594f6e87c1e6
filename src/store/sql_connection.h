#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <string>

#include "store/store_error.h"

namespace kalvero::store {

// How SQLite opens the file. ReadOnly never writes, but reads a file in write-ahead mode through
// its -wal and -shm files, which must exist or be creatable. Immutable reads the file as it is,
// without locks or journal files: for a file in a folder that cannot be written to, when no
// other process has it open.
enum class SqliteAccess { ReadWrite, ReadOnly, Immutable };

// One Qt SQL connection to a SQLite file, removed again when it ends. Every statement runs with
// bound parameters; a failing statement throws EStoreError with the given problem and the
// driver's reason.
class SqlConnection {
  public:
    SqlConnection(const std::string& path, SqliteAccess access);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    const std::string& Path() const { return path_; }
    // True when the file is open read-only, or after RefuseWrites.
    bool ReadOnly() const { return readOnly_; }
    // From now on every WriteTransaction is refused, while SQLite keeps the file open for
    // writing, so that it removes its journal files when the connection ends.
    void RefuseWrites() { readOnly_ = true; }

    // Prepares, binds the values in order and runs a statement.
    QSqlQuery Run(const QString& sql, const QVariantList& values = {},
                  StoreProblem problem = StoreProblem::WriteFailed) const;
    // The first column of the first row of a statement (an invalid value when it has none).
    QVariant Value(const QString& sql, StoreProblem problem = StoreProblem::CannotOpen) const;

  private:
    [[noreturn]] void Fail(const QSqlQuery& query, StoreProblem problem) const;

    std::string path_;
    bool readOnly_;
    QString name_;
};

// BEGIN IMMEDIATE on construction: the write lock is taken at once (waiting up to the busy
// timeout), so two writers never deadlock half-way. Rolled back unless committed.
class WriteTransaction {
  public:
    explicit WriteTransaction(const SqlConnection& connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit();

  private:
    const SqlConnection& connection_;
    bool open_ = true;
};

}  // namespace kalvero::store
