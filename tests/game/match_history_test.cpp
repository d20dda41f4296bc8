// The history table: made on first use beside a store written before it existed, read back after a
// reopen, trimmed to its newest rows, and safe against tables it did not write.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "game/core/match_history.h"
#include "game/profile/match_stats.h"
#include "tests/engine/prefs_test_support.h"

namespace game {
namespace {

using enginetest::RawSql;
using enginetest::TempFolder;

// Sets every varied field through a parameter and leaves the others, such as the target, at the
// defaults of MatchRecord. The end time is the same for all records, so no test can tell newer
// from older by it: newest first has to come from the order in which rows were stored.
MatchRecord Record(std::string_view result, int playerScore, int difficulty = 0, MatchNumber number = 7) {
  MatchRecord r;
  r.endedAt = 1798000000;
  r.number = number;
  r.difficulty = difficulty;
  r.playerScore = playerScore;
  r.opponentScore = 40;
  r.playerPisti = 2;
  r.deals = 3;
  r.result = std::string(result);
  r.seconds = 300;
  return r;
}

// Each test gets its own folder and so its own file. The helpers open that file anew on each call,
// so what a test reads back has really reached the disk rather than the memory of an earlier
// store.
class HistoryFile : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_.path() / "preferences.db"; }
  std::unique_ptr<engine::PreferenceStore> Open() { return engine::OpenPreferences(File(), log_); }
  // Records through a fresh store and history, together with a counter, as the end popup does.
  void RecordWithCounter(const MatchRecord& record) {
    // The history is given a reference to the store, so the store is declared first and outlives
    // it. Both are gone on return, before the next helper opens the file.
    auto store = Open();
    MatchHistory history(*store, log_);
    engine::PreferenceChanges changes;
    changes.Add("Win Count", 1);
    // Record adds the row to the same changes that carry the counter, so it must come before
    // Commit. The commit is expected to succeed even where the history refuses the table, because
    // the counter must still be saved.
    history.Record(record, changes);
    EXPECT_TRUE(store->Commit(changes));
  }
  std::vector<MatchRecord> ReadBack() {
    auto store = Open();
    // The limit of 100 is above the row count of every test but the one with ten thousand rows,
    // which looks only at the newest.
    return MatchHistory(*store, log_).Last(100);
  }
  // A table as another program (or a newer game) left it, beside the preferences.
  void Prepare(const std::string& sql) {
    RawSql(File(), "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);" + sql);
  }

  TempFolder folder_;
  // Shared by every store and history a test opens, so lines pile up across reopens until Clear is
  // called.
  engine::Log log_;
};

TEST_F(HistoryFile, StoreOfTodayGainsTheTableAndRowsReadBackNewestFirst) {
  {
    auto store = Open();
    store->SetString("Player Name", "Ayşe");
    store->SetInt("Win Count", 4);
  }
  RecordWithCounter(Record(kResultWon, 58));
  RecordWithCounter(Record(kResultLeft, 12, 1, 9));
  const auto records = ReadBack();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], Record(kResultLeft, 12, 1, 9));
  EXPECT_EQ(records[1], Record(kResultWon, 58));
  auto store = Open();
  EXPECT_EQ(store->GetString("Player Name"), "Ayşe");
  EXPECT_EQ(store->GetInt("Win Count"), 6) << "the counter of each commit came with its row";
  EXPECT_EQ(RawSql(File(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(MatchHistory::kSchemaVersion)});
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(HistoryFile, UnreadableRowsAreSkippedWithOneLineAndLeftAsTheyAre) {
  // The columns have no declared type, so SQLite keeps text, reals and NULL as inserted instead of
  // converting them. Only the first of the eight rows is readable.
  Prepare(
      "PRAGMA user_version = 1;"
      "CREATE TABLE matches(ended_at, match_number, target, difficulty, player_score, opponent_score,"
      " player_pisti, opponent_pisti, deals, result, seconds);"
      "INSERT INTO matches VALUES(1798000000, 7, 51, 0, 58, 40, 2, 0, 3, 'won', 300);"       // good
      "INSERT INTO matches VALUES(1798000000, 'seven', 51, 0, 58, 40, 2, 0, 3, 'won', 300);"  // text
      "INSERT INTO matches VALUES(1798000000, 7, 51, 0, -5, 40, 2, 0, 3, 'lost', 300);"      // negative
      "INSERT INTO matches VALUES(1798000000, 7, 51, 0, 58, 40, 9999999999, 0, 3, 'won', 1);"  // huge
      "INSERT INTO matches VALUES(1798000000, 7, 51, 9, 58, 40, 2, 0, 3, 'won', 300);"       // difficulty
      "INSERT INTO matches VALUES(1798000000, 7, 51, 0, 58, 40, 2, 0, 3, 'draw', 300);"      // result
      "INSERT INTO matches VALUES(1798000000, 7, 51, 0, 58.5, 40, 2, 0, 3, 'won', 300);"     // real
      "INSERT INTO matches VALUES(NULL, 7, 51, 0, 58, 40, 2, 0, 3, 'won', 300);");
  {
    auto store = Open();
    store->SetInt("Pisti Count", 12);
  }
  // Drops whatever the setup logged, so the count below covers only the recording and the reading
  // back.
  log_.Clear();
  RecordWithCounter(Record(kResultLost, 33));
  const auto records = ReadBack();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].playerScore, 33);
  EXPECT_EQ(records[1].playerScore, 58);
  // The 8 is the table before the new row joins it. Afterwards the file holds 9, which shows that
  // the seven unreadable rows were neither deleted nor replaced.
  EXPECT_EQ(log_.Count("history: 7 of 8 rows of the matches table cannot be read and are skipped"), 1u);
  EXPECT_EQ(RawSql(File(), "SELECT count(*) FROM matches"), std::vector<std::string>{"9"});
  EXPECT_EQ(Open()->GetInt("Pisti Count"), 12);
}

