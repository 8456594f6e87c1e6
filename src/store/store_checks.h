#pragma once

namespace kalvero::store {

class SqlConnection;

// The checks a births file passes when it is opened; each throws EStoreError (Damaged) with
// the damaged-file message and changes nothing.

// SQLite's quick check, or its full integrity check (which also compares every index with its
// table) when `full`.
void CheckIntegrity(const SqlConnection& connection, bool full);

// The tables, their columns and the indexes are exactly those of the layout `version`
// (1 <= version <= kSchemaVersion), so an upgrade never starts from a layout it does not expect.
void CheckLayout(const SqlConnection& connection, int version);

// No saved birth holds a value the store never writes (a sign that is no sign name, a NUL in
// a zone, a month 0): the traces of a file that lost part of its content. The full integrity
// check then names the damage when it can. The file must have the layout `version`.
void CheckStoredValues(const SqlConnection& connection, int version);

}  // namespace kalvero::store
