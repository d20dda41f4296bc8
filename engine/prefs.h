#pragma once
// The persistent store of integers and strings. A missing key reads 0 or "".
//
// Reads come from a copy in memory, loaded once when the store opens; every change goes to the
// file at once, in a transaction of its own or together with others (PreferenceChanges). Counters
// change by increments that are applied inside the transaction to what the file holds at that
// moment, so two programs sharing one store lose nothing.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

// A stored value: an integer, a text, or something else another tool left there (a real, a blob,
// NULL), which reads as 0 and "".
struct OtherKind {
  bool operator==(const OtherKind&) const = default;
};
using PreferenceValue = std::variant<OtherKind, long long, std::string>;

// The value as a 32-bit integer: an integer that fits, or text holding one ("12", " -3 ").
// nullopt for anything else.
std::optional<int> ReadableInt(const PreferenceValue& value);

// Adds without wrapping: the sum stops at the largest or smallest int.
int SaturatingAdd(int a, int b);

// A row of a table kept beside the preferences (a history), one value per declared column.
using PreferenceRow = std::vector<PreferenceValue>;

// Several changes that reach the file together or not at all, applied in the order given.
class PreferenceChanges {
 public:
  PreferenceChanges& SetInt(std::string_view key, int value);
  PreferenceChanges& SetString(std::string_view key, std::string_view value);
  // Adds `delta` to the integer the store holds under `key` when the change is applied (0 when the
  // key is missing or unreadable), stopping at the int limits.
  PreferenceChanges& Add(std::string_view key, int delta);
  // Appends a row to a table made with PreferenceStore::DeclareTable.
  PreferenceChanges& Insert(std::string_view table, PreferenceRow row);
  // Drops all but the newest `count` rows of a declared table.
  PreferenceChanges& KeepLast(std::string_view table, int count);
  // The store's schema version (the file's user version), for tables beside the preferences.
  PreferenceChanges& SetUserVersion(int version);
  // Everything of `other`, after what this holds.
  PreferenceChanges& Append(const PreferenceChanges& other);
  bool Empty() const { return steps_.empty(); }

  struct Step {
    enum class Kind { Set, Add, Insert, KeepLast, UserVersion };
    Kind kind = Kind::Set;
    std::string name;  // the key, or the table of an Insert
    PreferenceValue value;
    int delta = 0;  // an Add's increment, a KeepLast's count, a UserVersion's version
    PreferenceRow row;
  };
  const std::vector<Step>& Steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

class PreferenceStore {
 public:
  using Values = std::map<std::string, PreferenceValue, std::less<>>;

  virtual ~PreferenceStore() = default;

  // 0 when the key is missing or does not hold a readable integer (see ReadableInt).
  int GetInt(std::string_view key) const { return TryGetInt(key).value_or(0); }
  // nullopt when the key is missing or its value cannot be read as an integer.
  std::optional<int> TryGetInt(std::string_view key) const;
  // "" when the key is missing or does not hold text.
  std::string GetString(std::string_view key) const;
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

  // Each of these is its own transaction, durable when it returns.
  void SetInt(std::string_view key, int value) { Commit(PreferenceChanges().SetInt(key, value)); }
  void SetString(std::string_view key, std::string_view value) { Commit(PreferenceChanges().SetString(key, value)); }
  // Adds to the counter as the file holds it now; returns the new value.
  int Add(std::string_view key, int delta);

  // Applies every change in one transaction: true when it is durable on return. When the file
  // cannot take it (a full disk), the game goes on with the changes in memory, the file stays as
  // it was at the last good write, and the changes are tried again with the next commit.
  bool Commit(const PreferenceChanges& changes);

  // Makes a table of rows beside the preferences (columns take any kind of value) when it is not
  // there yet, and loads its rows; a table of another shape gets the columns it lacks.
  void DeclareTable(std::string_view table, const std::vector<std::string>& columns);
  // The rows of a declared table, oldest first; empty for a table never declared.
  const std::vector<PreferenceRow>& Rows(std::string_view table) const;
  // The schema version as last committed or read from the file (0 for a new store).
  int UserVersion() const { return userVersion_; }

 protected:
  PreferenceStore() = default;
  explicit PreferenceStore(Values values) : values_(std::move(values)) {}

  struct Table {
    std::vector<std::string> columns;
    std::vector<PreferenceRow> rows;
  };
  using Tables = std::map<std::string, Table, std::less<>>;

  // What a backend does with a commit: true when the changes are durable. On true the backend has
  // brought `Memory()` and `MemoryTables()` up to date itself; on false the store applies the
  // changes to memory.
  virtual bool Persist(const PreferenceChanges& changes) = 0;
  // Creates the table in the file; false when it could not (the table then lives in memory).
  virtual bool PersistTable(std::string_view table, const std::vector<std::string>& columns) = 0;

  Values& Memory() { return values_; }
  Tables& MemoryTables() { return tables_; }
  const Tables& MemoryTables() const { return tables_; }
  // The value an Add of `delta` to `key` leaves in `values`.
  static PreferenceValue Added(const Values& values, std::string_view key, int delta);
  // Applies `changes` to `values` and `tables` as a commit would.
  static void ApplyTo(const PreferenceChanges& changes, Values& values, Tables& tables, int& userVersion);
  int& MemoryUserVersion() { return userVersion_; }

 private:
  Values values_;
  Tables tables_;
  int userVersion_ = 0;
};

// The in-memory twin: for unit tests, for the simulator without a data folder, and for a run
// whose store file cannot be used (then filled with what could be read from it).
class MemoryPreferences : public PreferenceStore {
 public:
  MemoryPreferences() = default;
  // A store holding these values from the start.
  explicit MemoryPreferences(Values values) : PreferenceStore(std::move(values)) {}

 protected:
  bool Persist(const PreferenceChanges&) override { return false; }
  bool PersistTable(std::string_view, const std::vector<std::string>&) override { return false; }
};

// Opens (or creates) the SQLite store at `file`. A store whose contents are bad (not a database,
// malformed, failing its check) is renamed aside, a fresh store is made and `log` says so. A
// readable store of an older shape is copied aside as a backup and migrated. Any other failure to
// open leaves the file untouched: the run goes on in memory with what could be read, says so once,
// and the next start tries the file again. Never returns null.
std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& file, Log& log);

}  // namespace engine
