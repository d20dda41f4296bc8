// The SQLite preference store: one transaction per commit, counters added to what the file holds.

#include "engine/prefs_sqlite.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/log.h"
#include "engine/prefs_tables.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using prefs_tables::Column;
using prefs_tables::StepToEnd;

constexpr std::string_view kUpsert =
    "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Changes kept back by a lock or a failing disk are tried again about this often while the game
// runs, and for about this long when the store closes while another program holds the file.
constexpr auto kRetryEvery = std::chrono::seconds(1);
constexpr auto kPatienceAtClose = std::chrono::seconds(10);

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool HeldByAnother(const sqlite::Status& status) {
  const int primary = status.code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path file, sqlite::Database db, Log& log)
    : file_(std::move(file)), db_(std::move(db)), log_(&log) {}

SqlitePreferences::~SqlitePreferences() {
  if (pending_.Empty()) return;
  // The player may quit moments after a match was decided while another program held the file:
  // its result is tried again now, waiting a while for such a program, so the win is not lost.
  const auto giveUp = std::chrono::steady_clock::now() + kPatienceAtClose;
  sqlite::Status status = WritePending();
  while (!status.ok() && HeldByAnother(status) && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    status = WritePending();
  }
  if (!status.ok())
    log_->Error("preferences: " + std::to_string(pending_.Steps().size()) + " changes could not be saved to " +
                file_.string() + " before the game closed: " + status.reason);
}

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
  // Until the file takes them the changes live in memory, as they would have in the file.
  ApplyValues(changes, Memory(), MemoryUserVersion());
  memoryAhead_ = true;
  nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
  return false;
}

bool SqlitePreferences::RetryPending() {
  if (pending_.Empty()) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now < nextRetry_) return false;
  nextRetry_ = now + kRetryEvery;
  // Between frames the game does not wait for a lock another program holds; it tries again later.
  sqlite3_busy_timeout(db_.get(), 0);
  sqlite::Status status = WritePending();
  sqlite3_busy_timeout(db_.get(), sqlite::kBusyWaitMs);
  if ((status.code & 0xff) == SQLITE_FULL && FoldJournal()) status = WritePending();
  if (status.ok()) return true;
  Report("save to", status);
  return false;
}

