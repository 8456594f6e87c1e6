#include "store/birth_rows.h"

#include <QVariant>

namespace kalvero::store {

namespace {

QVariant Text(const std::string& text) {
    return QString::fromStdString(text);
}

QVariant Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant OptionalReal(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

std::string StdText(const QVariant& value) {
    return value.toString().toStdString();
}

std::optional<double> ReadOptionalReal(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

std::int32_t ReadInt(const QVariant& value) {
    return static_cast<std::int32_t>(value.toInt());
}

}  // namespace

const QString kBirthColumns = QStringLiteral(
    "id, name, year, month, day, time, place, latitude, longitude, zone, fold, start_from, sign, "
    "general_periods, long_sign_names, loose_bond_major, date_order, notes, created, changed");

const QString kSummaryColumns = QStringLiteral("id, name, year, month, day, time, place, changed");

const QString kInsertBirth = QStringLiteral(
    "INSERT INTO births (name, year, month, day, time, place, latitude, longitude, zone, fold, "
    "start_from, sign, general_periods, long_sign_names, loose_bond_major, date_order, notes, "
    "created, changed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

const QString kUpdateBirth = QStringLiteral(
    "UPDATE births SET name = ?, year = ?, month = ?, day = ?, time = ?, place = ?, "
    "latitude = ?, longitude = ?, zone = ?, fold = ?, start_from = ?, sign = ?, "
    "general_periods = ?, long_sign_names = ?, loose_bond_major = ?, date_order = ?, notes = ?, "
    "changed = ? WHERE id = ?");

QVariantList BirthValues(const BirthRecord& birth) {
    return {Text(birth.name),
            birth.year,
            birth.month,
            birth.day,
            Text(birth.time),
            Text(birth.place),
            OptionalReal(birth.latitude),
            OptionalReal(birth.longitude),
            Text(birth.zone),
            Text(FoldText(birth.fold)),
            Text(StartFromText(birth.startFrom)),
            Text(birth.sign),
            birth.generalPeriods,
            birth.longSignNames ? 1 : 0,
            birth.looseBondMajor ? 1 : 0,
            Text(DateOrderText(birth.dateOrder)),
            Text(birth.notes)};
}

BirthRecord ReadBirth(const QSqlQuery& query) {
    BirthRecord birth;
    birth.id = query.value(0).toLongLong();
    birth.name = StdText(query.value(1));
    birth.year = ReadInt(query.value(2));
    birth.month = ReadInt(query.value(3));
    birth.day = ReadInt(query.value(4));
    birth.time = StdText(query.value(5));
    birth.place = StdText(query.value(6));
    birth.latitude = ReadOptionalReal(query.value(7));
    birth.longitude = ReadOptionalReal(query.value(8));
    birth.zone = StdText(query.value(9));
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
    birth.id = query.value(0).toLongLong();
    birth.name = StdText(query.value(1));
    birth.year = ReadInt(query.value(2));
    birth.month = ReadInt(query.value(3));
    birth.day = ReadInt(query.value(4));
    birth.time = StdText(query.value(5));
    birth.place = StdText(query.value(6));
    birth.changed = StdText(query.value(7));
    return birth;
}

}  // namespace kalvero::store
