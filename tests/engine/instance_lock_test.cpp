/*
 * Checks that a lock file has one holder at a time, and that a later start can reach the holder
 * through a pipe. The lock is tried from the same process and against a forked child that is
 * killed outright. For the pipe, a watcher reports each request through a callback, and a small
 * counter guarded by a mutex lets the test wait for it.
 */
#include "engine/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>

#include "tests/engine/prefs_test_support.h"

namespace engine {
namespace {

using Outcome = InstanceLock::Outcome;

TEST(InstanceLock, OneHolderAtATimeAndFreeAgainWhenItEndsEvenByACrash) {
  enginetest::TempFolder folder;
  const auto file = folder.path() / "pisti.lock";
  {
    // Held by pointer so that the lock can be let go in the middle of the block.
    auto first = std::make_unique<InstanceLock>(file);
    EXPECT_EQ(first->Result(), Outcome::kHeld);
    // A second try is refused even within the process that holds the lock.
    EXPECT_EQ(InstanceLock(file).Result(), Outcome::kTaken);
    first.reset();
    EXPECT_EQ(InstanceLock(file).Result(), Outcome::kHeld);
  }
  // A holder killed without any chance to clean up leaves nothing behind that blocks.
  int ready[2];
  // The child's byte tells the parent that the lock has been tried. Without it, the parent could
  // test the file before the child had got that far.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  // The child stays in this branch until it is killed, so it never runs the rest of the test or
  // any cleanup.
  if (holder == 0) {
    InstanceLock held(file);
    const char state = held.Result() == Outcome::kHeld ? 'y' : 'n';
    (void)!::write(ready[1], &state, 1);
    ::pause();
    ::_exit(0);
  }
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'y');
  EXPECT_EQ(InstanceLock(file).Result(), Outcome::kTaken);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // The wait above returns once the child is dead and its files are closed, so this cannot run too
  // early.
  EXPECT_EQ(InstanceLock(file).Result(), Outcome::kHeld);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(InstanceLock, AFolderThatCannotHoldTheFileLocksNothing) {
  enginetest::TempFolder folder;
  const InstanceLock lock(folder.path() / "missing" / "pisti.lock");
  EXPECT_EQ(lock.Result(), Outcome::kUnavailable);
  EXPECT_FALSE(lock.Problem().empty());
}

// Counts the requests a watcher hears, and lets the test wait for the next one.
class Heard {
 public:
  std::function<void()> Callback() {
    // Keeps a pointer to this object, so it must outlive the watcher; the tests declare it first
    // for that reason.
    return [this] {
      std::lock_guard lock(mutex_);
      ++count_;
      arrived_.notify_all();
    };
  }
  // Waits (a generous while: a thread has to wake) until `count` requests were heard.
  bool AtLeast(int count) {
    std::unique_lock lock(mutex_);
    // The count is checked before sleeping, so a request that came earlier is not missed. Gives
    // false if the time runs out.
    return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return count_ >= count; });
  }
  int Count() {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  int count_ = 0;
};

TEST(ShowRequests, ALaterStartReachesTheHolderAndNobodyElse) {
  enginetest::TempFolder folder;
  const auto file = folder.path() / "pisti.lock";
  EXPECT_FALSE(AskToShow(file)) << "no pipe yet";
  Heard heard;
  {
    const InstanceLock held(file);
    ShowRequests watch(file, heard.Callback());
    ASSERT_TRUE(watch.Watching()) << watch.Problem();
    EXPECT_EQ(InstanceLock(file).Result(), Outcome::kTaken);
    EXPECT_TRUE(AskToShow(file));
    EXPECT_TRUE(heard.AtLeast(1));
    EXPECT_TRUE(AskToShow(file));
    EXPECT_TRUE(heard.AtLeast(2)) << "the watcher keeps listening";
  }
  // The holder is gone and its pipe stays: asking reaches nobody, and nothing hears it.
  EXPECT_TRUE(std::filesystem::exists(ShowRequests::PipeFor(file)));
  EXPECT_FALSE(AskToShow(file));
  // Exactly the two answered requests: neither the refused lock nor the unanswered requests added
  // one.
  EXPECT_EQ(heard.Count(), 2);
}

TEST(ShowRequests, AFileInThePipesPlaceGivesWayAndAFolderThatCannotHoldItWatchesNothing) {
  enginetest::TempFolder folder;
  const auto file = folder.path() / "pisti.lock";
  // Takes the pipe's name with an ordinary file, which the watcher has to replace before it can
  // listen.
  std::ofstream(ShowRequests::PipeFor(file)) << "not a pipe";
  EXPECT_FALSE(AskToShow(file)) << "a plain file is never written to";
  Heard heard;
  {
    ShowRequests watch(file, heard.Callback());
    ASSERT_TRUE(watch.Watching()) << watch.Problem();
    EXPECT_TRUE(AskToShow(file));
    EXPECT_TRUE(heard.AtLeast(1));
  }
  const ShowRequests nowhere(folder.path() / "missing" / "pisti.lock", [] {});
  EXPECT_FALSE(nowhere.Watching());
  EXPECT_FALSE(nowhere.Problem().empty());
}

}  // namespace
}  // namespace engine
