#pragma once
// A run whose store file could not be opened for a reason that says nothing about its contents (a
// disk full or failing at that moment): it plays on a copy in memory and tries the file again now
// and then. Once the file opens, everything the run changed so far goes into it, and from then on
// the run writes there as any other.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs.h"

namespace engine {

// One attempt at opening the store file for writing, without waiting for other programs; null
// when it does not open, `badContents` then saying whether the file's contents are at fault.
std::unique_ptr<PreferenceStore> OpenForWriting(const std::filesystem::path& file, Log& log, bool& badContents);

class ReopeningPreferences : public PreferenceStore {
 public:
  // `values`: what could be read from the file.
  ReopeningPreferences(std::filesystem::path file, Log& log, Values values);
  ~ReopeningPreferences() override;

  bool RetryPending() override;
  bool Select(std::string_view sql, const std::vector<PreferenceValue>& parameters,
              std::vector<PreferenceRow>& rows) const override;

 protected:
  bool Persist(const PreferenceChanges& changes) override;
  void PersistTable(std::string_view table, const std::vector<std::string>& columns) override;

 private:
  // Tries the file when it is time to; true once the run writes to it.
  bool Reopen();
  PreferenceStore& Active() { return file_ ? *file_ : memory_; }
  // Reads come from the store in use.
  void Mirror();

  std::filesystem::path path_;
  Log* log_;
  MemoryPreferences memory_;
  std::unique_ptr<PreferenceStore> file_;
  PreferenceChanges changed_;  // everything committed while in memory, for the file
  std::vector<std::pair<std::string, std::vector<std::string>>> tables_;
  std::chrono::steady_clock::time_point nextTry_;
  bool givenUp_ = false;
  bool reopenedDurable_ = false;
};

}  // namespace engine
