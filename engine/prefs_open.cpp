// Opening the preference file: which failures say the contents are bad (the file is set aside and
// a fresh one started), which stores are of an older shape (backed up, then migrated), and which
// failures say nothing about the file (it is left alone and the run goes on in memory).

#include <cctype>
#include <cstdio>
#include <ctime>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/prefs_reopen.h"
#include "engine/prefs_sqlite.h"
#include "engine/sqlite_util.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps each value's own kind (INTEGER or TEXT).
constexpr std::string_view kCreate = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

enum class Shape { kOurs, kEmpty, kOlder, kForeign };

// What the `preferences` table of an opened database looks like. An older shape still has a key
// and a value column (another declared type, more columns, no primary key) and can be migrated.
sqlite::Status ReadShapeNow(sqlite3* db, Shape& shape) {
  constexpr std::string_view kColumns = "SELECT name, type, pk FROM pragma_table_info('preferences')";
  sqlite::Statement columns;
  if (auto status = sqlite::Prepare(db, kColumns, columns); !status.ok()) return status;
  int count = 0;
  bool hasKey = false, hasValue = false, keyOurs = false, valueOurs = false;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    ++count;
    const std::string name = sqlite::ColumnText(columns.get(), 0);
    const std::string type = sqlite::ColumnText(columns.get(), 1);
    const int primaryKey = sqlite3_column_int(columns.get(), 2);
    if (sqlite3_stricmp(name.c_str(), "key") == 0) {
      hasKey = true;
      keyOurs = name == "key" && sqlite3_stricmp(type.c_str(), "TEXT") == 0 && primaryKey == 1;
    }
    if (sqlite3_stricmp(name.c_str(), "value") == 0) {
      hasValue = true;
      // Any declared type but none (or BLOB) would convert the values it stores.
      const bool keepsKinds = type.empty() || sqlite3_stricmp(type.c_str(), "BLOB") == 0;
      valueOurs = name == "value" && keepsKinds && primaryKey == 0;
    }
  }
  if (code != SQLITE_DONE) return sqlite::Failure(db, code);
  if (count == 0) {
    std::string objects;
    if (auto status = sqlite::RunOnce(db, "SELECT count(*) FROM sqlite_schema", &objects); !status.ok())
      return status;
    shape = objects == "0" ? Shape::kEmpty : Shape::kForeign;
  } else if (!hasKey || !hasValue) {
    shape = Shape::kForeign;
  } else {
    shape = count == 2 && keyOurs && valueOurs ? Shape::kOurs : Shape::kOlder;
  }
  return {};
}

// Its queries read one snapshot: another program may be making the table meanwhile, and a table
// list read before it appeared beside a count of objects read after would look like a foreign file.
sqlite::Status ReadShape(sqlite3* db, Shape& shape) {
  if (auto status = sqlite::RunOnce(db, "BEGIN"); !status.ok()) return status;
  const sqlite::Status read = ReadShapeNow(db, shape);
  sqlite::RunOnce(db, read.ok() ? "COMMIT" : "ROLLBACK");
  return read;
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

// A name beside `file` that nothing uses yet: "<file><tag>-<stamp>[-n]", journals included.
fs::path FreeName(const fs::path& file, std::string_view tag) {
  const std::string base = std::string(tag) + LocalStamp();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const fs::path name = WithSuffix(file, attempt == 1 ? base : base + "-" + std::to_string(attempt));
    if (!Present(name) && !Present(WithSuffix(name, "-wal")) && !Present(WithSuffix(name, "-shm"))) return name;
  }
  return {};
}

