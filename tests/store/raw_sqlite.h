/*
 * Runs plain SQL on a SQLite file through Qt's driver, and reads or writes whole files as bytes.
 * The connection sits in Qt's registry under one fixed name: the constructor opens it, Run looks
 * it up and the destructor removes it. Only one RawSqlite may therefore exist at a time.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kalvero::store {

// Direct SQL on a file, for making files the store must cope with (an older layout, a newer
// version, another program's database) and for looking at what the store wrote.
class RawSqlite {
  public:
    explicit RawSqlite(const std::string& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(QString::fromStdString(path));
        if (!db.open()) {
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~RawSqlite() {
        // The handle must be a temporary that ends with this statement, since Qt warns when a
        // connection is removed while a copy of it is held.
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    QVariant Run(const QString& sql, const QVariantList& values = {}) const {
        QSqlQuery query(QSqlDatabase::database(kName, false));
        query.prepare(sql);
        for (const QVariant& value : values) {
            query.addBindValue(value);
        }
        if (!query.exec()) {
            throw std::runtime_error(query.lastError().text().toStdString());
        }
        // The first column of the first row, or an invalid QVariant for statements without rows,
        // such as DROP TABLE.
        return query.next() ? query.value(0) : QVariant();
    }

  private:
    static inline const QString kName = QStringLiteral("raw-sqlite-in-test");
};

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace kalvero::store
