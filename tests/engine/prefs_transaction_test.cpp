// Commits of several changes, counters added to what the file holds, reads from memory, and the
// tables kept beside the preferences.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "tests/engine/prefs_test_support.h"

namespace engine {
namespace {

using enginetest::RawSql;
using enginetest::TempFolder;
namespace fs = std::filesystem;

// Every row of a table, oldest first, as the store reads it.
std::vector<PreferenceRow> Rows(const PreferenceStore& store, const std::string& table) {
  // Select fills the caller's vector instead of returning one. The table name is pasted in as a
  // quoted identifier, because SQL parameters can stand only for values. SELECT * keeps the
  // columns in table order, so the tests can compare a whole row or index into it.
  std::vector<PreferenceRow> rows;
  store.Select("SELECT * FROM \"" + table + "\" ORDER BY rowid", {}, rows);
  return rows;
}

// Every store that Open() returns logs to the one log_, and TearDown accepts no line in it. A test
// here therefore also fails if a store logs trouble with its file. Stores held in a test's local
// variables are gone before TearDown runs, so lines logged while closing count too.
class PreferenceCommits : public testing::Test {
 protected:
  fs::path File() const { return folder_.path() / "preferences.db"; }
  std::unique_ptr<PreferenceStore> Open() { return OpenPreferences(File(), log_); }
  void TearDown() override { EXPECT_TRUE(log_.Lines().empty()) << testing::PrintToString(log_.Lines()); }

  TempFolder folder_;
  Log log_;
};

TEST_F(PreferenceCommits, TwoStoresOnOneFileLoseNoIncrement) {
  // Two games on one folder: each adds to what the file holds, never to its own old copy.
  auto first = Open();
  auto second = Open();
  // The second store is already open when the name is written, so it can learn of it only through
  // a later commit of its own.
  first->SetString("Player Name", "Ayşe");
  // Each round adds two to "Game Count", so four rounds leave 8 in the file. In the fifth the
  // first store writes 9 and the second 10. The first does not write again, so its memory stays at
  // 9.
  for (int match = 0; match < 5; ++match) {
    first->Commit(PreferenceChanges().Add("Game Count", 1).Add("Win Count", 1));
    second->Commit(PreferenceChanges().Add("Game Count", 1));
  }
  EXPECT_EQ(first->GetInt("Game Count"), 9);  // as the file held it at its last commit
  EXPECT_EQ(second->GetInt("Game Count"), 10);
  EXPECT_EQ(second->GetInt("Win Count"), 5);  // the other's changes come in with each commit
  EXPECT_EQ(second->GetString("Player Name"), "Ayşe");
  EXPECT_EQ(RawSql(File(), "SELECT value FROM preferences WHERE key = 'Game Count'"),
            std::vector<std::string>{"10"});
}

// Two programs starting on one folder at once: while one holds the new file, the other waits for
// it instead of giving up and running on a copy in memory whose progress would never be saved.
TEST_F(PreferenceCommits, AFileHeldBrieflyByAnotherProgramIsWaitedForNotGivenUp) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // BEGIN alone takes no lock. The SELECT after it takes a read lock that lasts until COMMIT, and
  // in the rollback-journal mode a new file starts in, this keeps other connections from
  // completing a write.
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); BEGIN; SELECT count(*) FROM preferences;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  // Longer than one statement's own wait for a lock.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  });
  auto store = Open();
  // The thread must be joined before its object is destroyed, or the program terminates.
  release.join();
  store->SetInt("Win Count", 3);
  // Closing the store first makes the next check read the value from the file, not from this
  // store's memory.
  store.reset();
  EXPECT_EQ(Open()->GetInt("Win Count"), 3);
}