// Moves `file` and its journal files to a fresh "<file>.corrupt-<stamp>[-n]" name. Returns the new
// name, or empty with `error` set.
fs::path SetAside(const fs::path& file, std::string& error) {
  const fs::path aside = FreeName(file, ".corrupt-");
  if (aside.empty()) {
    error = "every name for the old copy is taken";
    return {};
  }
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

// A store of an older shape: a consistent copy of it goes aside as a backup, then its rows move
// into the expected table in one transaction (a later row of a key wins over an earlier one).
sqlite::Status Migrate(sqlite3* db, const fs::path& file, fs::path& backup) {
  backup = FreeName(file, ".backup-");
  if (backup.empty()) return {SQLITE_CANTOPEN, "every name for the backup is taken"};
  sqlite::Statement copy;
  if (auto status = sqlite::Prepare(db, "VACUUM INTO ?1", copy); !status.ok()) return status;
  const std::string backupName = backup.string();
  sqlite::BindText(copy.get(), 1, backupName);
  if (const int code = sqlite3_step(copy.get()); code != SQLITE_DONE) {
    std::error_code ignored;
    fs::remove(backup, ignored);  // a partial copy is no backup
    return sqlite::Failure(db, code);
  }
  constexpr std::string_view kInOrder = " ORDER BY rowid";
  const std::string move = std::string(
                               "DROP TABLE IF EXISTS preferences_migrated;"
                               "CREATE TABLE preferences_migrated(key TEXT PRIMARY KEY, value);"
                               "INSERT INTO preferences_migrated(key, value) "
                               "SELECT CAST(key AS TEXT), value FROM preferences WHERE key IS NOT NULL") +
                           std::string(kInOrder) +
                           " ON CONFLICT(key) DO UPDATE SET value = excluded.value;"
                           "DROP TABLE preferences;"
                           "ALTER TABLE preferences_migrated RENAME TO preferences;";
  if (auto status = sqlite::RunOnce(db, "BEGIN IMMEDIATE"); !status.ok()) return status;
  int code = sqlite3_exec(db, move.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    // A table without row ids has no order to keep, and no key twice either.
    sqlite3_exec(db, "ROLLBACK; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::string anyOrder = move;
    anyOrder.erase(anyOrder.find(kInOrder), kInOrder.size());
    code = sqlite3_exec(db, anyOrder.c_str(), nullptr, nullptr, nullptr);
  }
  if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return {};
  const sqlite::Status failed = sqlite::Failure(db, code);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return failed;
}

// The check of a store's contents before it is used. A file holding the preferences table checks
// that table and its index: another tool's tables beside it (a history of a million rows) would
// make every start read the whole file, and a damaged row of theirs is the history's to skip.
std::string QuickCheck(sqlite3* db) {
  std::string found;
  const bool ours = sqlite::RunOnce(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'",
                                    &found).ok() && found == "1";
  return ours ? "PRAGMA quick_check(preferences)" : "PRAGMA quick_check";
}

// One attempt at opening the store file.
struct Attempt {
  std::unique_ptr<PreferenceStore> store;
  sqlite::Status problem;
  bool badContents = false;  // the file holds something that is not a readable store
  bool readOnly = false;
  fs::path backup;           // where an older shape was copied before its migration
};

// Contents that SQLite itself finds bad, as opposed to a disk, a lock or a limit failing.
bool SaysContentsAreBad(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Attempt TryOpen(const fs::path& file, Log& log) {
  Attempt attempt;
  // True when `status` failed; the problem then says what was being done.
  const auto failed = [&attempt](std::string_view doing, sqlite::Status status) {
    if (status.ok()) return false;
    attempt.problem = {status.code, std::string(doing) + status.reason};
    attempt.badContents = SaysContentsAreBad(status.code);
    return true;
  };
  sqlite::Database db;
  if (failed("opening it: ", sqlite::Open(file, db))) return attempt;
  // Until the file has passed its checks, closing must leave it and its journal exactly as found:
  // a last connection normally checkpoints the journal into the file and deletes it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string verdict;
  if (failed("reading it: ", sqlite::RunOnce(db.get(), QuickCheck(db.get()), &verdict))) return attempt;
  if (verdict != "ok" && failed("integrity check: ", {SQLITE_CORRUPT, verdict})) return attempt;
  Shape shape = Shape::kEmpty;
  if (failed("reading it: ", ReadShape(db.get(), shape))) return attempt;
  if (shape == Shape::kForeign) {
    failed("", {SQLITE_CORRUPT, "it is a database without a usable preferences table"});
    return attempt;
  }
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    attempt.readOnly = true;
    PreferenceStore::Values values;
    SqlitePreferences::LoadValues(db.get(), values);
    attempt.store = std::make_unique<MemoryPreferences>(std::move(values));
    return attempt;
  }
  if (shape == Shape::kOlder && failed("migrating its older shape: ", Migrate(db.get(), file, attempt.backup)))
    return attempt;
  std::string mode;
  if (failed("setting it up: ", sqlite::RunOnce(db.get(), "PRAGMA journal_mode=WAL", &mode)) ||
      failed("setting it up: ", sqlite::RunOnce(db.get(), "PRAGMA synchronous=FULL")) ||
      failed("setting it up: ", sqlite::RunOnce(db.get(), kCreate)))
    return attempt;
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // Some file systems cannot share the WAL index; the rollback journal is just as durable.
  if (sqlite3_stricmp(mode.c_str(), "wal") != 0)
    log.Error("preferences: " + file.string() + " cannot use a write-ahead log; using journal mode " + mode);
  auto store = std::make_unique<SqlitePreferences>(file, std::move(db), log);
  if (failed("loading it: ", store->Start())) return attempt;
  attempt.store = std::move(store);
  return attempt;
}

// Another program opening the same folder at the same moment (a second simulator, say) can hold
// the file while it sets it up, and some of those steps give up at once rather than wait. That is
// no fault of the file: try again for a while before running on a copy in memory, whose progress
// would never reach the file. A write that failed while setting the file up (a disk briefly full,
// an I/O error) says nothing about the next one either: it is tried again a few times.
Attempt TryOpenWaitingForOthers(const fs::path& file, Log& log) {
  constexpr auto kPatience = std::chrono::seconds(10);
  constexpr auto kPause = std::chrono::milliseconds(50);
  constexpr int kWriteAttempts = 4;
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  int writeFailures = 0;
  for (;;) {
    Attempt attempt = TryOpen(file, log);
    const int primary = attempt.problem.code & 0xff;
    const bool heldByAnother = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    const bool writeFailed = primary == SQLITE_IOERR || primary == SQLITE_FULL;
    if (attempt.store || std::chrono::steady_clock::now() >= giveUp) return attempt;
    if (writeFailed && ++writeFailures < kWriteAttempts) continue;
    if (!heldByAnother) return attempt;
    std::this_thread::sleep_for(kPause);
  }
}

// "file:" URI of a path, for the read-only fallback below.
std::string FileUri(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : fs::absolute(file).string()) {
    const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri;
}

// Whatever can still be read from a store that cannot be opened for writing: first through the
// ordinary read-only way, then reading the main file alone (no journal, no locks). Empty when
// neither works. The file is never changed.
PreferenceStore::Values ReadWhatCan(const fs::path& file) {
  for (const bool fileAlone : {false, true}) {
    sqlite3* raw = nullptr;
    const std::string name = fileAlone ? FileUri(file) + "?immutable=1" : file.string();
    const int flags = SQLITE_OPEN_READONLY | (fileAlone ? SQLITE_OPEN_URI : 0);
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    sqlite::Database db(raw);
    if (code != SQLITE_OK) continue;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    PreferenceStore::Values values;
    if (SqlitePreferences::LoadValues(raw, values).ok()) return values;
  }
  return {};
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenForWriting(const fs::path& file, Log& log, bool& badContents) {
  Attempt attempt = TryOpen(file, log);
  badContents = attempt.badContents;
  if (!attempt.store || attempt.readOnly) return nullptr;
  return std::move(attempt.store);
}

std::unique_ptr<PreferenceStore> OpenPreferences(const fs::path& file, Log& log) {
  const std::string where = file.string();
  std::error_code folderError;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
  if (folderError) {
    log.Error("preferences: cannot create the folder for " + where + ": " + folderError.message() +
              "; preferences are kept in memory for this run");
    return std::make_unique<MemoryPreferences>();
  }

  const bool existed = Present(file);
  Attempt first = TryOpenWaitingForOthers(file, log);
  if (first.store && first.readOnly)
    log.Error("preferences: " + where + " is read-only; changes last only until the game closes");
  if (first.store && !first.backup.empty())
    log.Error("preferences: " + where + " had an older shape; its values were moved into the current one and a copy "
              "of the old file was kept at " + first.backup.string());
  if (first.store) return std::move(first.store);

  if (!existed || !first.badContents) {
    // Nothing says the file is bad: it stays as it is, and is tried again while the run plays.
    auto memory = std::make_unique<ReopeningPreferences>(file, log, existed ? ReadWhatCan(file) : PreferenceStore::Values{});
    log.Error("preferences: cannot open " + where + " (" + first.problem.reason +
              "); the game runs on a copy in memory of what could be read, leaves the file as it is and tries it "
              "again while it runs");
    return memory;
  }

  std::string moveError;
  const fs::path aside = SetAside(file, moveError);
  if (aside.empty()) {
    log.Error("preferences: " + where + " is unusable (" + first.problem.reason +
              ") and could not be moved aside: " + moveError + "; preferences are kept in memory for this run");
    return std::make_unique<MemoryPreferences>();
  }
  const std::string moved = "preferences: " + where + " was unusable (" + first.problem.reason +
                            "); the old file was moved to " + aside.string();
  Attempt fresh = TryOpenWaitingForOthers(file, log);
  if (!fresh.store) {
    log.Error(moved + ", but a fresh store could not be made (" + fresh.problem.reason +
              "); preferences are kept in memory for this run");
    return std::make_unique<MemoryPreferences>();
  }
  log.Error(moved + " and a fresh store was started");
  return std::move(fresh.store);
}

}  // namespace engine
