// The SQLite preference store, and how a damaged store file is set aside so the game can go on.

#include <ctime>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/sqlite_util.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSelect = "SELECT value FROM preferences WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// The value column has no declared type, so SQLite keeps each value's own kind (INTEGER or TEXT).
constexpr std::string_view kCreate = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

bool FitsInt(sqlite3_int64 value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Every read and write is one reused statement with bound parameters; in autocommit mode each
// write is its own transaction, synced to disk before the step returns.
class SqlitePreferences : public PreferenceStore {
 public:
  SqlitePreferences(fs::path file, sqlite::Database db, sqlite::Statement select, sqlite::Statement upsert,
                    Log& log)
      : file_(std::move(file)),
        db_(std::move(db)),
        select_(std::move(select)),
        upsert_(std::move(upsert)),
        log_(&log) {}

  int GetInt(std::string_view key) const override {
    int result = 0;
    Lookup(key, [&](sqlite3_stmt* row) {
      if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) return;
      const sqlite3_int64 value = sqlite3_column_int64(row, 0);
      if (FitsInt(value)) result = static_cast<int>(value);
    });
    return result;
  }

  std::string GetString(std::string_view key) const override {
    std::string result;
    Lookup(key, [&](sqlite3_stmt* row) {
      if (sqlite3_column_type(row, 0) == SQLITE_TEXT) result = sqlite::ColumnText(row, 0);
    });
    return result;
  }

  bool Has(std::string_view key) const override {
    return Lookup(key, [](sqlite3_stmt*) {});
  }

  void SetInt(std::string_view key, int value) override {
    Write(key, [value](sqlite3_stmt* statement) { return sqlite3_bind_int64(statement, 2, value); });
  }

  void SetString(std::string_view key, std::string_view value) override {
    Write(key, [value](sqlite3_stmt* statement) { return sqlite::BindText(statement, 2, value); });
  }

 private:
  // Runs the select for `key`; `read` sees the row when there is one. True when the key exists.
  template <typename Read>
  bool Lookup(std::string_view key, Read read) const {
    sqlite3_stmt* statement = select_.get();
    int code = sqlite::BindText(statement, 1, key);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    const bool found = code == SQLITE_ROW;
    if (found) read(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) Report("read", key, code);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return found;
  }

  template <typename BindValue>
  void Write(std::string_view key, BindValue bindValue) {
    sqlite3_stmt* statement = upsert_.get();
    int code = sqlite::BindText(statement, 1, key);
    if (code == SQLITE_OK) code = bindValue(statement);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code != SQLITE_DONE) Report("save", key, code);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }

  // A failing disk tends to fail every write the same way: one line for each kind of failure.
  void Report(std::string_view action, std::string_view key, int code) const {
    if (!reported_.insert({std::string(action), code}).second) return;
    log_->Error("preferences: could not " + std::string(action) + " \"" + std::string(key) + "\" in " +
                file_.string() + ": " + sqlite3_errmsg(db_.get()) + " (code " + std::to_string(code) +
                "); further failures of this kind are not logged");
  }

  fs::path file_;
  sqlite::Database db_;
  sqlite::Statement select_;
  sqlite::Statement upsert_;
  Log* log_;
  mutable std::set<std::pair<std::string, int>> reported_;
};

// Why an opened database cannot hold our preferences; OK when it can (an empty database can).
sqlite::Status CheckShape(sqlite3* db) {
  constexpr std::string_view kColumns = "SELECT name, type, pk FROM pragma_table_info('preferences')";
  sqlite::Statement columns;
  if (auto status = sqlite::Prepare(db, kColumns, columns); !status.ok()) return status;
  int count = 0;
  bool keyOk = false;
  bool valueOk = false;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    ++count;
    const std::string name = sqlite::ColumnText(columns.get(), 0);
    const std::string type = sqlite::ColumnText(columns.get(), 1);
    const int primaryKey = sqlite3_column_int(columns.get(), 2);
    if (name == "key") keyOk = sqlite3_stricmp(type.c_str(), "TEXT") == 0 && primaryKey == 1;
    // Any declared type but none (or BLOB) would convert the values it stores.
    const bool keepsKinds = type.empty() || sqlite3_stricmp(type.c_str(), "BLOB") == 0;
    if (name == "value") valueOk = keepsKinds && primaryKey == 0;
  }
  if (code != SQLITE_DONE) return sqlite::Failure(db, code);
  if (count == 0) {
    std::string objects;
    if (auto status = sqlite::RunOnce(db, "SELECT count(*) FROM sqlite_schema", &objects); !status.ok())
      return status;
    if (objects != "0") return {SQLITE_CORRUPT, "it is a database without a preferences table"};
    return {};
  }
  if (count != 2 || !keyOk || !valueOk)
    return {SQLITE_CORRUPT, "its preferences table has the wrong columns"};
  return {};
}

// A read-only store still gives this run its settings: they are copied into memory. A store that
// cannot even be read that far starts empty, but its file stays untouched.
std::unique_ptr<PreferenceStore> CopyIntoMemory(sqlite3* db) {
  auto memory = std::make_unique<MemoryPreferences>();
  sqlite::Statement rows;
  if (!sqlite::Prepare(db, "SELECT key, value FROM preferences", rows).ok()) return memory;
  while (sqlite3_step(rows.get()) == SQLITE_ROW) {
    const std::string key = sqlite::ColumnText(rows.get(), 0);
    const int kind = sqlite3_column_type(rows.get(), 1);
    if (kind == SQLITE_TEXT) memory->SetString(key, sqlite::ColumnText(rows.get(), 1));
    if (kind == SQLITE_INTEGER && FitsInt(sqlite3_column_int64(rows.get(), 1)))
      memory->SetInt(key, sqlite3_column_int(rows.get(), 1));
  }
  return memory;
}

