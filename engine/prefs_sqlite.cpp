// The SQLite preference store: one transaction per commit, counters added to what the file holds.

#include "engine/prefs_sqlite.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUpsert =
    "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Table and column names are the game's own constants, never user input; quoted all the same.
std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (const char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

int Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  if (const auto* number = std::get_if<long long>(&value)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) return sqlite::BindText(statement, index, *text);
  return sqlite3_bind_null(statement, index);
}

PreferenceValue Column(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<long long>(sqlite3_column_int64(statement, column));
    case SQLITE_TEXT: return sqlite::ColumnText(statement, column);
    default: return OtherKind{};
  }
}

// Steps a statement to its end; OK or why it failed.
sqlite::Status StepToEnd(sqlite3* db, sqlite3_stmt* statement) {
  int code = SQLITE_ROW;
  while (code == SQLITE_ROW) code = sqlite3_step(statement);
  const sqlite::Status status = code == SQLITE_DONE ? sqlite::Status{} : sqlite::Failure(db, code);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return status;
}

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path file, sqlite::Database db, Log& log)
    : file_(std::move(file)), db_(std::move(db)), log_(&log) {}

sqlite::Status SqlitePreferences::Start() {
  if (auto status = sqlite::Prepare(db_.get(), kUpsert, upsert_); !status.ok()) return status;
  if (auto status = sqlite::Prepare(db_.get(), "PRAGMA data_version", dataVersion_); !status.ok()) return status;
  if (auto status = sqlite::Prepare(db_.get(), "BEGIN IMMEDIATE", begin_); !status.ok()) return status;
  if (auto status = sqlite::Prepare(db_.get(), "COMMIT", commit_); !status.ok()) return status;
  sqlite::Status status;
  OthersWrote(status);
  if (!status.ok()) return status;
  if (status = LoadUserVersion(MemoryUserVersion()); !status.ok()) return status;
  return LoadValues(db_.get(), Memory());
}

sqlite::Status SqlitePreferences::LoadValues(sqlite3* db, Values& values) {
  // Keys of another kind (a table of an older shape may hold integer keys) read as their text.
  constexpr std::string_view kInOrder = "SELECT CAST(key AS TEXT), value FROM preferences ORDER BY rowid";
  constexpr std::string_view kAnyOrder = "SELECT CAST(key AS TEXT), value FROM preferences";
  sqlite::Statement rows;
  if (!sqlite::Prepare(db, kInOrder, rows).ok()) {
    if (auto status = sqlite::Prepare(db, kAnyOrder, rows); !status.ok()) return status;
  }
  Values loaded;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(rows.get(), 0) == SQLITE_NULL) continue;
    loaded.insert_or_assign(sqlite::ColumnText(rows.get(), 0), Column(rows.get(), 1));
  }
  if (code != SQLITE_DONE) return sqlite::Failure(db, code);
  values = std::move(loaded);
  return {};
}

