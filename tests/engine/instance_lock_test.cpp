/*
 * Checks that one InstanceLock at a time holds a file, and that the file is free again once the
 * holder is destroyed or killed. Each unnamed InstanceLock tries the file and is gone at the end
 * of its statement, so a probe holds nothing afterwards. The crash case needs a second process: a
 * forked child takes the lock, reports through a pipe and sleeps until it is killed.
 */
#include "engine/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "tests/engine/prefs_test_support.h"

namespace engine {
namespace {

using Outcome = InstanceLock::Outcome;

TEST(InstanceLock, OneHolderAtATimeAndFreeAgainWhenItEndsEvenByACrash) {
  enginetest::TempFolder folder;
  const auto file = folder.path() / "pisti.lock";
  {
    auto first = std::make_unique<InstanceLock>(file);
    EXPECT_EQ(first->Result(), Outcome::kHeld);
    EXPECT_EQ(InstanceLock(file).Result(), Outcome::kTaken);
    first.reset();
    EXPECT_EQ(InstanceLock(file).Result(), Outcome::kHeld);
  }
  // A holder killed without any chance to clean up leaves nothing behind that blocks.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    InstanceLock held(file);
    const char state = held.Result() == Outcome::kHeld ? 'y' : 'n';
    (void)::write(ready[1], &state, 1);
    ::pause();
    ::_exit(0);
  }
  char state = 0;
  // Blocks until the child has tried the lock; probing earlier could find the file still free.
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'y');
  EXPECT_EQ(InstanceLock(file).Result(), Outcome::kTaken);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // Probed only after waitpid, when the killed child has really ended.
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

}  // namespace
}  // namespace engine
