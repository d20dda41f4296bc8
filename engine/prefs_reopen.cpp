#include "engine/prefs_reopen.h"

#include "engine/log.h"

namespace engine {

namespace {
// How often the file is tried again while the run plays in memory.
constexpr auto kTryEvery = std::chrono::seconds(1);
}  // namespace

ReopeningPreferences::ReopeningPreferences(std::filesystem::path file, Log& log, Values values)
    : PreferenceStore(values),
      path_(std::move(file)),
      log_(&log),
      memory_(std::move(values)),
      nextTry_(std::chrono::steady_clock::now() + kTryEvery) {}

bool ReopeningPreferences::Reopen() {
  if (file_) return true;
  if (givenUp_ || std::chrono::steady_clock::now() < nextTry_) return false;
  nextTry_ = std::chrono::steady_clock::now() + kTryEvery;
  bool badContents = false;
  std::unique_ptr<PreferenceStore> opened = OpenForWriting(path_, *log_, badContents);
  if (!opened) {
    // A file that turned bad meanwhile is the next start's to set aside; this run stays in memory.
    givenUp_ = badContents;
    return false;
  }
  for (const auto& [table, columns] : tables_) opened->DeclareTable(table, columns);
  // Counts were added in memory to what could be read; added again to what the file holds, none
  // is lost even when the file could not be read at the start.
  reopenedDurable_ = opened->Commit(changed_);
  changed_ = {};
  file_ = std::move(opened);
  log_->Info("preferences: " + path_.string() + " could be opened again; the changes of this run are kept in it");
  return true;
}

void ReopeningPreferences::Mirror() {
  Memory() = ValuesOf(Active());
  MemoryUserVersion() = Active().UserVersion();
}

ReopeningPreferences::~ReopeningPreferences() {
  // One last try before the run's changes go: the disk may have room again by now.
  nextTry_ = {};
  Reopen();
}

bool ReopeningPreferences::Persist(const PreferenceChanges& changes) {
  bool durable = false;
  if (file_) {
    durable = file_->Commit(changes);
  } else {
    memory_.Commit(changes);
    changed_.Append(changes);
    durable = Reopen() && reopenedDurable_;
  }
  Mirror();
  return durable;
}

bool ReopeningPreferences::RetryPending() {
  if (!Reopen()) return false;
  const bool done = file_->RetryPending();
  Mirror();
  return done;
}

void ReopeningPreferences::PersistTable(std::string_view table, const std::vector<std::string>& columns) {
  tables_.emplace_back(std::string(table), columns);
  Active().DeclareTable(table, columns);
  Mirror();
}

bool ReopeningPreferences::Select(std::string_view sql, const std::vector<PreferenceValue>& parameters,
                                  std::vector<PreferenceRow>& rows) const {
  return file_ ? file_->Select(sql, parameters, rows) : memory_.Select(sql, parameters, rows);
}

}  // namespace engine
