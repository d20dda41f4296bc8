#pragma once
// The tables kept beside the preferences, on any SQLite connection (the store's file, or a
// database in memory): making them, adding and trimming rows, reading them with a query.

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs.h"
#include "engine/sqlite_util.h"

namespace engine::prefs_tables {

// Table and column names are the game's own constants, never user input; quoted all the same.
std::string Quoted(std::string_view name);

int Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value);
PreferenceValue Column(sqlite3_stmt* statement, int column);
// Steps a statement to its end and resets it; OK or why it failed.
sqlite::Status StepToEnd(sqlite3* db, sqlite3_stmt* statement);

// Whether a failure is the table turning down this one change (a constraint, a trigger that
// aborts, a table of a shape that cannot take the row, a damaged table) rather than the file
// being unable to take any write just now (a full disk, a lock, an I/O error).
bool IsRefusal(int code);

// Makes the table with `columns` when it is missing, else adds the columns it lacks.
sqlite::Status MakeTable(sqlite3* db, std::string_view table, const std::vector<std::string>& columns);
// Adds a row, one value per column; `insert` keeps the prepared statement between calls (reset it
// when the columns change).
sqlite::Status InsertRow(sqlite3* db, sqlite::Statement& insert, std::string_view table,
                         const std::vector<std::string>& columns, const PreferenceRow& row);
// Drops all but the newest `count` rows.
sqlite::Status KeepLast(sqlite3* db, std::string_view table, int count);
// Runs a read-only query with its parameters bound in order.
sqlite::Status Select(sqlite3* db, std::string_view sql, const std::vector<PreferenceValue>& parameters,
                      std::vector<PreferenceRow>& rows);

}  // namespace engine::prefs_tables