bool SqlitePreferences::OthersWrote(sqlite::Status& status) {
  sqlite3_stmt* statement = dataVersion_.get();
  const int code = sqlite3_step(statement);
  long long version = lastDataVersion_;
  if (code == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
  else status = sqlite::Failure(db_.get(), code);
  sqlite3_reset(statement);
  const bool changed = version != lastDataVersion_;
  lastDataVersion_ = version;
  return changed;
}

bool SqlitePreferences::Persist(const PreferenceChanges& changes) {
  pending_.Append(changes);
  sqlite::Status status = WritePending();
  // On a full disk the journal itself may hold the room: folded back into the file, it frees it.
  if ((status.code & 0xff) == SQLITE_FULL && FoldJournal()) status = WritePending();
  if (status.ok()) return true;
  Report("save to", status);
  memoryAhead_ = true;
  return false;
}

bool SqlitePreferences::FoldJournal() {
  std::string busy;
  return sqlite::RunOnce(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", &busy).ok() && busy == "0";
}

sqlite::Status SqlitePreferences::WritePending() {
  sqlite3* db = db_.get();
  if (auto status = StepToEnd(db, begin_.get()); !status.ok()) return status;
  sqlite::Status status;
  // Another program may have changed the file since this one last wrote, and after a failed write
  // memory holds changes the file lacks: either way the file's contents are read again first.
  const bool othersWrote = OthersWrote(status);
  const bool reload = status.ok() && (othersWrote || memoryAhead_);
  Values values;
  Tables tables;
  int userVersion = 0;
  if (status.ok() && reload) status = LoadValues(db, values);
  if (status.ok() && reload) status = LoadTables(tables);
  if (status.ok() && reload) status = LoadUserVersion(userVersion);
  if (status.ok()) status = WriteSteps(reload ? values : Memory());
  if (status.ok()) status = StepToEnd(db, commit_.get());
  if (!status.ok()) {
    sqlite::RunOnce(db, "ROLLBACK");
    return status;
  }
  if (memoryAhead_) log_->Info("preferences: " + file_.string() + " takes changes again");
  if (reload) {
    Memory() = std::move(values);
    MemoryTables() = std::move(tables);
    MemoryUserVersion() = userVersion;
  }
  // Memory now matches the file before the transaction; the same steps bring it to the file after.
  ApplyTo(pending_, Memory(), MemoryTables(), MemoryUserVersion());
  pending_ = {};
  memoryAhead_ = false;
  reported_.clear();
  return {};
}

sqlite::Status SqlitePreferences::WriteSteps(const Values& before) {
  using Kind = PreferenceChanges::Step::Kind;
  // Keys this transaction has already written, so a later increment counts from them.
  Values written;
  for (const PreferenceChanges::Step& step : pending_.Steps()) {
    sqlite::Status status;
    switch (step.kind) {
      case Kind::Set:
      case Kind::Add: {
        // An increment counts from what the file holds now, inside this transaction.
        PreferenceValue value = step.value;
        if (step.kind == Kind::Add) {
          const bool seen = written.contains(step.name);
          value = Added(seen ? written : before, step.name, step.delta);
        }
        status = Upsert(step.name, value);
        written.insert_or_assign(step.name, std::move(value));
        break;
      }
      case Kind::Insert:
        if (InFile(step.name)) status = InsertRow(step.name, step.row);
        break;
      case Kind::KeepLast:
        if (InFile(step.name))
          // Everything up to the newest row beyond the count goes; rowid order finds it without a scan.
          status = sqlite::RunOnce(db_.get(), "DELETE FROM " + Quoted(step.name) + " WHERE rowid <= (SELECT rowid FROM " +
                                                  Quoted(step.name) + " ORDER BY rowid DESC LIMIT 1 OFFSET " +
                                                  std::to_string(std::max(step.delta, 0)) + ")");
        break;
      case Kind::UserVersion:
        status = sqlite::RunOnce(db_.get(), "PRAGMA user_version = " + std::to_string(step.delta));
        break;
    }
    if (!status.ok()) return status;
  }
  return {};
}

bool SqlitePreferences::InFile(const std::string& table) {
  if (fileTables_.contains(table)) return true;
  // A table kept only in memory (it could not be made in the file) takes its rows there.
  if (!MemoryTables().contains(table))
    log_->Error("preferences: no table \"" + table + "\" was declared; its rows stay in memory");
  return false;
}

sqlite::Status SqlitePreferences::LoadUserVersion(int& version) const {
  std::string text;
  if (auto status = sqlite::RunOnce(db_.get(), "PRAGMA user_version", &text); !status.ok()) return status;
  version = std::atoi(text.c_str());
  return {};
}

sqlite::Status SqlitePreferences::Upsert(const std::string& key, const PreferenceValue& value) {
  sqlite3_stmt* statement = upsert_.get();
  int code = sqlite::BindText(statement, 1, key);
  if (code == SQLITE_OK) code = Bind(statement, 2, value);
  if (code != SQLITE_OK) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return sqlite::Failure(db_.get(), code);
  }
  return StepToEnd(db_.get(), statement);
}

sqlite::Status SqlitePreferences::InsertRow(const std::string& table, const PreferenceRow& row) {
  const Table& shape = MemoryTables()[table];
  sqlite::Statement& statement = inserts_[table];
  if (!statement) {
    std::string sql = "INSERT INTO " + Quoted(table) + "(";
    std::string places;
    for (std::size_t i = 0; i < shape.columns.size(); ++i) {
      sql += (i ? ", " : "") + Quoted(shape.columns[i]);
      places += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    sql += ") VALUES(" + places + ")";
    if (auto status = sqlite::Prepare(db_.get(), sql, statement); !status.ok()) return status;
  }
  const std::size_t count = std::min(row.size(), shape.columns.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (const int code = Bind(statement.get(), static_cast<int>(i + 1), row[i]); code != SQLITE_OK) {
      sqlite3_reset(statement.get());
      sqlite3_clear_bindings(statement.get());
      return sqlite::Failure(db_.get(), code);
    }
  }
  return StepToEnd(db_.get(), statement.get());
}

sqlite::Status SqlitePreferences::LoadTables(Tables& tables) const {
  for (const auto& [name, table] : MemoryTables()) {
    Table& loaded = tables[name];
    loaded.columns = table.columns;
    if (!fileTables_.contains(name)) {
      loaded.rows = table.rows;
      continue;
    }
    if (auto status = LoadRows(name, loaded); !status.ok()) return status;
  }
  return {};
}

sqlite::Status SqlitePreferences::LoadRows(const std::string& table, Table& into) const {
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < into.columns.size(); ++i) sql += (i ? ", " : "") + Quoted(into.columns[i]);
  sql += " FROM " + Quoted(table) + " ORDER BY rowid";
  sqlite::Statement statement;
  if (auto status = sqlite::Prepare(db_.get(), sql, statement); !status.ok()) return status;
  std::vector<PreferenceRow> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    PreferenceRow& row = rows.emplace_back();
    for (std::size_t i = 0; i < into.columns.size(); ++i) row.push_back(Column(statement.get(), static_cast<int>(i)));
  }
  if (code != SQLITE_DONE) return sqlite::Failure(db_.get(), code);
  into.rows = std::move(rows);
  return {};
}

