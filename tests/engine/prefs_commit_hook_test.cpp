// The store tells whoever keeps a copy of its file (a web page's browser storage) after each
// change that reached the file, and only then: not for an empty commit, not for a store in
// memory, not for a write the file refused.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>

#include "engine/log.h"
#include "engine/prefs.h"
#include "tests/engine/prefs_test_support.h"

namespace {

using engine::PreferenceChanges;

TEST(PreferenceCommitHook, CalledAfterEachChangeThatReachedTheFile) {
  enginetest::TempFolder folder;
  engine::Log log;
  auto store = engine::OpenPreferences(folder.path() / "preferences.db", log);
  int calls = 0;
  store->OnDurableCommit([&] { ++calls; });

  store->SetInt("Win Count", 3);
  EXPECT_EQ(calls, 1);
  store->Commit(PreferenceChanges().Add("Win Count", 1).SetString("Last Game", "done"));
  EXPECT_EQ(calls, 2) << "a commit of several changes is one";
  store->Commit(PreferenceChanges());
  EXPECT_EQ(calls, 2) << "an empty commit writes nothing";
}

TEST(PreferenceCommitHook, NotCalledForAStoreInMemory) {
  engine::MemoryPreferences store;
  int calls = 0;
  store.OnDurableCommit([&] { ++calls; });
  store.SetInt("Win Count", 3);
  EXPECT_EQ(store.GetInt("Win Count"), 3);
  EXPECT_EQ(calls, 0);
}

TEST(PreferenceCommitHook, NotCalledForAWriteTheFileRefused) {
  enginetest::TempFolder folder;
  const int status = enginetest::RunInChild([&] {
    engine::Log log;
    auto store = engine::OpenPreferences(folder.path() / "preferences.db", log);
    int calls = 0;
    store->OnDurableCommit([&] { ++calls; });
    store->SetInt("Win Count", 1);
    EXPECT_EQ(calls, 1);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);
    for (int i = 0; i < 20; ++i) store->Commit(PreferenceChanges().Add("Win Count", 1).SetString("Last Game", "done"));
    EXPECT_EQ(store->GetInt("Win Count"), 21) << "the game goes on in memory";
    EXPECT_EQ(calls, 1);
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
