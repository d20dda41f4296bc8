// The match history on a store file holding the most rows it keeps, and one another tool filled
// with a million: reading one page of 20 (what the list shows), what the Statistics popup reads when
// it opens (the summary per difficulty, the charts' last 50 decided matches, the first page), and
// recording one match with its counters (one synced transaction).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "game/core/match_history.h"
#include "game/profile/match_stats.h"

namespace {

// A fresh folder of its own under the system's temporary folder, so that two runs side by side (or a
// folder another user left behind) never share a store; removed with the benchmark's history.
struct TemporaryFolder {
  TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "pisti-bench-history-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder: " + name);
    path = name;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::filesystem::path path;
};

// A store file in `folder` whose history holds `rows` rows, written in one go.
std::filesystem::path History(const std::filesystem::path& folder, std::size_t rows) {
  const auto file = folder / "preferences.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const std::string sql =
      "PRAGMA user_version = 1;"
      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
      "CREATE TABLE matches(ended_at, match_number, target, difficulty, player_score, opponent_score,"
      " player_pisti, opponent_pisti, deals, result, seconds);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(rows) +
      ") INSERT INTO matches SELECT 1798000000 + i * 300, i, 51, i % 2, 40 + i % 30, 30 + i % 25, i % 5, i % 3,"
      " 1 + i % 4, CASE WHEN i % 3 = 0 THEN 'lost' ELSE 'won' END, 200 FROM n;";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return file;
}

struct OpenHistory {
  explicit OpenHistory(std::size_t rows = game::MatchHistory::kMaxRows)
      : store(engine::OpenPreferences(History(folder.path, rows), log)), history(*store, log) {}
  TemporaryFolder folder;
  engine::Log log;
  std::unique_ptr<engine::PreferenceStore> store;
  game::MatchHistory history;
};

constexpr std::size_t kMillion = 1000000;

void BM_HistoryPage(benchmark::State& state) {
  OpenHistory open(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.history.Page(100, 20));
}
BENCHMARK(BM_HistoryPage)->Arg(game::MatchHistory::kMaxRows)->Arg(kMillion)->Unit(benchmark::kMicrosecond);

void BM_HistoryPopupReads(benchmark::State& state) {
  OpenHistory open(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(open.history.Summary());
    benchmark::DoNotOptimize(open.history.LastDecided(50));
    benchmark::DoNotOptimize(open.history.Page(0, 20));
  }
}
BENCHMARK(BM_HistoryPopupReads)->Arg(game::MatchHistory::kMaxRows)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// What a scrolling list asks first: how many records there are.
void BM_HistoryCount(benchmark::State& state) {
  OpenHistory open(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.history.Count());
}
BENCHMARK(BM_HistoryCount)->Arg(game::MatchHistory::kMaxRows)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// With a full table each record also drops the oldest row.
void BM_HistoryRecordWithCounters(benchmark::State& state) {
  OpenHistory open(static_cast<std::size_t>(state.range(0)));
  game::MatchRecord record;
  record.result = std::string(game::kResultWon);
  for (auto _ : state) {
    engine::PreferenceChanges changes;
    changes.Add("Win Count", 1).Add("Pisti Count", 2).SetString("Last Game", "done");
    open.history.Record(record, changes);
    open.store->Commit(changes);
  }
}
BENCHMARK(BM_HistoryRecordWithCounters)->Arg(1000)->Arg(game::MatchHistory::kMaxRows)->Unit(benchmark::kMillisecond);

}  // namespace