bool SqlitePreferences::PersistTable(std::string_view name, const std::vector<std::string>& columns) {
  // The table may gain columns here: its rows are then added with a statement naming them all.
  if (const auto kept = inserts_.find(name); kept != inserts_.end()) inserts_.erase(kept);
  Table& table = MemoryTables()[std::string(name)];
  for (const std::string& column : columns) {
    if (std::find(table.columns.begin(), table.columns.end(), column) == table.columns.end())
      table.columns.push_back(column);
  }
  sqlite3* db = db_.get();
  // The table as it is in the file: the columns it has.
  std::vector<std::string> present;
  sqlite::Statement info;
  sqlite::Status status = sqlite::Prepare(db, "SELECT name FROM pragma_table_info(?1)", info);
  if (status.ok() && sqlite::BindText(info.get(), 1, name) != SQLITE_OK) status = sqlite::Failure(db, SQLITE_ERROR);
  while (status.ok() && sqlite3_step(info.get()) == SQLITE_ROW) present.push_back(sqlite::ColumnText(info.get(), 0));
  if (status.ok() && present.empty()) {
    // Another program may make the same table at the same moment; either one makes it.
    std::string sql = "CREATE TABLE IF NOT EXISTS " + Quoted(name) + "(";
    for (std::size_t i = 0; i < table.columns.size(); ++i) sql += (i ? ", " : "") + Quoted(table.columns[i]);
    status = sqlite::RunOnce(db, sql + ")");
  } else {
    for (const std::string& column : table.columns) {
      if (!status.ok()) break;
      if (std::find(present.begin(), present.end(), column) != present.end()) continue;
      status = sqlite::RunOnce(db, "ALTER TABLE " + Quoted(name) + " ADD COLUMN " + Quoted(column));
    }
  }
  if (status.ok()) status = LoadRows(std::string(name), table);
  // Whoever made the rows may have versioned them since this store opened.
  if (status.ok()) status = LoadUserVersion(MemoryUserVersion());
  if (!status.ok()) {
    Report("make the table \"" + std::string(name) + "\" in", status);
    return false;
  }
  fileTables_.insert(std::string(name));
  return true;
}

void SqlitePreferences::Report(std::string_view action, const sqlite::Status& status) {
  if (!reported_.insert({std::string(action), status.code}).second) return;
  log_->Error("preferences: could not " + std::string(action) + " " + file_.string() + ": " + status.reason +
              " (code " + std::to_string(status.code) +
              "); the game goes on with its changes in memory and tries again with the next one");
}

}  // namespace engine