bool SqlitePreferences::FoldJournal() {
  std::string busy;
  return sqlite::RunOnce(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", &busy).ok() && busy == "0";
}

sqlite::Status SqlitePreferences::WritePending() {
  for (;;) {
    if (pending_.Empty()) return {};
    std::size_t refused = kNone;
    const sqlite::Status status = WriteOnce(refused);
    if (status.ok() || refused == kNone) return status;
    // A table that turns a row down would turn it down every time: the row is left out, so it
    // neither holds back the counters committed with it nor comes back with every later commit.
    const std::string table = pending_.Steps()[refused].name;
    if (refusingTables_.insert(table).second)
      log_->Error("preferences: the table \"" + table + "\" in " + file_.string() + " refused a row (" +
                  status.reason + "); such rows are left out and everything else is kept");
    pending_.Remove(refused);
  }
}

sqlite::Status SqlitePreferences::WriteOnce(std::size_t& refused) {
  sqlite3* db = db_.get();
  if (auto status = StepToEnd(db, begin_.get()); !status.ok()) return status;
  sqlite::Status status;
  // Another program may have changed the file since this one last wrote, and after a failed write
  // memory holds changes the file lacks: either way the file's values are read again first.
  const bool othersWrote = OthersWrote(status);
  const bool reload = status.ok() && (othersWrote || memoryAhead_);
  Values values;
  int userVersion = 0;
  std::vector<std::string> made;
  if (status.ok() && reload) status = LoadValues(db, values);
  if (status.ok() && reload) status = LoadUserVersion(userVersion);
  if (status.ok()) status = WriteSteps(reload ? values : Memory(), refused, made);
  if (status.ok()) status = StepToEnd(db, commit_.get());
  if (!status.ok()) {
    if (sqlite3_get_autocommit(db) == 0) sqlite::RunOnce(db, "ROLLBACK");
    return status;
  }
  if (memoryAhead_) log_->Info("preferences: " + file_.string() + " takes changes again");
  if (reload) {
    Memory() = std::move(values);
    MemoryUserVersion() = userVersion;
  }
  // Memory now matches the file before the transaction; the same steps bring it to the file after.
  ApplyValues(pending_, Memory(), MemoryUserVersion());
  fileTables_.insert(made.begin(), made.end());
  pending_ = {};
  memoryAhead_ = false;
  reported_.clear();
  return {};
}

sqlite::Status SqlitePreferences::WriteSteps(const Values& before, std::size_t& refused,
                                             std::vector<std::string>& made) {
  using Kind = PreferenceChanges::Step::Kind;
  // Keys this transaction has already written, so a later increment counts from them.
  Values written;
  const auto& steps = pending_.Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const PreferenceChanges::Step& step = steps[i];
    sqlite::Status status;
    const bool tableStep = step.kind == Kind::Insert || step.kind == Kind::KeepLast;
    switch (step.kind) {
      case Kind::Set:
      case Kind::Add:
      case Kind::AtLeast: {
        // A count changes from what the file holds now, inside this transaction.
        PreferenceValue value = step.value;
        if (step.kind != Kind::Set) value = Counted(written.contains(step.name) ? written : before, step);
        status = Upsert(step.name, value);
        written.insert_or_assign(step.name, std::move(value));
        break;
      }
      case Kind::Insert:
      case Kind::KeepLast: {
        const auto declared = declared_.find(step.name);
        if (declared == declared_.end()) {
          if (refusingTables_.insert(step.name).second)
            log_->Error("preferences: no table \"" + step.name + "\" was declared; its rows are not kept");
          break;
        }
        // A table the file could not make when it was declared is made with its first row.
        const bool inFile =
            fileTables_.contains(step.name) || std::find(made.begin(), made.end(), step.name) != made.end();
        if (!inFile) {
          status = prefs_tables::MakeTable(db_.get(), step.name, declared->second);
          if (status.ok()) made.push_back(step.name);
          inserts_.erase(step.name);
        }
        if (status.ok() && step.kind == Kind::Insert)
          status = prefs_tables::InsertRow(db_.get(), inserts_[step.name], step.name, declared->second, step.row);
        else if (status.ok())
          status = prefs_tables::KeepLast(db_.get(), step.name, step.delta);
        break;
      }
      case Kind::UserVersion:
        status = sqlite::RunOnce(db_.get(), "PRAGMA user_version = " + std::to_string(step.delta));
        break;
    }
    if (!status.ok()) {
      if (tableStep && prefs_tables::IsRefusal(status.code)) refused = i;
      return status;
    }
  }
  return {};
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
  if (code == SQLITE_OK) code = prefs_tables::Bind(statement, 2, value);
  if (code != SQLITE_OK) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return sqlite::Failure(db_.get(), code);
  }
  return StepToEnd(db_.get(), statement);
}

void SqlitePreferences::PersistTable(std::string_view name, const std::vector<std::string>& columns) {
  std::vector<std::string>& known = declared_[std::string(name)];
  for (const std::string& column : columns) {
    if (std::find(known.begin(), known.end(), column) == known.end()) known.push_back(column);
  }
  // The table may gain columns here: its rows are then added with a statement naming them all.
  inserts_.erase(std::string(name));
  fileTables_.erase(std::string(name));
  sqlite::Status status = prefs_tables::MakeTable(db_.get(), name, known);
  // Whoever made the rows may have versioned them since this store opened.
  if (status.ok()) status = LoadUserVersion(MemoryUserVersion());
  if (status.ok()) {
    fileTables_.insert(std::string(name));
    return;
  }
  // Not made now (a full disk, a lock): it is made with the first row the game adds.
  Report("make the table \"" + std::string(name) + "\" in", status);
}

bool SqlitePreferences::Select(std::string_view sql, const std::vector<PreferenceValue>& parameters,
                               std::vector<PreferenceRow>& rows) const {
  return prefs_tables::Select(db_.get(), sql, parameters, rows).ok();
}

void SqlitePreferences::Report(std::string_view action, const sqlite::Status& status) {
  if (!reported_.insert({std::string(action), status.code}).second) return;
  log_->Error("preferences: could not " + std::string(action) + " " + file_.string() + ": " + status.reason +
              " (code " + std::to_string(status.code) +
              "); the game goes on with its changes in memory and tries them again");
}

}  // namespace engine
