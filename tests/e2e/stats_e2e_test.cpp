// Matches played by the simulator, then the game's Statistics popup: its numbers agree with the
// history table and with the lifetime counters, and a row's replay button deals that row's deals.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "e2e_support.h"
#include "game/core/chance.h"
#include "tests/engine/prefs_test_support.h"

namespace {

using e2e::Quote;

// The text of the first node of that name in a scene dump (one node a line).
std::string DumpText(const std::string& dump, const std::string& name) {
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"name\": \"" + name + "\"") == std::string::npos) continue;
    const std::size_t at = line.find("\"text\": \"");
    if (at == std::string::npos) return "<no text>";
    const std::size_t start = at + 9;
    return line.substr(start, line.find('"', start) - start);
  }
  return "<no node " + name + ">";
}

std::string Sql(const std::filesystem::path& file, const std::string& query) {
  const auto rows = enginetest::RawSql(file, query);
  return rows.empty() ? "" : rows.front();
}

TEST(StatsPopup, NumbersAgreeWithTheTableAndTheCountersAndARowReplaysItsDeals) {
  e2e::ScratchDir dir;
  const auto data = dir / "data";
  for (const char* flags : {"--matches 5 --seed 5 --difficulty 0", "--matches 4 --seed 6 --difficulty 1"}) {
    const auto run = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " " + flags + " --data-dir " + Quote(data));
    ASSERT_EQ(run.status, 0) << run.output;
  }
  const auto db = data / "preferences.db";
  const auto summary = (dir / "summary.json").string(), list = (dir / "list.json").string(),
             closed = (dir / "closed.json").string();
  e2e::WriteFile(dir / "script.txt", "wait 2.5\ntap levelBlack\nwait 1\ntap StatsButton\nwait 1.5\ndump " + summary +
                                         "\ntap StatsMatchesTab\nwait 0.2\ndump " + list +
                                         "\nkey Escape\nwait 1\ndump " + closed + "\ntap StatsButton\nwait 1.5\ntap "
                                         "StatsMatchesTab\nwait 0.2\ntap HistoryReplayButton1\nwait 1\nquit\n");
  const auto run = e2e::RunCommand(std::string(PISTI_BINARY) + " --headless --seed 2 --data-dir " + Quote(data) +
                                   " --trace " + Quote(dir / "t.jsonl") + " --script " + Quote(dir / "script.txt"));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string shown = e2e::ReadFile(summary);

  // Row r of the summary, column c: played, won, lost, ..., per difficulty.
  const auto cell = [&](int row, int difficulty) {
    return DumpText(shown, "StatsCell" + std::to_string(row) + std::to_string(difficulty));
  };
  int wins = 0;
  for (int d = 0; d <= 1; ++d) {
    SCOPED_TRACE("difficulty " + std::to_string(d));
    const std::string where = " FROM matches WHERE difficulty = " + std::to_string(d);
    EXPECT_EQ(cell(0, d), Sql(db, "SELECT count(*)" + where));
    EXPECT_EQ(cell(1, d), Sql(db, "SELECT count(*)" + where + " AND result = 'won'"));
    EXPECT_EQ(cell(2, d), Sql(db, "SELECT count(*)" + where + " AND result = 'lost'"));
    wins += std::stoi(cell(1, d));
  }
  EXPECT_GT(wins, 0);
  EXPECT_EQ(std::to_string(wins), Sql(db, "SELECT value FROM preferences WHERE key = 'Win Count'"));
  EXPECT_EQ(Sql(db, "SELECT sum(player_pisti) FROM matches WHERE result != 'left'"),
            Sql(db, "SELECT value FROM preferences WHERE key = 'Pisti Count'"));
  EXPECT_EQ(DumpText(shown, "StatsColumn0"), "Relaxed");

  // The lobby's back key closes the popup.
  EXPECT_EQ(DumpText(e2e::ReadFile(closed), "statsTitle"), "<no node statsTitle>");

  // The newest row comes first, and its button starts a match of its number.
  const std::string newest = DumpText(e2e::ReadFile(list), "Deal");
  EXPECT_EQ(newest, game::DealCode(static_cast<game::MatchNumber>(
                        std::stoul(Sql(db, "SELECT match_number FROM matches ORDER BY rowid DESC LIMIT 1")))));
  const std::string trace = e2e::ReadFile(dir / "t.jsonl");
  EXPECT_NE(trace.find("\"ev\":\"matchStart\",\"opener\":"), std::string::npos) << "a match started";
  EXPECT_NE(trace.find("\"deal\":\"" + newest + "\""), std::string::npos) << trace.substr(0, 200);
}

}  // namespace

namespace {

// `pisti --deal` names the first match's deals; the next match takes a fresh number.
TEST(DealFlag, FirstMatchDealsTheNumberAskedFor) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "script.txt", "wait 2.5\ntap LogoutNo\nwait 1\ntap PlayButton\nwait 1\nquit\n");
  const auto run = e2e::RunCommand(std::string(PISTI_BINARY) + " --headless --deal 123456789 --data-dir " +
                                   Quote(dir / "data") + " --trace " + Quote(dir / "t.jsonl") + " --script " +
                                   Quote(dir / "script.txt"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(e2e::ReadFile(dir / "t.jsonl").find("\"deal\":\"" + game::DealCode(123456789) + "\""), std::string::npos);
  const auto bad = e2e::RunCommand(std::string(PISTI_BINARY) + " --deal 1073741824");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("--deal"), std::string::npos) << bad.output;
}

}  // namespace
