#pragma once
// The persistent store of integers and strings. A missing key reads 0 or "".
//
// Reads come from a copy in memory, loaded once when the store opens; every change goes to the
// file at once, in a transaction of its own or together with others (PreferenceChanges). Counters
// change by increments that are applied inside the transaction to what the file holds at that
// moment, so two programs sharing one store lose nothing.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

// A stored value: an integer, a text, a real another tool may have written (12.0), or something
// else (a blob, NULL), which reads as 0 and "".
struct OtherKind {
  bool operator==(const OtherKind&) const = default;
};
using PreferenceValue = std::variant<OtherKind, long long, std::string, double>;

// The value as a 32-bit integer: an integer that fits, a real holding one (12.0), or text holding
// one ("12", " -3 "). nullopt for anything else.
std::optional<int> ReadableInt(const PreferenceValue& value);
// The value as a count of things (wins, pişti): what ReadableInt reads, a whole number beyond the
// int range stopping at the largest int, and anything below 0 counting as 0. nullopt for a value
// that holds no number at all.
std::optional<int> ReadableCount(const PreferenceValue& value);

// Adds without wrapping: the sum stops at the largest or smallest int.
int SaturatingAdd(int a, int b);

// A row of a table kept beside the preferences (a history), one value per declared column.
using PreferenceRow = std::vector<PreferenceValue>;

