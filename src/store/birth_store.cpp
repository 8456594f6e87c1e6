/*
 * Opens the births file and carries out the reads and changes on it. The constructor checks the
 * path, creates a missing file, picks a writable or read-only connection and hands over to
 * OpenChecked, which examines the contents before it changes journal or layout. After that, each
 * change runs in a WriteTransaction that counts only once Commit is reached, so an exception on
 * the way leaves the file as it was. The statements and the row reading come from birth_rows.h,
 * and the methods share one connection.
 */
#include "store/birth_store.h"

#include <algorithm>
#include <filesystem>

#include <QDateTime>
#include <QStringList>

#include "store/birth_rows.h"
#include "store/birth_validation.h"
#include "store/file_check.h"
#include "store/new_store_file.h"
#include "store/schema.h"
#include "store/sql_connection.h"
#include "store/store_checks.h"
#include "store/store_error.h"

namespace kalvero::store {

namespace {

// What the file holds before it is touched.
struct FileState {
    int objects = 0;  // tables and indexes
    std::int32_t applicationId = 0;
    // The layout number, kept in SQLite's user_version; 0 in a database that never set it.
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
QVariant LikePattern(const std::string& search) {
    std::string pattern = "%";
    for (const char c : search) {
        // Search "5%_a" becomes the pattern "%5\%\_a%". Going byte by byte is right for UTF-8,
        // because the bytes of a longer character never equal one of these three ASCII signs.
        if (c == '\\' || c == '%' || c == '_') {
            pattern += '\\';
        }
        pattern += c;
    }
    return ExactText(pattern + '%');
}

// Every row the query selects, each read by `read`, with room made for `expected` rows.
template <typename Row>
std::vector<Row> ReadRows(QSqlQuery query, Row (*read)(const QSqlQuery&), std::int64_t expected) {
    std::vector<Row> rows;
    // `expected` is only a hint: 0 reserves nothing, and a wrong count costs at most a
    // reallocation. The lower bound keeps a negative number from turning into a huge size.
    rows.reserve(static_cast<std::size_t>(std::max<std::int64_t>(expected, 0)));
    while (query.next()) {
        rows.push_back(read(query));
    }
    return rows;
}

// The texts a search looks in: the name, the notes, the place, and the date in ISO form
// ("1946-06-14", "-0099-02-24") and in each date style ("6/14/1946", "14/6/1946", "1946/6/14").
constexpr const char* kSearchedTexts[] = {
    "name",
    "notes",
    "place",
    "(CASE WHEN year < 0 THEN '-' ELSE '' END) || printf('%04d-%02d-%02d', abs(year), month, day)",
    "month || '/' || day || '/' || year",
    "day || '/' || month || '/' || year",
    "year || '/' || month || '/' || day",
};

// Builds one LIKE condition for each searched text and binds the same pattern once for each, so a
// search carries seven values. An empty search has no WHERE and selects every birth.
QueryText ListQuery(const QString& columns, const BirthQuery& request) {
    QueryText query{QStringLiteral("SELECT %1 FROM births").arg(columns), {}};
    if (!request.search.empty()) {
        const QVariant pattern = LikePattern(request.search);
        QStringList conditions;
        for (const char* text : kSearchedTexts) {
            conditions
                << QStringLiteral("%1 LIKE CAST(? AS TEXT) ESCAPE '\\'").arg(QLatin1String(text));
            query.values << pattern;
        }
        // Appended with + and not through arg(): the ISO date text contains "%04d" and "%02d",
        // which a later arg() would take for place markers.
        query.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" OR "));
    }
    // The id settles ties, so births with equal names or times keep a fixed order. NOCASE folds
    // ASCII letters only. The times have one fixed form, so sorting them as text sorts them by
    // time.
    query.sql += request.order == SortOrder::Name
                     ? QStringLiteral(" ORDER BY name COLLATE NOCASE, id")
                     : QStringLiteral(" ORDER BY changed DESC, id DESC");
    return query;
}

bool IsEmpty(const FileState& state) {
    return state.objects == 0 && state.applicationId == 0 && state.version == 0;
}

// A file that is not a births file of this program is never adopted.
void CheckOwnFile(const SqlConnection& connection, const FileState& state) {
    // This comes first because an empty database has application id 0 and would otherwise be
    // reported as another program's.
    if (IsEmpty(state)) {
        ThrowNotKalvero(connection.Path(), "it is an empty SQLite database");
    }
    if (state.applicationId != kApplicationId) {
        ThrowNotKalvero(connection.Path(), "it is an SQLite database of another program");
    }
    // A file with the right application id but version 0 or less matches no known layout, so it
    // counts as damaged rather than foreign.
    if (state.version < 1) {
        ThrowDamaged(connection.Path(),
                     "its file version " + std::to_string(state.version) + " is unknown");
    }
}

std::string NewerVersionNotice(const std::string& path, int version) {
    return "The births file '" + path + "' was written by a newer Kalvero (file version " +
           std::to_string(version) + ", this program knows up to " +
           std::to_string(kSchemaVersion) + "). It is open read-only: nothing can be saved to it";
}

std::string UnwritableNotice(const std::string& path, const std::string& why) {
    return "The births file '" + path + "' cannot be changed: " + why +
           ". It is open read-only: nothing can be saved to it";
}

// Runs the layout steps after `version` up to the current one, inside the caller's transaction.
void BuildLayout(const SqlConnection& connection, int version) {
    RunSchemaSteps(connection, version, kSchemaVersion);
    connection.Run(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    connection.Run(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

// Brings an older file to the current layout, in one transaction. Another process may have
// done it meanwhile, so the state is read again under the write lock.
void Upgrade(const SqlConnection& connection) {
    WriteTransaction transaction(connection);
    const FileState state = ReadFileState(connection);
    CheckOwnFile(connection, state);
    // Another process has finished the upgrade already; nothing was written here, so there is
    // nothing to commit.
    if (state.version >= kSchemaVersion) {
        return;
    }
    // The check in OpenChecked saw the file before the lock was held, so the layout is checked
    // again for the version found now.
    CheckLayout(connection, state.version);
    BuildLayout(connection, state.version);
    transaction.Commit();
}

// A new births file with the current layout in a write-ahead journal, made whole before it
// takes its name.
void CreateStore(const std::string& path) {
    CreateWholeFile(path, [](const std::string& reserved) {
        const SqlConnection connection(reserved, SqliteAccess::ReadWrite);
        // The journal mode cannot be changed inside a transaction, so it is set before one begins.
        // It stays with the file, while `synchronous` holds for this connection only and is set
        // again in PrepareLayout.
        connection.Value(QStringLiteral("PRAGMA journal_mode = WAL"), StoreProblem::WriteFailed);
        connection.Run(QStringLiteral("PRAGMA synchronous = FULL"));
        WriteTransaction transaction(connection);
        // Starting from version 0 runs all the layout steps.
        BuildLayout(connection, 0);
        transaction.Commit();
    });
}

// How SQLite opens a file that cannot be written: through the journal files another process
// keeps, or as it is when there are none.
SqliteAccess ReadOnlyAccess(bool journalPending, const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code the lookup does not throw; a failed lookup counts as no file there.
    std::error_code ignored;
    // An immutable opening ignores the journal, so it is chosen only when no journal is pending
    // and no "-shm" file shows that one is in use.
    return journalPending || fs::exists(path + "-shm", ignored) ? SqliteAccess::ReadOnly
                                                                : SqliteAccess::Immutable;
}

}  // namespace

void ThrowUnknownBirth(std::int64_t id) {
    throw EStoreError(StoreProblem::UnknownBirth, "No birth has the id " + std::to_string(id));
}

// Keeps a reference to the clock, which must therefore outlive the store. An exception from any
// step leaves no store behind.
BirthStore::BirthStore(const std::string& path, const UtcClock& clock, OpenMode mode)
    : clock_(clock) {
    const StoreFileFacts facts = CheckStoreFile(path, mode == OpenMode::ReadOnly);
    if (!facts.exists) {
        CreateStore(path);
    }
    if (!facts.unwritable.empty()) {
        connection_ =
            std::make_unique<SqlConnection>(path, ReadOnlyAccess(facts.journalPending, path));
        // A caller who asked for read-only gets no notice, since nothing was denied. OpenChecked
        // also relies on this to word its upgrade error.
        if (mode == OpenMode::ReadWrite) {
            notice_ = UnwritableNotice(path, facts.unwritable);
        }
    } else {
        // Even a read-only request gets a writable connection here, which is then told to refuse
        // writes.
        connection_ = std::make_unique<SqlConnection>(path, SqliteAccess::ReadWrite);
        if (mode == OpenMode::ReadOnly) {
            connection_->RefuseWrites();
        }
    }
    OpenChecked(mode, facts.needsFullCheck);
}

// Defined here because the header only declares SqlConnection, and unique_ptr needs the complete
// type to delete it.
BirthStore::~BirthStore() = default;

void BirthStore::OpenChecked(OpenMode mode, bool fullCheck) {
    CheckIntegrity(*connection_, fullCheck);
    const FileState state = ReadFileState(*connection_);
    CheckOwnFile(*connection_, state);
    // The layout of a newer file is unknown here, so the layout and value checks and the
    // preparation below are skipped.
    if (state.version > kSchemaVersion) {
        if (mode == OpenMode::ReadWrite) {
            notice_ = NewerVersionNotice(Path(), state.version);
            connection_->RefuseWrites();
        }
        return;
    }
    CheckLayout(*connection_, state.version);
    CheckStoredValues(*connection_, state.version);
    // An older layout has to be upgraded before use, which a read-only connection cannot do. An
    // empty notice means the caller asked for read-only; otherwise the constructor found the file
    // unwritable.
    if (state.version < kSchemaVersion && connection_->ReadOnly()) {
        throw EStoreError(StoreProblem::CannotOpen,
                          "The births file '" + Path() + "' needs an upgrade, which " +
                              (notice_.empty() ? std::string("a read-only opening")
                                               : std::string("a file that cannot be changed")) +
                              " cannot make");
    }
    if (!connection_->ReadOnly()) {
        try {
            PrepareLayout(state.version < kSchemaVersion);
        } catch (const EStoreError& error) {
            // Only a failed write on a file of the current layout falls back to reading. An older
            // file would still lack its upgrade, so its error goes on to the caller, as does every
            // other kind of problem.
            if (error.Problem() != StoreProblem::WriteFailed || state.version != kSchemaVersion) {
                throw;
            }
            // A file that cannot be written after all (a lock, a medium gone read-only) is
            // still read.
            notice_ = UnwritableNotice(Path(), error.what());
            ReopenReadOnly(false);
        }
    }
}

void BirthStore::ReopenReadOnly(bool journalPending) {
    // A copy, because Path() refers to a string held by the connection that the next line
    // destroys.
    const std::string path = Path();
    connection_.reset();
    connection_ = std::make_unique<SqlConnection>(path, ReadOnlyAccess(journalPending, path));
}

void BirthStore::PrepareLayout(bool upgrade) {
    const QString journal =
        connection_->Value(QStringLiteral("PRAGMA journal_mode = WAL"), StoreProblem::WriteFailed)
            .toString();
    // SQLite answers with the mode now in force and may keep the old one without an error, so the
    // answer is compared. CannotOpen, unlike WriteFailed, is not turned into a read-only opening
    // by OpenChecked.
    if (journal.compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        throw EStoreError(StoreProblem::CannotOpen, "The births file '" + Path() +
                                                        "' cannot use a write-ahead journal (" +
                                                        journal.toStdString() + ")");
    }
    // In WAL mode FULL syncs the journal at every commit, so a committed change also survives a
    // power loss.
    connection_->Run(QStringLiteral("PRAGMA synchronous = FULL"));
    // A negative size counts KiB: 32768 KiB are 32 MiB of page cache.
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
    // NowMs of 0 gives "1970-01-01T00:00:00.000Z". The fixed width and the single time zone are
    // what let ListQuery sort by `changed` as text.
    return QDateTime::fromMSecsSinceEpoch(clock_.NowMs(), Qt::UTC)
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

BirthRecord BirthStore::Add(const BirthRecord& birth) {
    // Checked before the transaction, so an invalid record never takes the write lock.
    CheckBirth(birth);
    BirthRecord saved = birth;
    // One reading of the clock serves both times, so a new record has equal ones.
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
    // All records are checked before the first is written. An insert that fails later still leaves
    // before Commit, so none is kept. An empty list writes nothing and returns 0.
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

// Inside the caller's transaction: writes the record over its row and reads it back.
BirthRecord BirthStore::WriteOver(const BirthRecord& birth) {
    CheckBirth(birth);
    const QueryText update = UpdateBirthQuery(birth, QString::fromStdString(Now()));
    const QSqlQuery query = connection_->Run(update.sql, update.values);
    // The id matches one row or none. SQLite counts a matched row even when its values stay the
    // same, so 0 means there is no such birth.
    if (query.numRowsAffected() != 1) {
        ThrowUnknownBirth(birth.id);
    }
    // Read inside the same transaction, so the result has the stored creation time instead of the
    // one passed in.
    return Get(birth.id);
}

BirthRecord BirthStore::Update(const BirthRecord& birth) {
    WriteTransaction transaction(*connection_);
    BirthRecord saved = WriteOver(birth);
    transaction.Commit();
    return saved;
}

BirthRecord BirthStore::Update(const BirthRecord& birth, const BirthRecord& asRead) {
    WriteTransaction transaction(*connection_);
    const BirthRecord stored = Get(birth.id);
    // Compares every field, the time of the last change included, so `asRead` must be the record
    // exactly as it was read. A birth removed meanwhile is reported by Get as UnknownBirth before
    // this point.
    if (stored != asRead) {
        throw EStoreError(StoreProblem::Conflict,
                          "The birth '" + stored.name + "' (id " + std::to_string(birth.id) +
                              ") was changed elsewhere after it was opened here (last change " +
                              stored.changed + "); nothing was saved");
    }
    BirthRecord saved = WriteOver(birth);
    transaction.Commit();
    return saved;
}

BirthRecord BirthStore::Modify(std::int64_t id, const std::function<void(BirthRecord&)>& edit) {
    WriteTransaction transaction(*connection_);
    BirthRecord birth = Get(id);
    // Runs while the write lock is held, so a slow `edit` keeps other writers waiting.
    edit(birth);
    // Undoes a change of the id by `edit`, which would otherwise write the record over another
    // birth.
    birth.id = id;
    BirthRecord saved = WriteOver(birth);
    transaction.Commit();
    return saved;
}

void BirthStore::Remove(std::int64_t id) {
    WriteTransaction transaction(*connection_);
    const QSqlQuery query = connection_->Run(QStringLiteral("DELETE FROM births WHERE id = ?"),
                                             {QVariant::fromValue<qlonglong>(id)});
    if (query.numRowsAffected() != 1) {
        ThrowUnknownBirth(id);
    }
    // Drops the birth's choice of rule set in the same transaction, so no row is left naming a set
    // for a birth that is gone. The count is not checked, since a birth may have no choice stored.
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
    // Moves the record out instead of copying its texts; an empty result has already ended in the
    // exception above.
    return *std::move(found);
}

std::vector<BirthRecord> BirthStore::List(const BirthQuery& request) const {
    // The number of hits of a search is not known beforehand, so no room is made for them. The
    // count is a separate statement, and another process may add births before the list is read.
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
