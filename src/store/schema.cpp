/*
 * Holds the births file's tables as numbered steps and brings a file from one version to a later
 * one. RunSchemaSteps fetches each step's statements from SchemaStep and runs them in order, since
 * later steps alter what earlier ones made. A file past a step does not run it again, so an edit
 * to an old step would reach only new files; a change needs a new step.
 */
#include "store/schema.h"

#include <stdexcept>

#include "store/sql_connection.h"

namespace kalvero::store {

namespace {

// AUTOINCREMENT keeps the id of a deleted birth from being used again. Latitude and longitude may
// be NULL, for a birth without coordinates.
const std::vector<std::string_view> kVersion1 = {
    R"(CREATE TABLE births (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        year INTEGER NOT NULL,
        month INTEGER NOT NULL,
        day INTEGER NOT NULL,
        time TEXT NOT NULL,
        place TEXT NOT NULL DEFAULT '',
        latitude REAL,
        longitude REAL,
        zone TEXT NOT NULL DEFAULT '',
        sign TEXT NOT NULL DEFAULT 'Aries',
        general_periods INTEGER NOT NULL DEFAULT 12,
        long_sign_names INTEGER NOT NULL DEFAULT 0,
        loose_bond_major INTEGER NOT NULL DEFAULT 0,
        date_order TEXT NOT NULL DEFAULT 'american',
        notes TEXT NOT NULL DEFAULT '',
        created TEXT NOT NULL,
        changed TEXT NOT NULL))",
    "CREATE INDEX births_by_name ON births (name COLLATE NOCASE, id)",
};

// SQLite adds a NOT NULL column only with a default, which existing births then take.
const std::vector<std::string_view> kVersion2 = {
    "ALTER TABLE births ADD COLUMN fold TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE births ADD COLUMN start_from TEXT NOT NULL DEFAULT 'hand'",
    "CREATE INDEX births_by_change ON births (changed, id)",
};

const std::vector<std::string_view> kVersion3 = {
    R"(CREATE TABLE rule_sets (
        name TEXT NOT NULL,
        rule TEXT NOT NULL,
        choice TEXT NOT NULL,
        PRIMARY KEY (name, rule)))",
    R"(CREATE TABLE birth_rule_sets (
        birth INTEGER PRIMARY KEY,
        rule_set TEXT NOT NULL))",
};

}  // namespace

const std::vector<std::string_view>& SchemaStep(int version) {
    switch (version) {
        case 1:
            return kVersion1;
        case 2:
            return kVersion2;
        case 3:
            return kVersion3;
        default:
            throw std::out_of_range("no births file version " + std::to_string(version));
    }
}

void RunSchemaSteps(const SqlConnection& connection, int version, int upTo) {
    // From version 1 up to 3 this runs steps 2 and 3; when version equals upTo, nothing runs. No
    // transaction is opened here.
    for (int step = version + 1; step <= upTo; ++step) {
        for (const std::string_view statement : SchemaStep(step)) {
            connection.Run(
                QString::fromUtf8(statement.data(), static_cast<qsizetype>(statement.size())));
        }
    }
}

}  // namespace kalvero::store
