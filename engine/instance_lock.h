#pragma once
// One game window per data folder: an exclusive lock on a file in the folder, held while the game
// runs. The system drops it when the process ends, a crash included, so it never goes stale.

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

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

// A game that holds the lock can be asked by a later start to show its window. The request goes
// through a named pipe beside the lock file ("pisti.lock.show"), which the holder watches on a
// thread of its own while it runs.
class ShowRequests {
 public:
  // Starts watching; `onRequest` runs on the watching thread, once for each request.
  ShowRequests(const std::filesystem::path& lockFile, std::function<void()> onRequest);
  // Stops watching, and `onRequest` is not called any more.
  ~ShowRequests();
  ShowRequests(const ShowRequests&) = delete;
  ShowRequests& operator=(const ShowRequests&) = delete;

  bool Watching() const { return watcher_.joinable(); }
  // Why requests cannot be watched for.
  const std::string& Problem() const { return problem_; }

  static std::filesystem::path PipeFor(const std::filesystem::path& lockFile);

 private:
  void Watch();

  std::function<void()> onRequest_;
  int pipe_ = -1;
  int stop_[2] = {-1, -1};
  std::string problem_;
  std::thread watcher_;
};

// Asks the game that holds `lockFile` to show its window; false when none is watching.
bool AskToShow(const std::filesystem::path& lockFile);

}  // namespace engine