// One attempt at opening the store file.
struct Attempt {
  std::unique_ptr<PreferenceStore> store;
  sqlite::Status problem;
  bool readOnly = false;
};

Attempt TryOpen(const fs::path& file, Log& log) {
  Attempt attempt;
  // True when `status` failed; the problem then says what was being done.
  const auto failed = [&attempt](std::string_view doing, sqlite::Status status) {
    if (status.ok()) return false;
    attempt.problem = {status.code, std::string(doing) + status.reason};
    return true;
  };
  sqlite::Database db;
  if (failed("opening it: ", sqlite::Open(file, db))) return attempt;
  // Until the file has passed its checks, closing must leave it and its journal exactly as found:
  // a last connection normally checkpoints the journal into the file and deletes it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string verdict;
  if (failed("reading it: ", sqlite::RunOnce(db.get(), "PRAGMA quick_check", &verdict))) return attempt;
  if (verdict != "ok" && failed("integrity check: ", {SQLITE_CORRUPT, verdict})) return attempt;
  if (failed("", CheckShape(db.get()))) return attempt;
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    attempt.readOnly = true;
    attempt.store = CopyIntoMemory(db.get());
    return attempt;
  }
  std::string mode;
  sqlite::Statement select;
  sqlite::Statement upsert;
  if (failed("setting it up: ", sqlite::RunOnce(db.get(), "PRAGMA journal_mode=WAL", &mode)) ||
      failed("setting it up: ", sqlite::RunOnce(db.get(), "PRAGMA synchronous=FULL")) ||
      failed("setting it up: ", sqlite::RunOnce(db.get(), kCreate)) ||
      failed("setting it up: ", sqlite::Prepare(db.get(), kSelect, select)) ||
      failed("setting it up: ", sqlite::Prepare(db.get(), kUpsert, upsert)))
    return attempt;
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // Some file systems cannot share the WAL index; the rollback journal is just as durable.
  if (sqlite3_stricmp(mode.c_str(), "wal") != 0)
    log.Error("preferences: " + file.string() + " cannot use a write-ahead log; using journal mode " + mode);
  attempt.store =
      std::make_unique<SqlitePreferences>(file, std::move(db), std::move(select), std::move(upsert), log);
  return attempt;
}

// Failures that say nothing about the file itself: it must stay where it is.
bool IsPassing(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
         primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_INTERRUPT;
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

bool Present(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

constexpr std::string_view kCompanions[] = {"-wal", "-shm"};

// Moves `file` and its journal files to a fresh "<file>.corrupt-<stamp>[-n]" name. Returns the new
// name, or empty with `error` set.
fs::path SetAside(const fs::path& file, std::string& error) {
  const std::string base = ".corrupt-" + LocalStamp();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const fs::path aside = WithSuffix(file, attempt == 1 ? base : base + "-" + std::to_string(attempt));
    if (Present(aside) || Present(WithSuffix(aside, "-wal")) || Present(WithSuffix(aside, "-shm"))) continue;
    std::error_code failed;
    fs::rename(file, aside, failed);
    for (std::string_view companion : kCompanions) {
      if (failed || !Present(WithSuffix(file, companion))) continue;
      fs::rename(WithSuffix(file, companion), WithSuffix(aside, companion), failed);
    }
    if (!failed) return aside;
    error = failed.message();
    return {};
  }
  error = "every name for the old copy is taken";
  return {};
}

std::unique_ptr<PreferenceStore> InMemory(Log& log, const std::string& line) {
  log.Error(line + "; preferences are kept in memory for this run");
  return std::make_unique<MemoryPreferences>();
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferences(const fs::path& file, Log& log) {
  const std::string where = file.string();
  std::error_code folderError;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
  if (folderError)
    return InMemory(log, "preferences: cannot create the folder for " + where + ": " + folderError.message());

  const bool existed = Present(file);
  Attempt first = TryOpen(file, log);
  if (first.store && first.readOnly)
    log.Error("preferences: " + where + " is read-only; changes last only until the game closes");
  if (first.store) return std::move(first.store);
  if (!existed || IsPassing(first.problem.code))
    return InMemory(log, "preferences: cannot open " + where + " (" + first.problem.reason + ")");

  std::string moveError;
  const fs::path aside = SetAside(file, moveError);
  if (aside.empty())
    return InMemory(log, "preferences: " + where + " is unusable (" + first.problem.reason +
                             ") and could not be moved aside: " + moveError);
  const std::string moved = "preferences: " + where + " was unusable (" + first.problem.reason +
                            "); the old file was moved to " + aside.string();
  Attempt fresh = TryOpen(file, log);
  if (!fresh.store)
    return InMemory(log, moved + ", but a fresh store could not be made (" + fresh.problem.reason + ")");
  log.Error(moved + " and a fresh store was started");
  return std::move(fresh.store);
}

}  // namespace engine