TEST_F(HistoryFile, ForeignAndNewerTablesAreReadButNeverWritten) {
  struct Case {
    const char* name;
    const char* sql;
    std::size_t readable;
  };
  // The first table lacks the needed columns, so nothing in it is readable. The second has them
  // all, so its row is read, but its version is higher and its extra NOT NULL column has no
  // default.
  const Case cases[] = {
      {"another program's table",
       "CREATE TABLE matches(id INTEGER PRIMARY KEY, note TEXT NOT NULL); INSERT INTO matches(note) VALUES('x');", 0},
      {"a newer version",
       "PRAGMA user_version = 7;"
       "CREATE TABLE matches(ended_at, match_number, target, difficulty, player_score, opponent_score,"
       " player_pisti, opponent_pisti, deals, result, seconds, rating NOT NULL);"
       "INSERT INTO matches VALUES(1798000000, 7, 51, 0, 58, 40, 2, 0, 3, 'won', 300, 1);",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new file: a leftover matches table would make CREATE TABLE fail, and a
    // leftover counter would make Win Count 2.
    std::filesystem::remove(File());
    Prepare(c.sql);
    log_.Clear();
    RecordWithCounter(Record(kResultWon, 58));
    EXPECT_EQ(ReadBack().size(), c.readable);
    EXPECT_EQ(RawSql(File(), "SELECT count(*) FROM matches"), std::vector<std::string>{"1"}) << "nothing added";
    EXPECT_EQ(Open()->GetInt("Win Count"), 1) << "the counters still reach the file";
    EXPECT_FALSE(log_.Lines().empty());
  }
}

// Tables that turn the game's rows down, made before the game's first match or after its third:
// every match's counters still reach the file, the refused rows are not tried again with every
// later commit, and the store says so once.
TEST_F(HistoryFile, ATableThatRefusesRowsHoldsBackNoCounter) {
  const std::string ours =
      "CREATE TABLE matches(ended_at, match_number, target, difficulty, player_score, opponent_score,"
      " player_pisti, opponent_pisti, deals, result, seconds";
  struct Case {
    const char* name;
    std::string sql;
    bool afterThree;       // made once the game has recorded three matches
    std::size_t rowsKept;  // rows of the game's eight in the table at the end
    std::size_t columns;   // the table keeps the shape it was given
  };
  // A table of an older version of ours gains the columns it lacks.
  const std::size_t kOurColumns = MatchColumns().size();
  const Case cases[] = {
      {"another shape at version 0", "CREATE TABLE matches(id INTEGER PRIMARY KEY, player TEXT NOT NULL, score INTEGER);",
       false, 0, 3},
      {"a check", "PRAGMA user_version = 1;" + ours + ", CHECK (seconds < 0));", false, 0, kOurColumns},
      {"a trigger that aborts",
       "CREATE TRIGGER no_more BEFORE INSERT ON matches BEGIN SELECT RAISE(ABORT, 'no more rows'); END;", true, 3,
       kOurColumns},
      {"a trigger that rolls back",
       "CREATE TRIGGER no_more BEFORE INSERT ON matches BEGIN SELECT RAISE(ROLLBACK, 'no more rows'); END;", true, 3,
       kOurColumns},
      {"a trigger naming a missing table",
       "CREATE TRIGGER no_more AFTER INSERT ON matches BEGIN INSERT INTO gone VALUES(1); END;", true, 3, kOurColumns},
      {"a unique match number",
       "PRAGMA user_version = 1;" + ours + "); CREATE UNIQUE INDEX one_each ON matches(match_number);", false, 1, kOurColumns},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(File());
    if (!c.afterThree) Prepare(c.sql);
    log_.Clear();
    {
      auto store = Open();
      MatchHistory history(*store, log_);
      for (int match = 0; match < 8; ++match) {
        if (match == 3 && c.afterThree) RawSql(File(), c.sql);
        engine::PreferenceChanges changes;
        changes.Add("Game Count", 1).Add("Win Count", 1).Add("Pisti Count", 4).SetString("Last Game", "done");
        // The same deal played again: its match number repeats.
        history.Record(Record(kResultWon, 58, 0, 7), changes);
        EXPECT_TRUE(store->Commit(changes)) << "match " << match + 1;
      }
      EXPECT_EQ(store->GetInt("Win Count"), 8);
    }
    EXPECT_EQ(RawSql(File(), "SELECT key || '=' || value FROM preferences WHERE key LIKE '% Count' ORDER BY key"),
              (std::vector<std::string>{"Game Count=8", "Pisti Count=32", "Win Count=8"}));
    EXPECT_EQ(RawSql(File(), "SELECT count(*) FROM matches"), std::vector<std::string>{std::to_string(c.rowsKept)});
    EXPECT_EQ(RawSql(File(), "SELECT count(*) FROM pragma_table_info('matches')"),
              std::vector<std::string>{std::to_string(c.columns)})
        << "the game adds no columns to a table it did not make";
    EXPECT_EQ(log_.Lines().size(), 1u) << testing::PrintToString(log_.Lines());
  }
}

TEST_F(HistoryFile, KeepsTheNewestTenThousandRows) {
  std::string sql =
      "PRAGMA user_version = 1;"
      "CREATE TABLE matches(ended_at, match_number, target, difficulty, player_score, opponent_score,"
      " player_pisti, opponent_pisti, deals, result, seconds);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
      " INSERT INTO matches SELECT 1798000000, i, 51, 0, 50, 40, 1, 1, 2, 'won', 100 FROM n;";
  // The recursive query numbers the rows 1 to 10000 in insertion order, so the table is exactly
  // full and one more record must push out number 1.
  Prepare(sql);
  RecordWithCounter(Record(kResultLost, 33, 0, 424242));
  EXPECT_EQ(RawSql(File(), "SELECT count(*) FROM matches"), std::vector<std::string>{"10000"});
  EXPECT_EQ(RawSql(File(), "SELECT min(match_number) FROM matches WHERE result = 'won'"),
            std::vector<std::string>{"2"}) << "the oldest row went";
  const auto newest = ReadBack();
  ASSERT_FALSE(newest.empty());
  EXPECT_EQ(newest.front().number, 424242u);
}

TEST(HistorySummary, NumbersPerDifficultyFollowTheRecords) {
  // Oldest first here, reversed below: the history hands records newest first.
  std::vector<MatchRecord> records{Record(kResultWon, 60),     Record(kResultWon, 52),  Record(kResultLeft, 10),
                                   Record(kResultWon, 55),     Record(kResultLost, 30), Record(kResultWon, 70, 1),
                                   Record(kResultLost, 20, 1), Record(kResultWon, 51, 7)};
  std::reverse(records.begin(), records.end());
  const auto s = Summarize(records);
  // Difficulty 0 has five records: won 60, won 52, left 10, won 55, lost 30. Were the left match
  // passed over, the best streak would be 3.
  EXPECT_EQ(std::tie(s[0].played, s[0].won, s[0].lost, s[0].left), std::make_tuple(5, 3, 1, 1));
  EXPECT_EQ(s[0].bestStreak, 2) << "the left match ended the run of two";
  EXPECT_DOUBLE_EQ(s[0].WinRate(), 0.75) << "over decided matches";
  // The 10 points of the left match are kept out: 197 / 4 = 49.25.
  EXPECT_DOUBLE_EQ(s[0].AverageScore(), (60 + 52 + 55 + 30) / 4.0);
  EXPECT_DOUBLE_EQ(s[0].PistiPerMatch(), 2.0);
  EXPECT_EQ(std::tie(s[1].played, s[1].won, s[1].bestStreak), std::make_tuple(2, 1, 1));
  EXPECT_EQ(s[2].played, 0) << "an unknown difficulty counts nowhere";
  // With no decided match the rate is 0, not the result of a division by zero.
  EXPECT_DOUBLE_EQ(s[2].WinRate(), 0);

  // The rate starts afresh inside the window and runs from oldest to newest: a win, a loss and a
  // win give 1/1, 1/2 and 2/3.
  const std::vector<float> line = WinRateLine(records, 3);
  ASSERT_EQ(line.size(), 3u);  // the last three decided: won 55, lost 30, won 70
  EXPECT_FLOAT_EQ(line[0], 1.f);
  EXPECT_FLOAT_EQ(line[1], 0.5f);
  EXPECT_NEAR(line[2], 2 / 3.f, 1e-6);
  EXPECT_TRUE(WinRateLine({}, 50).empty());
}

// A seeded history of every kind of row, with rows the game cannot read among them, in a file and
// in memory: what the database works out for the popup is what the records say.
TEST(HistoryReads, SummaryAndPagesFromTheDatabaseFollowTheRecords) {
  TempFolder folder;
  engine::Log log;
  auto file = engine::OpenPreferences(folder.path() / "preferences.db", log);
  engine::MemoryPreferences memory;
  constexpr std::uint32_t kEveryRowHolds = 11;
  for (engine::PreferenceStore* store : {file.get(), static_cast<engine::PreferenceStore*>(&memory)}) {
    MatchHistory history(*store, log);
    std::vector<MatchRecord> recorded;  // oldest first
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % below;
    };
    engine::PreferenceChanges changes;
    for (int i = 0; i < 400; ++i) {
      const std::string_view results[] = {kResultWon, kResultWon, kResultLost, kResultLeft};
      MatchRecord r = Record(results[next(4)], static_cast<int>(next(120)), static_cast<int>(next(3)),
                             static_cast<MatchNumber>(i));
      r.playerPisti = static_cast<int>(next(6));
      if (next(10) == 0) {
        // A row another tool wrote that the game cannot read: it counts nowhere.
        engine::PreferenceRow row = ToRow(r);
        // One of the columns every readable row holds (the opponent's may be missing in any row).
        row[next(kEveryRowHolds)] = std::string("?");
        changes.Insert(MatchHistory::kTable, row);
        continue;
      }
      history.Record(r, changes);
      recorded.push_back(r);
    }
    store->Commit(changes);
    const std::vector<MatchRecord> newestFirst(recorded.rbegin(), recorded.rend());

    EXPECT_EQ(ByStyle(history.Summary()), Summarize(newestFirst));
    EXPECT_EQ(history.Count(), recorded.size());
    EXPECT_EQ(history.Last(recorded.size() + 5), newestFirst);
    const std::vector<MatchRecord> page = history.Page(20, 20);
    EXPECT_EQ(page, std::vector<MatchRecord>(newestFirst.begin() + 20, newestFirst.begin() + 40));
    EXPECT_TRUE(history.Page(recorded.size(), 20).empty());
    std::vector<MatchRecord> decided;
    for (const MatchRecord& r : newestFirst)
      if (r.Decided() && decided.size() < 50) decided.push_back(r);
    EXPECT_EQ(history.LastDecided(50), decided);
  }
}

TEST(HistoryReads, AnEmptyHistorySumsToNothing) {
  engine::Log log;
  engine::MemoryPreferences memory;
  MatchHistory history(memory, log);
  EXPECT_EQ(history.Summary(), HistorySummary{});
  EXPECT_EQ(history.Count(), 0u);
  EXPECT_TRUE(history.Page(0, 20).empty());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game