// Several changes that reach the file together or not at all, applied in the order given.
class PreferenceChanges {
 public:
  PreferenceChanges& SetInt(std::string_view key, int value);
  PreferenceChanges& SetString(std::string_view key, std::string_view value);
  // Adds `delta` to the count the store holds under `key` when the change is applied (see
  // ReadableCount: 0 when the key is missing, unreadable or below 0), stopping at the int limits.
  PreferenceChanges& Add(std::string_view key, int delta);
  // Raises the count under `key` to `value` when the store holds less (see ReadableCount).
  PreferenceChanges& AtLeast(std::string_view key, int value);
  // Appends a row to a table made with PreferenceStore::DeclareTable.
  PreferenceChanges& Insert(std::string_view table, PreferenceRow row);
  // Drops all but the newest `count` rows of a declared table.
  PreferenceChanges& KeepLast(std::string_view table, int count);
  // The store's schema version (the file's user version), for tables beside the preferences.
  PreferenceChanges& SetUserVersion(int version);
  // Everything of `other`, after what this holds.
  PreferenceChanges& Append(const PreferenceChanges& other);
  // Leaves out the step at `index` (in Steps()).
  void Remove(std::size_t index) { steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index)); }
  bool Empty() const { return steps_.empty(); }

  struct Step {
    enum class Kind { Set, Add, AtLeast, Insert, KeepLast, UserVersion };
    Kind kind = Kind::Set;
    std::string name;  // the key, or the table of an Insert
    PreferenceValue value;
    int delta = 0;  // an Add's increment, an AtLeast's least value, a KeepLast's count, a UserVersion's version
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
  // The count under `key` (see ReadableCount); 0 when missing or unreadable.
  int GetCount(std::string_view key) const;
  // "" when the key is missing or does not hold text.
  std::string GetString(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // A value that holds for this run only: reads of `key` give it, whatever the file holds or the
  // game writes there; the file is never changed by it (a simulator's own difficulty, say).
  void HoldForRun(std::string_view key, PreferenceValue value) { heldForRun_.insert_or_assign(std::string(key), std::move(value)); }

  // Each of these is its own transaction, durable when it returns.
  void SetInt(std::string_view key, int value) { Commit(PreferenceChanges().SetInt(key, value)); }
  void SetString(std::string_view key, std::string_view value) { Commit(PreferenceChanges().SetString(key, value)); }
  // Adds to the counter as the file holds it now; returns the new value.
  int Add(std::string_view key, int delta);

  // Applies every change in one transaction: true when it is durable on return. When the file
  // cannot take it (a full disk, a lock held too long), the game goes on with the changes in
  // memory, the file stays as it was at the last good write, and the changes are tried again with
  // the next commit, by RetryPending and when the store closes. A row that a table refuses (a
  // constraint, a trigger) is left out, said once, and the rest of the commit goes through.
  bool Commit(const PreferenceChanges& changes);
  // Tries again to write changes the file could not take; cheap when there are none, and tried at
  // most about once a second. Returns true when nothing is left waiting.
  virtual bool RetryPending() { return true; }

  // Makes a table of rows beside the preferences (columns take any kind of value) when it is not
  // there yet; a table there already gets the columns it lacks. Where the file cannot make it now,
  // it is made with the first commit that adds a row to it.
  void DeclareTable(std::string_view table, const std::vector<std::string>& columns);
  // Runs a read-only query (SELECT, PRAGMA) on the tables beside the preferences, its parameters
  // bound in order (?1, ?2, ...). False, with `rows` empty, when it cannot run (no such table, a
  // bad file); rows added by a commit that is still waiting for the file are not among the results.
  virtual bool Select(std::string_view sql, const std::vector<PreferenceValue>& parameters,
                      std::vector<PreferenceRow>& rows) const = 0;
  // The schema version as last committed or read from the file (0 for a new store).
  int UserVersion() const { return userVersion_; }
  // Called after every commit that reached the file: a page copies the file to the browser's own
  // storage then.
  void OnDurableCommit(std::function<void()> hook) { durableCommit_ = std::move(hook); }

 protected:
  PreferenceStore() = default;
  explicit PreferenceStore(Values values) : values_(std::move(values)) {}

  // What a backend does with a commit: writes it and brings `Memory()` up to date, whether or not
  // the file took it. True when the changes are durable.
  virtual bool Persist(const PreferenceChanges& changes) = 0;
  // Makes or extends the table wherever the backend keeps tables.
  virtual void PersistTable(std::string_view table, const std::vector<std::string>& columns) = 0;

  Values& Memory() { return values_; }
  static const Values& ValuesOf(const PreferenceStore& store) { return store.values_; }
  // The value a counting step (Add, AtLeast) leaves in `values`.
  static PreferenceValue Counted(const Values& values, const PreferenceChanges::Step& step);
  // Applies the value steps of `changes` (sets, counts, the user version) to `values`.
  static void ApplyValues(const PreferenceChanges& changes, Values& values, int& userVersion);
  int& MemoryUserVersion() { return userVersion_; }

 private:
  // The value reads give for `key`; nullptr when there is none.
  const PreferenceValue* Find(std::string_view key) const;

  Values values_;
  Values heldForRun_;
  int userVersion_ = 0;
  std::function<void()> durableCommit_;
};

// The in-memory twin: for unit tests, for the simulator without a data folder, and for a run
// whose store file cannot be used (then filled with what could be read from it).
// Its tables live in an SQLite database in memory, made with the first table.
class MemoryPreferences : public PreferenceStore {
 public:
  MemoryPreferences();
  // A store holding these values from the start.
  explicit MemoryPreferences(Values values);
  MemoryPreferences(MemoryPreferences&&) noexcept;
  MemoryPreferences& operator=(MemoryPreferences&&) noexcept;
  ~MemoryPreferences() override;

  bool Select(std::string_view sql, const std::vector<PreferenceValue>& parameters,
              std::vector<PreferenceRow>& rows) const override;

 protected:
  bool Persist(const PreferenceChanges& changes) override;
  void PersistTable(std::string_view table, const std::vector<std::string>& columns) override;

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
};

// Opens (or creates) the SQLite store at `file`. A store whose contents are bad (not a database,
// malformed, failing its check) is renamed aside, a fresh store is made and `log` says so. A
// readable store of an older shape is copied aside as a backup and migrated. Any other failure to
// open leaves the file untouched: the run goes on in memory with what could be read, says so once,
// and the next start tries the file again. Never returns null.
std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& file, Log& log);

}  // namespace engine
