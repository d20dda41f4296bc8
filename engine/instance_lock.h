#pragma once
// One game window per data folder: an exclusive lock on a file in the folder, held while the game
// runs. The system drops it when the process ends, a crash included, so it never goes stale.

#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
 public:
  enum class Outcome {
    kHeld,         // this process holds the lock
    kTaken,        // another process holds it: the game is already open on this folder
    kUnavailable,  // the lock file cannot be made (a read-only folder); nothing is locked
  };

  explicit InstanceLock(const std::filesystem::path& file);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  Outcome Result() const { return outcome_; }
  // Why the lock is unavailable.
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::kUnavailable;
  std::string problem_;
};

}  // namespace engine
