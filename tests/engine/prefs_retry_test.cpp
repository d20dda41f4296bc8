// Writes that do not go through at once: a lock another program holds, a sync or a write that
// fails, while the game plays or while the store opens. The changes reach the file once it takes
// them again, at the latest when the store closes, and the run never drops to memory for good.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "tests/engine/failing_disk.h"
#include "tests/engine/prefs_test_support.h"

namespace engine {
namespace {

using enginetest::FailingDisk;
using enginetest::RawSql;
using enginetest::TempFolder;
namespace fs = std::filesystem;

// A match end as the end popup commits it.
PreferenceChanges MatchEnd() {
  return PreferenceChanges().Add("Win Count", 1).Add("Pisti Count", 3).SetString("Last Game", "done");
}

std::vector<std::string> Counters(const fs::path& file) {
  return RawSql(file, "SELECT key || '=' || value FROM preferences WHERE key IN ('Win Count', 'Pisti Count', "
                      "'Last Game') ORDER BY key");
}

const std::vector<std::string> kOneWin{"Last Game=done", "Pisti Count=3", "Win Count=1"};

// Another program holding the file with a write transaction of its own.
class Holder {
 public:
  explicit Holder(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void Release() {
    if (db_ == nullptr) return;
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  ~Holder() { Release(); }

 private:
  sqlite3* db_ = nullptr;
};

TEST(PreferenceRetries, AMatchEndHeldBackByALockReachesTheFileOnceTheLockGoes) {
  enum class Then { kGameRunsOn, kGameCloses };
  for (const Then then : {Then::kGameRunsOn, Then::kGameCloses}) {
    SCOPED_TRACE(then == Then::kGameRunsOn ? "the game runs on" : "the game closes from the win popup");
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.db";
    Log log;
    auto store = OpenPreferences(file, log);
    store->SetString("Last Game", "started");
    {
      Holder holder(file);
      EXPECT_FALSE(store->Commit(MatchEnd())) << "the lock outlasts the store's patience";
      EXPECT_EQ(store->GetInt("Win Count"), 1) << "the game shows the win meanwhile";
      EXPECT_FALSE(store->RetryPending());
    }
    if (then == Then::kGameRunsOn) {
      // The engine asks every frame; the store tries about once a second.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!store->RetryPending() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      EXPECT_EQ(Counters(file), kOneWin) << "written while the store is still open";
    }
    store.reset();
    EXPECT_EQ(Counters(file), kOneWin);
    EXPECT_EQ(log.Count("preferences: " + file.string() + " takes changes again"), 1u);
  }
}

TEST(PreferenceRetries, AStoreClosingWhileAnotherProgramHoldsTheFileWaitsForIt) {
  TempFolder folder;
  const fs::path file = folder.path() / "preferences.db";
  Log log;
  auto store = OpenPreferences(file, log);
  auto holder = std::make_unique<Holder>(file);
  EXPECT_FALSE(store->Commit(MatchEnd()));
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    holder->Release();
  });
  store.reset();
  release.join();
  EXPECT_EQ(Counters(file), kOneWin);
}

// Every write and sync of a match end failing once, one at a time: the first commit may be held
// back, but nothing is lost once the store closes and nothing is written twice.
TEST(PreferenceRetries, EachWriteOfAMatchEndFailingOnceLosesNothing) {
  int writes = 0;
  {
    TempFolder folder;
    Log log;
    FailingDisk disk;
    auto store = OpenPreferences(folder.path() / "preferences.db", log);
    const int before = disk.Seen();
    store->Commit(MatchEnd());
    writes = disk.Seen() - before;
  }
  ASSERT_GT(writes, 0);
  for (int failing = 0; failing < writes; ++failing) {
    SCOPED_TRACE("write " + std::to_string(failing + 1) + " of " + std::to_string(writes) + " fails");
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.db";
    Log log;
    {
      FailingDisk disk;
      auto store = OpenPreferences(file, log);
      disk.FailAfter(failing, 1);
      store->Commit(MatchEnd());
      EXPECT_EQ(disk.Failed(), 1);
    }
    EXPECT_EQ(Counters(file), kOneWin);
    EXPECT_EQ(RawSql(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
}

// Every write of opening a fresh store and of the run's first commits failing once: the run keeps
// writing to its file instead of going on in memory.
TEST(PreferenceRetries, OneFailedWriteWhileOpeningKeepsTheRunOnItsFile) {
  const auto run = [](const fs::path& file, Log& log, FailingDisk& disk, int failing) {
    disk.FailAfter(failing, 1);
    auto store = OpenPreferences(file, log);
    for (int match = 0; match < 3; ++match) store->Commit(MatchEnd());
  };
  int writes = 0;
  {
    TempFolder folder;
    Log log;
    FailingDisk disk;
    run(folder.path() / "preferences.db", log, disk, 1 << 30);
    writes = disk.Seen();
  }
  for (int failing = 0; failing < writes; ++failing) {
    SCOPED_TRACE("write " + std::to_string(failing + 1) + " of " + std::to_string(writes) + " fails");
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.db";
    Log log;
    {
      FailingDisk disk;
      run(file, log, disk, failing);
    }
    EXPECT_EQ(RawSql(file, "SELECT value FROM preferences WHERE key = 'Win Count'"), std::vector<std::string>{"3"});
    for (const auto& entry : fs::directory_iterator(folder.path()))
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << "never set aside";
  }
}

// A disk that fails every write while the store opens and for a while after: the run plays in
// memory, and once the disk takes writes again its file gets every match of the run.
TEST(PreferenceRetries, ARunThatCouldNotOpenItsFileWritesItOnceTheDiskTakesWritesAgain) {
  enum class Then { kGameRunsOn, kGameCloses };
  for (const Then then : {Then::kGameRunsOn, Then::kGameCloses}) {
    SCOPED_TRACE(then == Then::kGameRunsOn ? "the game runs on" : "the game closes");
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.db";
    Log log;
    FailingDisk disk;
    disk.FailAll();
    // A new store: making it needs writes, none of which goes through.
    auto store = OpenPreferences(file, log);
    for (int match = 0; match < 3; ++match) EXPECT_FALSE(store->Commit(MatchEnd()));
    EXPECT_EQ(store->GetInt("Win Count"), 3);
    EXPECT_EQ(log.Count("preferences: cannot open " + file.string() +
                        " (setting it up: database or disk is full); the game runs on a copy in memory of what could "
                        "be read, leaves the file as it is and tries it again while it runs"),
              1u)
        << testing::PrintToString(log.Lines());
    disk.Heal();
    if (then == Then::kGameRunsOn) {
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!store->RetryPending() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      EXPECT_EQ(RawSql(file, "SELECT value FROM preferences WHERE key = 'Win Count'"), std::vector<std::string>{"3"});
      EXPECT_TRUE(store->Commit(MatchEnd())) << "and writes there from then on";
    }
    store.reset();
    const std::string wins = then == Then::kGameRunsOn ? "4" : "3";
    EXPECT_EQ(RawSql(file, "SELECT value FROM preferences WHERE key = 'Win Count'"), std::vector<std::string>{wins});
    EXPECT_EQ(RawSql(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
}

}  // namespace
}  // namespace engine
