#include "store/birth_store.h"

#include <algorithm>

#include <QDateTime>

#include "store/birth_rows.h"
#include "store/birth_validation.h"
#include "store/file_check.h"
#include "store/schema.h"
#include "store/sql_connection.h"
#include "store/store_error.h"

namespace kalvero::store {

namespace {

// What the file holds before it is touched.
struct FileState {
    int objects = 0;  // tables and indexes
    std::int32_t applicationId = 0;
    int version = 0;
};

FileState ReadFileState(const SqlConnection& connection) {
    FileState state;
    state.objects = connection.Value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
    state.applicationId = static_cast<std::int32_t>(
        connection.Value(QStringLiteral("PRAGMA application_id")).toInt());
    state.version = connection.Value(QStringLiteral("PRAGMA user_version")).toInt();
    return state;
}

// The search text as a LIKE pattern that matches it anywhere, its own % and _ taken literally.
QString LikePattern(const std::string& search) {
    QString pattern = QString::fromStdString(search);
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    pattern.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    pattern.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + pattern + QLatin1Char('%');
}

// Every row the query selects, each read by `read`, with room made for `expected` rows.
template <typename Row>
std::vector<Row> ReadRows(QSqlQuery query, Row (*read)(const QSqlQuery&), std::int64_t expected) {
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(std::max<std::int64_t>(expected, 0)));
    while (query.next()) {
        rows.push_back(read(query));
    }
    return rows;
}

QueryText ListQuery(const QString& columns, const BirthQuery& request) {
    QueryText query{QStringLiteral("SELECT %1 FROM births").arg(columns), {}};
    if (!request.search.empty()) {
        query.sql += QStringLiteral(" WHERE name LIKE ? ESCAPE '\\' OR notes LIKE ? ESCAPE '\\'");
        const QString pattern = LikePattern(request.search);
        query.values << pattern << pattern;
    }
    query.sql += request.order == SortOrder::Name
                     ? QStringLiteral(" ORDER BY name COLLATE NOCASE, id")
                     : QStringLiteral(" ORDER BY changed DESC, id DESC");
    return query;
}

bool IsEmpty(const FileState& state) {
    return state.objects == 0 && state.applicationId == 0 && state.version == 0;
}

void CheckIntegrity(const SqlConnection& connection) {
    QString verdict;
    try {
        verdict = connection.Value(QStringLiteral("PRAGMA quick_check"), StoreProblem::Damaged)
                      .toString();
    } catch (const EStoreError& error) {
        verdict = QString::fromStdString(error.what());
    }
    if (verdict != QStringLiteral("ok")) {
        throw EStoreError(StoreProblem::Damaged,
                          "The births file '" + connection.Path() +
                              "' is damaged and was left as it is (" + verdict.toStdString() +
                              "). Pick another file, or restore a copy of it");
    }
}

void ThrowNotKalvero(const std::string& path) {
    throw EStoreError(StoreProblem::NotKalvero,
                      "'" + path +
                          "' is an SQLite database of another program, not a Kalvero births "
                          "file; it was left as it is");
}

std::string NewerVersionNotice(const std::string& path, int version) {
    return "The births file '" + path + "' was written by a newer Kalvero (file version " +
           std::to_string(version) + ", this program knows up to " +
           std::to_string(kSchemaVersion) + "). It is open read-only: nothing can be saved to it";
}

// Brings an empty or older file to the current layout, in one transaction. Another process
// may have done it meanwhile, so the state is read again under the write lock.
void Upgrade(const SqlConnection& connection) {
    WriteTransaction transaction(connection);
    const FileState state = ReadFileState(connection);
    if (!IsEmpty(state) && state.applicationId != kApplicationId) {
        ThrowNotKalvero(connection.Path());
    }
    if (state.version >= kSchemaVersion) {
        return;
    }
    for (int version = state.version + 1; version <= kSchemaVersion; ++version) {
        for (const std::string_view statement : SchemaStep(version)) {
            connection.Run(
                QString::fromUtf8(statement.data(), static_cast<qsizetype>(statement.size())));
        }
    }
    connection.Run(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    connection.Run(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    transaction.Commit();
}

}  // namespace

void ThrowUnknownBirth(std::int64_t id) {
    throw EStoreError(StoreProblem::UnknownBirth, "No birth has the id " + std::to_string(id));
}

BirthStore::BirthStore(const std::string& path, const UtcClock& clock, OpenMode mode)
    : clock_(clock) {
    CheckStoreFile(path, mode == OpenMode::ReadOnly);
    connection_ = std::make_unique<SqlConnection>(path, mode == OpenMode::ReadOnly);
    OpenChecked(mode);
}

BirthStore::~BirthStore() = default;

void BirthStore::OpenChecked(OpenMode mode) {
    CheckIntegrity(*connection_);
    const FileState state = ReadFileState(*connection_);
    if (!IsEmpty(state) && state.applicationId != kApplicationId) {
        ThrowNotKalvero(Path());
    }
    if (state.version > kSchemaVersion) {
        if (mode == OpenMode::ReadWrite) {
            notice_ = NewerVersionNotice(Path(), state.version);
            ReopenReadOnly();
        }
        return;
    }
    if (state.version < kSchemaVersion) {
        if (mode == OpenMode::ReadOnly) {
            throw EStoreError(StoreProblem::CannotOpen,
                              "The births file '" + Path() +
                                  "' needs an upgrade, which a read-only opening cannot make");
        }
    }
    if (mode == OpenMode::ReadWrite) {
        try {
            PrepareLayout(IsEmpty(state) || state.version < kSchemaVersion);
        } catch (const EStoreError& error) {
            if (error.Problem() != StoreProblem::WriteFailed || state.version != kSchemaVersion) {
                throw;
            }
            // A file that cannot be written (read-only file or medium) is still read.
            notice_ = "The births file '" + Path() + "' cannot be written (" + error.what() +
                      "). It is open read-only: nothing can be saved to it";
            ReopenReadOnly();
        }
    }
}

void BirthStore::ReopenReadOnly() {
    const std::string path = Path();
    connection_.reset();
    connection_ = std::make_unique<SqlConnection>(path, true);
}

void BirthStore::PrepareLayout(bool upgrade) {
    const QString journal =
        connection_->Value(QStringLiteral("PRAGMA journal_mode = WAL"), StoreProblem::WriteFailed)
            .toString();
    if (journal.compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        throw EStoreError(StoreProblem::CannotOpen, "The births file '" + Path() +
                                                        "' cannot use a write-ahead journal (" +
                                                        journal.toStdString() + ")");
    }
    connection_->Run(QStringLiteral("PRAGMA synchronous = FULL"));
    connection_->Run(QStringLiteral("PRAGMA cache_size = -32768"));
    if (upgrade) {
        Upgrade(*connection_);
    }
}

const std::string& BirthStore::Path() const {
    return connection_->Path();
}

bool BirthStore::ReadOnly() const {
    return connection_->ReadOnly();
}

std::string BirthStore::Now() const {
    return QDateTime::fromMSecsSinceEpoch(clock_.NowMs(), Qt::UTC)
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

BirthRecord BirthStore::Add(const BirthRecord& birth) {
    CheckBirth(birth);
    BirthRecord saved = birth;
    saved.created = saved.changed = Now();
    WriteTransaction transaction(*connection_);
    const QueryText insert = InsertBirthQuery(saved, QString::fromStdString(saved.created),
                                              QString::fromStdString(saved.changed));
    const QSqlQuery query = connection_->Run(insert.sql, insert.values);
    saved.id = query.lastInsertId().toLongLong();
    transaction.Commit();
    return saved;
}

std::size_t BirthStore::AddAll(const std::vector<BirthRecord>& births) {
    for (const BirthRecord& birth : births) {
        CheckBirth(birth);
    }
    const QString now = QString::fromStdString(Now());
    WriteTransaction transaction(*connection_);
    for (const BirthRecord& birth : births) {
        const QueryText insert = InsertBirthQuery(birth, now, now);
        connection_->Run(insert.sql, insert.values);
    }
    transaction.Commit();
    return births.size();
}

BirthRecord BirthStore::Update(const BirthRecord& birth) {
    CheckBirth(birth);
    WriteTransaction transaction(*connection_);
    const QueryText update = UpdateBirthQuery(birth, QString::fromStdString(Now()));
    const QSqlQuery query = connection_->Run(update.sql, update.values);
    if (query.numRowsAffected() != 1) {
        ThrowUnknownBirth(birth.id);
    }
    transaction.Commit();
    return Get(birth.id);
}

void BirthStore::Remove(std::int64_t id) {
    WriteTransaction transaction(*connection_);
    const QSqlQuery query = connection_->Run(QStringLiteral("DELETE FROM births WHERE id = ?"),
                                             {QVariant::fromValue<qlonglong>(id)});
    if (query.numRowsAffected() != 1) {
        ThrowUnknownBirth(id);
    }
    connection_->Run(QStringLiteral("DELETE FROM birth_rule_sets WHERE birth = ?"),
                     {QVariant::fromValue<qlonglong>(id)});
    transaction.Commit();
}

std::optional<BirthRecord> BirthStore::Find(std::int64_t id) const {
    QSqlQuery query =
        connection_->Run(QStringLiteral("SELECT %1 FROM births WHERE id = ?").arg(kBirthColumns),
                         {QVariant::fromValue<qlonglong>(id)}, StoreProblem::CannotOpen);
    if (!query.next()) {
        return std::nullopt;
    }
    return ReadBirth(query);
}

BirthRecord BirthStore::Get(std::int64_t id) const {
    std::optional<BirthRecord> found = Find(id);
    if (!found) {
        ThrowUnknownBirth(id);
    }
    return *std::move(found);
}

std::vector<BirthRecord> BirthStore::List(const BirthQuery& request) const {
    const std::int64_t expected = request.search.empty() ? Count() : 0;
    const QueryText text = ListQuery(kBirthColumns, request);
    return ReadRows(connection_->Run(text.sql, text.values, StoreProblem::CannotOpen), ReadBirth,
                    expected);
}

std::vector<BirthSummary> BirthStore::ListSummaries(const BirthQuery& request) const {
    const std::int64_t expected = request.search.empty() ? Count() : 0;
    const QueryText text = ListQuery(kSummaryColumns, request);
    return ReadRows(connection_->Run(text.sql, text.values, StoreProblem::CannotOpen), ReadSummary,
                    expected);
}

std::int64_t BirthStore::Count() const {
    return connection_->Value(QStringLiteral("SELECT count(*) FROM births")).toLongLong();
}

}  // namespace kalvero::store
