#pragma once
// The preference store on an SQLite file: reads from the copy in memory, every commit one
// transaction that is synced to disk before it returns.

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs.h"
#include "engine/sqlite_util.h"

namespace engine {

class SqlitePreferences : public PreferenceStore {
 public:
  SqlitePreferences(std::filesystem::path file, sqlite::Database db, Log& log);
  // Changes the file could not take yet are tried once more, with patience, before the store goes.
  ~SqlitePreferences() override;
  // Prepares the statements and loads the values; the store is usable once this is OK.
  sqlite::Status Start();

  // Reads every key and value of a `preferences` table with at least those two columns, oldest
  // row first (a later row of the same key wins); values keep their kind.
  static sqlite::Status LoadValues(sqlite3* db, Values& values);

  bool RetryPending() override;
  bool Select(std::string_view sql, const std::vector<PreferenceValue>& parameters,
              std::vector<PreferenceRow>& rows) const override;

 protected:
  bool Persist(const PreferenceChanges& changes) override;
  void PersistTable(std::string_view table, const std::vector<std::string>& columns) override;

 private:
  // Writes every change not yet in the file, in one transaction, leaving out rows a table refuses.
  // On success memory holds what the file holds.
  sqlite::Status WritePending();
  // One attempt at it; `refused` receives the index of a table step the file turned down.
  sqlite::Status WriteOnce(std::size_t& refused);
  // Checkpoints the write-ahead log into the file and empties it; true when it is empty.
  bool FoldJournal();
  // Writes the pending steps inside the open transaction; `before` holds the file's values.
  sqlite::Status WriteSteps(const Values& before, std::size_t& refused, std::vector<std::string>& made);
  sqlite::Status Upsert(const std::string& key, const PreferenceValue& value);
  sqlite::Status LoadUserVersion(int& version) const;
  // True when another connection committed since this one last looked.
  bool OthersWrote(sqlite::Status& status);
  // A failing disk tends to fail every write the same way: one line for each kind of failure.
  void Report(std::string_view action, const sqlite::Status& status);

  std::filesystem::path file_;
  sqlite::Database db_;
  Log* log_;
  sqlite::Statement upsert_;
  sqlite::Statement dataVersion_;
  // Every commit begins and ends a transaction and most add a row: prepared once, not per commit.
  sqlite::Statement begin_;
  sqlite::Statement commit_;
  std::map<std::string, sqlite::Statement, std::less<>> inserts_;  // by table, for its columns
  long long lastDataVersion_ = 0;
  // Changes kept in memory because the file could not take them; written with the next commit.
  PreferenceChanges pending_;
  bool memoryAhead_ = false;
  std::chrono::steady_clock::time_point nextRetry_{};
  // The declared tables and their columns, and those that are made in the file.
  std::map<std::string, std::vector<std::string>, std::less<>> declared_;
  std::set<std::string, std::less<>> fileTables_;
  std::set<std::pair<std::string, int>> reported_;
  std::set<std::string, std::less<>> refusingTables_;  // said once each
};

}  // namespace engine
