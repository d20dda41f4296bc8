// The store's failure paths: a file that cannot be opened or written is left as it is and the run
// goes on in memory; a store of an older shape is backed up and migrated.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/prefs_reopen.h"
#include "tests/engine/prefs_test_support.h"

namespace engine {
namespace {

using enginetest::RawSql;
using enginetest::ReadBytes;
using enginetest::RunInChild;
using enginetest::TempFolder;
namespace fs = std::filesystem;

class PreferenceFailures : public testing::Test {
 protected:
  fs::path File() const { return folder_.path() / "preferences.db"; }

  // A healthy store holding a player's progress, closed.
  void MakeStore() {
    Log log;
    auto store = OpenPreferences(File(), log);
    store->SetString("Player Name", "Ayşe");
    store->SetInt("Win Count", 2000);
  }

  // Every file in the folder with a digest of its bytes, to show that nothing was touched.
  std::vector<std::pair<std::string, std::size_t>> Snapshot() const {
    std::vector<std::pair<std::string, std::size_t>> files;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      files.emplace_back(name, entry.is_regular_file() ? std::hash<std::string>()(ReadBytes(entry.path())) : 0);
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  TempFolder folder_;
};

// Each keeps the store from opening, for reasons that say nothing about its contents.
struct OpenFailure {
  const char* label;
  std::function<void(const fs::path& file)> cause;
  bool valuesReadable;  // whether the run still gets the stored values
  bool goesAway;        // whether the cause is gone once the limits are lifted
};

// While the cause lasts the file is left exactly as it was; once it goes (at the latest when the
// store closes) the run's changes reach the file, added to what it holds.
TEST_F(PreferenceFailures, AStoreThatCannotBeOpenedIsReadIntoMemoryAndLeftAloneUntilItOpensAgain) {
  const OpenFailure failures[] = {
      {"a folder where the journal goes", [](const fs::path& file) { fs::create_directory(fs::path(file) += "-wal"); },
       true, false},
      {"too few file descriptors",
       [](const fs::path&) {
         // The undefined-behaviour checker looks a class's type up through a pipe the first time it
         // meets one; with every descriptor taken it could not, so the store of this case is met once
         // before (on a path that cannot be made, so it touches nothing).
         {
           Log quiet;
           ReopeningPreferences met("/nonexistent-folder/preferences.db", quiet, {});
         }
         // Every descriptor taken: not one more file opens.
         rlimit few{};
         getrlimit(RLIMIT_NOFILE, &few);
         few.rlim_cur = 64;
         setrlimit(RLIMIT_NOFILE, &few);
         while (::open("/dev/null", O_RDONLY) >= 0) {
         }
       },
       false, true},
      {"a full disk",
       [](const fs::path& file) {
         // Nothing may grow past the store's own size: the journal and its index cannot be made.
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit full{};
         getrlimit(RLIMIT_FSIZE, &full);
         full.rlim_cur = fs::file_size(file);
         setrlimit(RLIMIT_FSIZE, &full);
       },
       true, true},
  };
  // Once the store is open the limits go back, so that checking it needs nothing of them.
  const auto lift = [] {
    for (const int limit : {RLIMIT_NOFILE, RLIMIT_FSIZE}) {
      rlimit all{};
      getrlimit(limit, &all);
      all.rlim_cur = all.rlim_max;
      setrlimit(limit, &all);
    }
  };
  for (const OpenFailure& failure : failures) {
    SCOPED_TRACE(failure.label);
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    MakeStore();
    const auto before = Snapshot();
    const int status = RunInChild([&] {
      failure.cause(File());
      Log log;
      auto store = OpenPreferences(File(), log);
      lift();
      if (failure.valuesReadable) {
        EXPECT_EQ(store->GetString("Player Name"), "Ayşe");
        EXPECT_EQ(store->GetInt("Win Count"), 2000);
      }
      const int before = store->GetInt("Win Count");
      store->Add("Win Count", 1);
      EXPECT_EQ(store->GetInt("Win Count"), before + 1);
      EXPECT_EQ(log.Lines().size(), 1u);
    });
    EXPECT_EQ(status, 0);
    if (failure.goesAway) {
      EXPECT_EQ(RawSql(File(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    } else {
      fs::remove(fs::path(File()) += "-wal");
      fs::remove(fs::path(File()) += "-shm");
      auto after = Snapshot();
      std::erase_if(after, [](const auto& file) { return file.first.ends_with("-wal") || file.first.ends_with("-shm"); });
      EXPECT_EQ(after, before);
    }
    // The next start finds the progress where it was, the run's win in it once the file opened again.
    Log log;
    auto store = OpenPreferences(File(), log);
    EXPECT_EQ(store->GetInt("Win Count"), failure.goesAway ? 2001 : 2000);
    EXPECT_EQ(store->GetString("Player Name"), "Ayşe");
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST_F(PreferenceFailures, AWriteThatFailsInPlayKeepsTheFileAsAtTheLastGoodWrite) {
  MakeStore();
  const int status = RunInChild([&] {
    Log log;
    auto store = OpenPreferences(File(), log);
    store->Add("Win Count", 1);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);
    for (int i = 0; i < 50; ++i) store->Commit(PreferenceChanges().Add("Win Count", 1).SetString("Last Game", "done"));
    EXPECT_EQ(store->GetInt("Win Count"), 2051);
    EXPECT_EQ(log.Lines().size(), 1u);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RawSql(File(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  Log log;
  auto store = OpenPreferences(File(), log);
  EXPECT_EQ(store->GetInt("Win Count"), 2001);
  EXPECT_FALSE(store->Has("Last Game"));
  EXPECT_TRUE(log.Lines().empty());
}

// Each makes a readable store of an older shape holding "Win Count" 12 and "Player Name" "Ali".
struct OlderShape {
  const char* label;
  const char* sql;
};

TEST_F(PreferenceFailures, AReadableStoreOfAnOlderShapeIsBackedUpAndMigrated) {
  const OlderShape shapes[] = {
      {"values declared as text",
       "CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT);"
       "INSERT INTO preferences VALUES ('Win Count', 12), ('Player Name', 'Ali')"},
      {"an extra column",
       "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, changed TEXT);"
       "INSERT INTO preferences VALUES ('Win Count', 12, 'today'), ('Player Name', 'Ali', NULL)"},
      {"no primary key, a key twice",
       "CREATE TABLE preferences(key, value);"
       "INSERT INTO preferences VALUES ('Win Count', 3), ('Player Name', 'Ali'), ('Win Count', 12)"},
      {"integer keys",
       "CREATE TABLE preferences(Key INTEGER PRIMARY KEY, Value TEXT);"
       "INSERT INTO preferences VALUES (7, 'seven');"
       "CREATE TABLE other(x); INSERT INTO preferences(Value) VALUES ('unused')"},
  };
  for (const OlderShape& shape : shapes) {
    SCOPED_TRACE(shape.label);
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    RawSql(File(), shape.sql);
    const std::vector<std::string> oldRows = RawSql(File(), "SELECT count(*) FROM preferences");

    Log log;
    auto store = OpenPreferences(File(), log);
    const bool integerKeys = std::string(shape.label) == "integer keys";
    if (integerKeys) {
      EXPECT_EQ(store->GetString("7"), "seven");
    } else {
      EXPECT_EQ(store->GetInt("Win Count"), 12);
      EXPECT_EQ(store->GetString("Player Name"), "Ali");
    }
    store->Add("Win Count", 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    store.reset();

    // The original is kept whole beside the store.
    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      if (entry.path().filename().string().starts_with("preferences.db.backup-")) backups.push_back(entry.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(RawSql(backups[0], "SELECT count(*) FROM preferences"), oldRows);
    EXPECT_NE(log.Lines()[0].find(backups[0].string()), std::string::npos) << log.Lines()[0];

    EXPECT_EQ(RawSql(File(), "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('preferences')"),
              (std::vector<std::string>{"key TEXT 1", "value  0"}));
    log.Clear();
    store = OpenPreferences(File(), log);
    EXPECT_EQ(store->GetInt("Win Count"), integerKeys ? 1 : 13);
    EXPECT_TRUE(log.Lines().empty());
  }
}

}  // namespace
}  // namespace engine
