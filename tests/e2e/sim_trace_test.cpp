/*
 * Plays matches with the simulator and checks the traces it writes, one JSON event to a line.
 * Events are fed in file order to a referee that keeps the state of the match, and its totals are
 * compared with the summary the simulator prints. Other tests compare whole traces or summaries
 * with each other, to show that a deal number fixes the cards and that the world budget changes
 * the play. One test takes a trace made elsewhere, named in the environment.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "trace_referee.h"

namespace {

// Whole matches through the real Game screen: every event of the trace follows the rules, and the
// simulator's counts agree with the trace.
TEST(SimTrace, EveryEventFollowsTheRules) {
  struct Case {
    const char* flags;
    // Has to agree with the flags: 101 where --length 101 is given, otherwise 51. The referee is
    // told it separately and does not learn it from the command line.
    int target;
  };
  for (const Case c : {Case{"--matches 12 --seed 1", 51}, Case{"--matches 4 --seed 9 --player random --difficulty 1 --length 101", 101},
                       Case{"--matches 4 --seed 4 --difficulty 2 --player expert --worlds 60", 51},
                       Case{"--matches 4 --seed 5 --difficulty 1 --player expert --worlds 60", 51}}) {
    e2e::ScratchDir dir;
    const auto run = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " " + c.flags + " --trace " +
                                     e2e::Quote(dir / "t.jsonl"));
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dir / "t.jsonl");
    // One referee for each run, since it carries the state from event to event. An event fed twice
    // or out of order would be judged against the wrong position.
    e2e::TraceReferee referee(c.target);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      e2e::JsonObject event;
      ASSERT_TRUE(e2e::JsonLine(line).Parse(event)) << "line " << number << ": " << line;
      const std::string problem = referee.Feed(event);
      // Feed answers with an empty string when the event is allowed and with a description when it
      // is not. The test stops at the first problem, because later events build on the broken one.
      ASSERT_EQ(problem, "") << c.flags << " line " << number << ": " << line;
    }
    e2e::JsonObject summary;
    // The summary is taken from the last opening brace in the output, so text printed before it
    // does no harm. This works only while the summary is a flat object; a nested one would make
    // the search land inside it.
    ASSERT_TRUE(e2e::JsonLine(run.output.substr(run.output.rfind('{'))).Parse(summary)) << run.output;
    EXPECT_EQ(static_cast<int>(e2e::Num(summary, "matches")), referee.Matches());
    EXPECT_EQ(static_cast<int>(e2e::Num(summary, "deals")), referee.Deals());
    // Every match has a winner, so the wins of the two sides add up to the matches played.
    EXPECT_EQ(e2e::Num(summary, "playerWins") + e2e::Num(summary, "opponentWins"), e2e::Num(summary, "matches"));
  }
}

}  // namespace

namespace {

// Checks a trace made elsewhere (PISTI_TRACE_FILE, with PISTI_TRACE_TARGET for a 101 match), e.g.
// `pisti-sim --matches 1000 --seed 1 --trace t.jsonl`; skipped when no file is named.
TEST(SimTrace, NamedTraceFollowsTheRules) {
  const char* file = std::getenv("PISTI_TRACE_FILE");
  if (!file) GTEST_SKIP() << "set PISTI_TRACE_FILE to check a trace";
  const char* target = std::getenv("PISTI_TRACE_TARGET");
  // Without PISTI_TRACE_TARGET the trace is judged as a match to 51, so one played to 101 needs
  // the variable set.
  e2e::TraceReferee referee(target ? std::atoi(target) : 51);
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    e2e::JsonObject event;
    ASSERT_TRUE(e2e::JsonLine(line).Parse(event)) << "line " << number;
    ASSERT_EQ(referee.Feed(event), "") << "line " << number << ": " << line;
  }
  // The totals tell how much was really checked, since a file with no lines passes too and reports
  // zero.
  std::printf("%d matches and %d deals follow the rules\n", referee.Matches(), referee.Deals());
}

}  // namespace

namespace {

// Each match's deals in a trace: the "deal" events between one matchStart and the next.
std::vector<std::vector<e2e::JsonObject>> DealsPerMatch(const std::filesystem::path& trace,
                                                       std::vector<std::string>& numbers) {
  std::vector<std::vector<e2e::JsonObject>> matches;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    e2e::JsonObject event;
    // Lines that do not parse are passed over here; judging the trace is the referee's work in the
    // tests above.
    if (!e2e::JsonLine(line).Parse(event)) continue;
    const std::string& ev = e2e::Str(event, "ev");
    if (ev == "matchStart") {
      matches.emplace_back();
      // Numbers are added to the caller's list and never cleared, so after several calls it covers
      // all the traces read.
      numbers.push_back(e2e::Str(event, "deal"));
    }
    // A deal belongs to the match opened last. The check for an empty list keeps back() from being
    // called before any matchStart has been seen.
    if (ev == "deal" && !matches.empty()) matches.back().push_back(event);
  }
  return matches;
}

// One match number deals the same deals to every match that plays it, whatever the seed, the
// player's policy and the bot do in between; only how many deals a match lasts may differ.
TEST(SimTrace, DealNumberDealsTheSameDealsWhateverThePlayersDo) {
  e2e::ScratchDir dir;
  std::vector<std::vector<e2e::JsonObject>> all;
  std::vector<std::string> numbers;
  for (const char* flags : {"--seed 1 --player greedy", "--seed 2 --player random --difficulty 1"}) {
    // Both runs use the same path, so each trace has to be read before the next run replaces it.
    const auto trace = dir / "t.jsonl";
    const auto run = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " --matches 3 --deal 7KQ-2MZ " + flags +
                                     " --trace " + e2e::Quote(trace));
    ASSERT_EQ(run.status, 0) << run.output;
    const auto matches = DealsPerMatch(trace, numbers);
    all.insert(all.end(), matches.begin(), matches.end());
  }
  // Two runs of three matches give six. Stopping here also ensures that front() below has a match
  // to return.
  ASSERT_EQ(all.size(), 6u);
  for (const std::string& number : numbers) EXPECT_EQ(number, "7KQ-2MZ");
  for (const auto& match : all) {
    // Matches may last a different number of deals, so only the shared ones are compared: if the
    // first match has 5 and this one 3, deals 0 to 2 are checked.
    for (std::size_t d = 0; d < std::min(match.size(), all.front().size()); ++d) {
      for (const char* side : {"middle", "player", "opponent"}) {
        EXPECT_EQ(e2e::List(match[d], side), e2e::List(all.front()[d], side)) << "deal " << d << " " << side;
      }
    }
  }

  // The same number with its last character missing must be refused as a bad flag, not completed
  // or taken as another deal.
  const auto bad = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " --matches 1 --deal 7KQ-2M");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("--deal"), std::string::npos) << bad.output;
}

}  // namespace

namespace {

// Runs the simulator and returns the whole trace as one string, so that two runs can be compared
// byte for byte. It uses EXPECT because ASSERT cannot be used in a function that returns a value;
// a failed run is recorded and the test goes on.
std::string TraceOf(const std::string& flags, const std::filesystem::path& file) {
  const auto run = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " " + flags + " --trace " + e2e::Quote(file));
  EXPECT_EQ(run.status, 0) << flags << ": " << run.output;
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The world budget reaches the expert on both sides of the table, and takes only sensible numbers.
TEST(SimTrace, TheWorldBudgetReachesTheExpertOnEitherSide) {
  e2e::ScratchDir dir;
  // The first flags leave the player at its default and set the difficulty to 2, and the second
  // make the player the expert against difficulty 1, so each side is tried in turn.
  for (const char* flags : {"--matches 2 --seed 3 --difficulty 2", "--matches 2 --seed 3 --difficulty 1 --player expert"}) {
    const std::string few = TraceOf(std::string(flags) + " --worlds 1", dir / "few.jsonl");
    const std::string again = TraceOf(std::string(flags) + " --worlds 1", dir / "again.jsonl");
    // Each comparison needs the other: equal traces for the same budget show that chance does not
    // make runs differ, so the difference seen here can only come from the budget.
    const std::string many = TraceOf(std::string(flags) + " --worlds 200", dir / "many.jsonl");
    EXPECT_EQ(few, again) << flags << ": the same seed and budget play the same matches";
    EXPECT_NE(few, many) << flags << ": one world a choice plays other cards than two hundred";
  }
  // The rules alone play the same matches with the same budget.
  for (const char* flags : {"--matches 6 --seed 8 --difficulty 2 --player expert --worlds 30",
                            "--matches 6 --seed 8 --difficulty 1 --player expert --worlds 30"}) {
    e2e::JsonObject full, rules;
    // The two runs differ only in --rules-only, so any count that moves would mean that leaving
    // out the screens changed the play.
    const auto a = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " " + flags);
    const auto b = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " " + flags + " --rules-only");
    ASSERT_TRUE(e2e::JsonLine(a.output.substr(a.output.rfind('{'))).Parse(full)) << a.output;
    ASSERT_TRUE(e2e::JsonLine(b.output.substr(b.output.rfind('{'))).Parse(rules)) << b.output;
    for (const char* key : {"matches", "playerWins", "deals", "playerPisti", "opponentPisti", "playerOpened"}) {
      EXPECT_EQ(e2e::Num(full, key), e2e::Num(rules, key)) << flags << ": " << key;
    }
  }
  // Zero, a negative number, a word and a number that is too large; each must end with status 2
  // and name the flag.
  for (const char* bad : {"0", "-3", "many", "100001"}) {
    const auto run = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " --matches 1 --worlds " + bad);
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_NE(run.output.find("--worlds"), std::string::npos) << run.output;
  }
}

}  // namespace
