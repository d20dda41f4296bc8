/*
 * Builds and runs the SQL for small tables whose columns have no declared type, and moves values
 * between their rows and PreferenceValue. MakeTable has to succeed before InsertRow, whose
 * statement names every given column. InsertRow hands its kept statement to StepToEnd, which
 * leaves it ready for the next row, while Select prepares a fresh one on each call and reads
 * through Column.
 */
#include "engine/prefs_tables.h"

#include <algorithm>

namespace engine::prefs_tables {

std::string Quoted(std::string_view name) {
  // A quote inside a quoted SQL name is written twice: a"b becomes "a""b".
  std::string out = "\"";
  for (const char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// At most one get_if finds its kind in the value; when none of the three does, as with OtherKind,
// NULL is bound.
int Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  if (const auto* number = std::get_if<long long>(&value)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) return sqlite::BindText(statement, index, *text);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  return sqlite3_bind_null(statement, index);
}

PreferenceValue Column(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<long long>(sqlite3_column_int64(statement, column));
    case SQLITE_TEXT: return sqlite::ColumnText(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    // NULL and blobs both end up here, so a blob's bytes are not carried over.
    default: return OtherKind{};
  }
}

sqlite::Status StepToEnd(sqlite3* db, sqlite3_stmt* statement) {
  int code = SQLITE_ROW;
  while (code == SQLITE_ROW) code = sqlite3_step(statement);
  // The status is made before the reset, since later calls on the connection may replace its error
  // message.
  const sqlite::Status status = code == SQLITE_DONE ? sqlite::Status{} : sqlite::Failure(db, code);
  sqlite3_reset(statement);
  // A reset alone keeps the bindings, and a shorter next row would then repeat this row's values
  // in the places it leaves unbound.
  sqlite3_clear_bindings(statement);
  return status;
}

bool IsRefusal(int code) {
  // Extended codes hold the primary code in their low byte: 2067, a UNIQUE failure, is 8 * 256 +
  // 19, and 19 is SQLITE_CONSTRAINT.
  switch (code & 0xff) {
    case SQLITE_CONSTRAINT:  // NOT NULL, CHECK, UNIQUE, a trigger's RAISE
    case SQLITE_MISMATCH:    // a row id that is not an integer
    case SQLITE_ERROR:       // a column or table the statement names is not there (a trigger's, say)
    case SQLITE_CORRUPT:     // the table is damaged; the rest of the file may be fine
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
      return true;
    default:
      return false;
  }
}

sqlite::Status MakeTable(sqlite3* db, std::string_view table, const std::vector<std::string>& columns) {
  std::vector<std::string> present;
  sqlite::Statement info;
  if (auto status = sqlite::Prepare(db, "SELECT name FROM pragma_table_info(?1)", info); !status.ok()) return status;
  if (sqlite::BindText(info.get(), 1, table) != SQLITE_OK) return sqlite::Failure(db, SQLITE_ERROR);
  int code = SQLITE_OK;
  while ((code = sqlite3_step(info.get())) == SQLITE_ROW) present.push_back(sqlite::ColumnText(info.get(), 0));
  if (code != SQLITE_DONE) return sqlite::Failure(db, code);
  if (present.empty()) {
    // Another program may make the same table at the same moment; either one makes it.
    std::string sql = "CREATE TABLE IF NOT EXISTS " + Quoted(table) + "(";
    for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + Quoted(columns[i]);
    return sqlite::RunOnce(db, sql + ")");
  }
  for (const std::string& column : columns) {
    if (std::find(present.begin(), present.end(), column) != present.end()) continue;
    // Existing rows read NULL in the new column. A failure returns without undoing earlier
    // additions; the next call finds those present and skips them.
    if (auto status = sqlite::RunOnce(db, "ALTER TABLE " + Quoted(table) + " ADD COLUMN " + Quoted(column));
        !status.ok())
      return status;
  }
  return {};
}

sqlite::Status InsertRow(sqlite3* db, sqlite::Statement& insert, std::string_view table,
                         const std::vector<std::string>& columns, const PreferenceRow& row) {
  // Table and columns shape the SQL only while the handle is empty; later calls reuse it as it is.
  // Columns a and b end in VALUES(?1, ?2).
  if (!insert) {
    std::string sql = "INSERT INTO " + Quoted(table) + "(";
    std::string places;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      sql += (i ? ", " : "") + Quoted(columns[i]);
      places += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    sql += ") VALUES(" + places + ")";
    if (auto status = sqlite::Prepare(db, sql, insert); !status.ok()) return status;
  }
  // Values beyond the columns are ignored, and columns beyond the row get NULL: two values for
  // three columns leave ?3 unbound.
  const std::size_t count = std::min(row.size(), columns.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (const int code = Bind(insert.get(), static_cast<int>(i + 1), row[i]); code != SQLITE_OK) {
      sqlite3_reset(insert.get());
      sqlite3_clear_bindings(insert.get());
      return sqlite::Failure(db, code);
    }
  }
  return StepToEnd(db, insert.get());
}

sqlite::Status KeepLast(sqlite3* db, std::string_view table, int count) {
  // Everything up to the newest row beyond the count goes; rowid order finds it without a scan.
  return sqlite::RunOnce(db, "DELETE FROM " + Quoted(table) + " WHERE rowid <= (SELECT rowid FROM " + Quoted(table) +
                                 " ORDER BY rowid DESC LIMIT 1 OFFSET " + std::to_string(std::max(count, 0)) + ")");
}

sqlite::Status Select(sqlite3* db, std::string_view sql, const std::vector<PreferenceValue>& parameters,
                      std::vector<PreferenceRow>& rows) {
  rows.clear();
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  // Taken over before the code is checked, so that each return below releases the statement.
  const sqlite::Statement statement(raw);
  if (code != SQLITE_OK) return sqlite::Failure(db, code);
  // Only reads: a query that would change the file is not run.
  if (!sqlite3_stmt_readonly(raw)) return {SQLITE_MISUSE, "the query would change the store"};
  // The first parameter goes to ?1. One more than the query has places fails with SQLITE_RANGE;
  // places left over read as NULL.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (code = Bind(raw, static_cast<int>(i + 1), parameters[i]); code != SQLITE_OK) return sqlite::Failure(db, code);
  }
  const int columns = sqlite3_column_count(raw);
  // Rows gather here first, so an error halfway leaves the caller's list empty, not partly filled.
  std::vector<PreferenceRow> read;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    PreferenceRow& row = read.emplace_back();
    row.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) row.push_back(Column(raw, c));
  }
  if (code != SQLITE_DONE) return sqlite::Failure(db, code);
  rows = std::move(read);
  return {};
}

}  // namespace engine::prefs_tables