TEST_F(PreferenceCommits, TwoProcessesCountingAtOnceLoseNothing) {
  // The temporary store closes at the end of this statement, before the fork: an SQLite connection
  // must not be carried into a child process.
  Open()->SetInt("Win Count", 100);
  const auto count = [this] {
    // The child leaves through _exit and never reaches TearDown, so each process checks a log of
    // its own here.
    Log log;
    auto store = OpenPreferences(File(), log);
    for (int i = 0; i < 150; ++i) store->Add("Win Count", 1);
    EXPECT_TRUE(log.Lines().empty());
  };
  const pid_t other = ::fork();
  // Leaving through _exit also skips the fixture's destructors in the child, which would otherwise
  // remove the folder while the parent still counts in it.
  if (other == 0) {
    count();
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  count();
  int status = 0;
  ::waitpid(other, &status, 0);
  EXPECT_EQ(status, 0);
  // 100 at the start plus 150 from each process; a lost increment would leave less.
  EXPECT_EQ(Open()->GetInt("Win Count"), 400);
}

TEST_F(PreferenceCommits, ReadsComeFromMemoryUntilTheStoreNextWrites) {
  auto store = Open();
  store->SetInt("Game Dif", 1);
  RawSql(File(), "UPDATE preferences SET value = 0 WHERE key = 'Game Dif';"
                 "INSERT INTO preferences VALUES ('Tutorial', 'Finished')");
  EXPECT_EQ(store->GetInt("Game Dif"), 1);
  EXPECT_FALSE(store->Has("Tutorial"));
  // Writing an unrelated key is enough to bring in both outside changes, the updated value and the
  // new row.
  store->SetString("Last Game", "done");
  EXPECT_EQ(store->GetInt("Game Dif"), 0);
  EXPECT_EQ(store->GetString("Tutorial"), "Finished");
}

TEST_F(PreferenceCommits, ACommitIsAllOrNothingAndInOrder) {
  auto store = Open();
  store->SetInt("Win Streak", 4);
  // In order, 4 becomes 5, is set to 0 and ends at 2. Adding up both increments before the set
  // would leave 0, and applying the set first would leave 3.
  EXPECT_TRUE(store->Commit(PreferenceChanges()
                                .Add("Win Streak", 1)
                                .SetString("Last Game", "done")
                                .SetInt("Win Streak", 0)
                                .Add("Win Streak", 2)));
  EXPECT_EQ(store->GetInt("Win Streak"), 2);
  EXPECT_EQ(RawSql(File(), "SELECT key || '=' || value FROM preferences ORDER BY key"),
            (std::vector<std::string>{"Last Game=done", "Win Streak=2"}));
}

// Runs the same increments on a store in memory and on one with a file, so that both keep the same
// rules for odd stored values.
TEST(PreferenceCounters, CountFromWhatTheStoreHoldsAndStopAtTheIntLimitInBothStores) {
  struct Case {
    const char* label;
    // Seeds the store in memory and must mean the same as the SQL text below, which is pasted in
    // unescaped, so text values bring their own quotes.
    PreferenceValue stored;
    const char* sql;  // the same value as SQL writes it into a file
    std::vector<int> adds;
    int expected;
  };
  // A count stays between 0 and INT_MAX: -3 counts as 0, so two adds give 2, while 2147483646
  // reaches the limit with the first add and stays there. Values that are no whole number, such as
  // 12.5 or "many", also start from 0.
  const Case cases[] = {
      {"near the limit", static_cast<long long>(INT_MAX - 1), "2147483646", {1, 1, INT_MAX}, INT_MAX},
      {"past the int range", 4294967296LL, "4294967296", {1}, INT_MAX},
      {"text past the int range", std::string("99999999999"), "'99999999999'", {1}, INT_MAX},
      {"below 0 counts from 0", -3LL, "-3", {1, 1}, 2},
      {"far below 0", static_cast<long long>(INT_MIN), "-2147483648", {1}, 1},
      {"a real another tool wrote", 12.0, "12.0", {1}, 13},
      {"unreadable text", std::string("many"), "'many'", {1}, 1},
      {"a real that is no count", 12.5, "12.5", {1}, 1},
      {"a real past any count", 1e300, "1e300", {1}, INT_MAX},
      {"text holding a number", std::string(" 12 "), "' 12 '", {3}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.db";
    RawSql(file, std::string("CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                             "INSERT INTO preferences VALUES('Win Count', ") + c.sql + ")");
    Log log;
    MemoryPreferences memory({{"Win Count", c.stored}});
    auto opened = OpenPreferences(file, log);
    // The cast gives both list elements one pointer type, which the braced list needs.
    for (PreferenceStore* store : {static_cast<PreferenceStore*>(&memory), opened.get()}) {
      int last = 0;
      for (const int add : c.adds) last = store->Add("Win Count", add);
      EXPECT_EQ(last, c.expected);
      EXPECT_EQ(store->GetCount("Win Count"), c.expected);
    }
    opened.reset();
    // Comparing text also shows that a real is written back as an integer: 12.0 plus 1 must read
    // "13", not "13.0".
    EXPECT_EQ(RawSql(file, "SELECT value FROM preferences WHERE key = 'Win Count'"),
              std::vector<std::string>{std::to_string(c.expected)});
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST(PreferenceValues, IntegerTextReadsAsTheInteger) {
  // Surrounding whitespace and one sign are accepted, but the rest must be digits only. Unlike a
  // counter, a value out of range is not cut to the limit: 4294967296 gives no integer here, yet
  // counts as INT_MAX above.
  const std::vector<std::pair<PreferenceValue, std::optional<int>>> cases = {
      {std::string("12"), 12},         {std::string(" -3\n"), -3},     {std::string("+4"), 4},
      {std::string("2147483647"), INT_MAX}, {std::string("2147483648"), std::nullopt},
      {std::string("12abc"), std::nullopt}, {std::string("1e3"), std::nullopt}, {std::string("0x10"), std::nullopt},
      {std::string("+-1"), std::nullopt},   {std::string(""), std::nullopt},    {7LL, 7},
      {4294967296LL, std::nullopt},         {OtherKind{}, std::nullopt},       {12.0, 12},
      {-3.0, -3},                           {12.5, std::nullopt},              {1e300, std::nullopt},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(ReadableInt(value), expected) << (std::holds_alternative<std::string>(value)
                                                     ? std::get<std::string>(value)
                                                     : std::string("(not text)"));
  }
}

TEST_F(PreferenceCommits, RowsOfADeclaredTableCommitWithTheCountersAndSurviveAReopen) {
  const std::vector<std::string> columns = {"ended", "winner", "player"};
  {
    auto store = Open();
    store->DeclareTable("matches", columns);
    EXPECT_TRUE(Rows(*store, "matches").empty());
    store->Commit(PreferenceChanges()
                      .Add("Win Count", 1)
                      .Insert("matches", {std::string("2026-12-24"), std::string("player"), 58LL}));
    store->Commit(PreferenceChanges().Insert("matches", {std::string("2026-12-25"), std::string("opponent"), 40LL}));
    ASSERT_EQ(Rows(*store, "matches").size(), 2u);
  }
  auto store = Open();
  EXPECT_EQ(Rows(*store, "matches").size(), 2u) << "read from the file, declared or not";
  // Rows written before the column existed stay and read as OtherKind in it. Declaring the wider
  // table leaves the user version at 0.
  store->DeclareTable("matches", {"ended", "winner", "player", "opponent"});  // a column more
  ASSERT_EQ(Rows(*store, "matches").size(), 2u);
  EXPECT_EQ(Rows(*store, "matches")[0],
            (PreferenceRow{std::string("2026-12-24"), std::string("player"), 58LL, OtherKind{}}));
  EXPECT_EQ(store->GetInt("Win Count"), 1);
  EXPECT_EQ(store->UserVersion(), 0);

  // Old rows go and the schema version moves in the same transaction.
  store->Commit(PreferenceChanges()
                    .Insert("matches", {std::string("2026-12-26"), std::string("player"), 51LL, 12LL})
                    .KeepLast("matches", 2)
                    .SetUserVersion(2));
  store.reset();
  store = Open();
  store->DeclareTable("matches", {"ended", "winner", "player", "opponent"});
  // The trim follows the insert in the same commit, so three rows shrink to the last two and the
  // row of the 24th goes.
  ASSERT_EQ(Rows(*store, "matches").size(), 2u);
  EXPECT_EQ(Rows(*store, "matches")[0][0], PreferenceValue(std::string("2026-12-25")));
  EXPECT_EQ(store->UserVersion(), 2);

  MemoryPreferences memory;
  memory.DeclareTable("matches", columns);
  // The third commit briefly makes three rows, then drops "a", leaving "b" and "c".
  for (const char* day : {"a", "b", "c"})
    memory.Commit(PreferenceChanges().Insert("matches", {std::string(day), std::string("player"), 1LL}).KeepLast("matches", 2));
  ASSERT_EQ(Rows(memory, "matches").size(), 2u);
  EXPECT_EQ(Rows(memory, "matches")[0][0], PreferenceValue(std::string("b")));
}

TEST_F(PreferenceCommits, ATableThatGainsAColumnWhileOpenTakesTheNextRowWhole) {
  {
    auto store = Open();
    store->DeclareTable("matches", {"ended"});
    EXPECT_TRUE(store->Commit(PreferenceChanges().Insert("matches", {std::string("2026-12-24")})));
    // The table widens after this store has already inserted a one-column row, so the next insert
    // must use the new column list.
    store->DeclareTable("matches", {"ended", "winner"});
    EXPECT_TRUE(store->Commit(PreferenceChanges().Insert("matches", {std::string("2026-12-25"), std::string("player")})));
  }
  auto store = Open();
  store->DeclareTable("matches", {"ended", "winner"});
  ASSERT_EQ(Rows(*store, "matches").size(), 2u);
  EXPECT_EQ(Rows(*store, "matches")[0], (PreferenceRow{std::string("2026-12-24"), OtherKind{}}));
  EXPECT_EQ(Rows(*store, "matches")[1], (PreferenceRow{std::string("2026-12-25"), std::string("player")}));
}

}  // namespace
}  // namespace engine
