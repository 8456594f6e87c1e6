/*
 * Maps a birth record to a row of the births table and back. StoredFields pairs each column with
 * its value, and the INSERT, the UPDATE and the full SELECT list are all built from that one list.
 * Reading goes by position instead: ReadHead and ReadBirth use fixed column numbers, so a field
 * added or moved in StoredFields needs the same change there. Texts travel as byte arrays, and
 * that type alone decides which columns and marks get a CAST.
 */
#include "store/birth_rows.h"

#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace kalvero::store {

namespace {

// The byte array type that ExactText gives is the sign of a text. The times `created` and
// `changed` are bound as QString and so get a plain "?".
bool IsText(const QVariant& value) {
    return value.typeId() == QMetaType::QByteArray;
}

// "?" for a value, "CAST(? AS TEXT)" for a text.
QString Mark(const QVariant& value) {
    return IsText(value) ? QStringLiteral("CAST(? AS TEXT)") : QStringLiteral("?");
}

// The column as SELECT reads it: a text column as its bytes.
QString Selected(const QString& column, const QVariant& value) {
    return IsText(value) ? QStringLiteral("CAST(%1 AS BLOB)").arg(column) : column;
}

QVariant OptionalReal(const std::optional<double>& value) {
    // Without a value this is a null that still has the type double, so it is bound as NULL and
    // IsText stays false for it.
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

std::string StdText(const QVariant& value) {
    // A column read without a cast arrives as a string and is turned into UTF-8 here; NULL gives
    // an empty text.
    const QByteArray bytes = value.toByteArray();
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<double> ReadOptionalReal(const QVariant& value) {
    // NULL stays apart from 0.0, which is a real latitude or longitude.
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

std::int32_t ReadInt(const QVariant& value) {
    return static_cast<std::int32_t>(value.toInt());
}

// A record's stored columns and their values, in one list: the INSERT and UPDATE statements
// are written from it, so the two bind the same fields in the same order.
std::vector<std::pair<QString, QVariant>> StoredFields(const BirthRecord& birth) {
    // The id is column 0 of the SELECT, so `name` here is column 1, `latitude` 7 and `notes` 17,
    // followed by `created` 18 and `changed` 19. The first six entries must keep their order for
    // ReadHead.
    return {{QStringLiteral("name"), ExactText(birth.name)},
            {QStringLiteral("year"), birth.year},
            {QStringLiteral("month"), birth.month},
            {QStringLiteral("day"), birth.day},
            {QStringLiteral("time"), ExactText(birth.time)},
            {QStringLiteral("place"), ExactText(birth.place)},
            {QStringLiteral("latitude"), OptionalReal(birth.latitude)},
            {QStringLiteral("longitude"), OptionalReal(birth.longitude)},
            {QStringLiteral("zone"), ExactText(birth.zone)},
            {QStringLiteral("fold"), ExactText(FoldText(birth.fold))},
            {QStringLiteral("start_from"), ExactText(StartFromText(birth.startFrom))},
            {QStringLiteral("sign"), ExactText(birth.sign)},
            {QStringLiteral("general_periods"), birth.generalPeriods},
            {QStringLiteral("long_sign_names"), birth.longSignNames ? 1 : 0},
            {QStringLiteral("loose_bond_major"), birth.looseBondMajor ? 1 : 0},
            {QStringLiteral("date_order"), ExactText(DateOrderText(birth.dateOrder))},
            {QStringLiteral("notes"), ExactText(birth.notes)}};
}

QStringList SelectedColumns() {
    QStringList columns;
    // A default record is enough, since only the type of each value counts: `name` becomes
    // "CAST(name AS BLOB)", while the empty `latitude` stays "latitude".
    for (const auto& [column, value] : StoredFields(BirthRecord{})) {
        columns << Selected(column, value);
    }
    return columns;
}

}  // namespace

QVariant ExactText(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Built when the program starts, so the initializer of a global in another source file must not
// rely on it.
const QString kBirthColumns = QStringLiteral("id, ") +
                              SelectedColumns().join(QStringLiteral(", ")) +
                              QStringLiteral(", created, changed");

// The first seven columns must match ReadHead; `changed` follows as column 7, where a full record
// has its latitude.
const QString kSummaryColumns =
    QStringLiteral("id, CAST(name AS BLOB), year, month, day, time, CAST(place AS BLOB), changed");

// The id is left out of the columns, so SQLite gives the new row its own, whatever `birth.id`
// holds.
QueryText InsertBirthQuery(const BirthRecord& birth, const QString& created,
                           const QString& changed) {
    QStringList columns;
    QStringList marks;
    QueryText query;
    for (auto& [column, value] : StoredFields(birth)) {
        columns << column;
        marks << Mark(value);
        // The list lives until the loop ends, so its values can be moved out.
        query.values << std::move(value);
    }
    columns << QStringLiteral("created") << QStringLiteral("changed");
    marks << QStringLiteral("?") << QStringLiteral("?");
    query.values << created << changed;
    query.sql = QStringLiteral("INSERT INTO births (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return query;
}

QueryText UpdateBirthQuery(const BirthRecord& birth, const QString& changed) {
    QStringList settings;
    QueryText query;
    for (auto& [column, value] : StoredFields(birth)) {
        settings << column + QStringLiteral(" = ") + Mark(value);
        query.values << std::move(value);
    }
    settings << QStringLiteral("changed = ?");
    // The values follow the marks: the fields, the time, then the id for WHERE. `created` is not
    // among the settings and so keeps its stored value.
    query.values << changed << QVariant::fromValue<qlonglong>(birth.id);
    query.sql = QStringLiteral("UPDATE births SET %1 WHERE id = ?")
                    .arg(settings.join(QStringLiteral(", ")));
    return query;
}

namespace {

// The columns a birth and its summary both begin with: id, name, year, month, day, time, place.
template <typename Row>
void ReadHead(const QSqlQuery& query, Row& row) {
    row.id = query.value(0).toLongLong();
    row.name = StdText(query.value(1));
    row.year = ReadInt(query.value(2));
    row.month = ReadInt(query.value(3));
    row.day = ReadInt(query.value(4));
    row.time = StdText(query.value(5));
    row.place = StdText(query.value(6));
}

}  // namespace

BirthRecord ReadBirth(const QSqlQuery& query) {
    BirthRecord birth;
    ReadHead(query, birth);
    birth.latitude = ReadOptionalReal(query.value(7));
    birth.longitude = ReadOptionalReal(query.value(8));
    birth.zone = StdText(query.value(9));
    // A text that ParseFold does not know is read as Unset instead of failing; the starting sign
    // choice and the date order fall back to their defaults likewise.
    birth.fold = ParseFold(StdText(query.value(10))).value_or(Fold::Unset);
    birth.startFrom = ParseStartFrom(StdText(query.value(11))).value_or(StartFrom::Hand);
    birth.sign = StdText(query.value(12));
    birth.generalPeriods = ReadInt(query.value(13));
    birth.longSignNames = query.value(14).toInt() != 0;
    birth.looseBondMajor = query.value(15).toInt() != 0;
    birth.dateOrder = ParseDateOrder(StdText(query.value(16))).value_or(DateOrder::American);
    birth.notes = StdText(query.value(17));
    birth.created = StdText(query.value(18));
    birth.changed = StdText(query.value(19));
    return birth;
}

BirthSummary ReadSummary(const QSqlQuery& query) {
    BirthSummary birth;
    ReadHead(query, birth);
    birth.changed = StdText(query.value(7));
    return birth;
}

}  // namespace kalvero::store
