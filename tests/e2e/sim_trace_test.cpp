#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "e2e_support.h"
#include "trace_referee.h"

namespace {

// Whole matches through the real Game screen: every event of the trace follows the rules, and the
// simulator's counts agree with the trace.
TEST(SimTrace, EveryEventFollowsTheRules) {
  struct Case {
    const char* flags;
    int target;
  };
  for (const Case c : {Case{"--matches 12 --seed 1", 51}, Case{"--matches 4 --seed 9 --player random --difficulty 1 --length 101", 101}}) {
    e2e::ScratchDir dir;
    const auto run = e2e::RunCommand(std::string(PISTI_SIM_BINARY) + " " + c.flags + " --trace " +
                                     e2e::Quote(dir / "t.jsonl"));
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dir / "t.jsonl");
    e2e::TraceReferee referee(c.target);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      e2e::JsonObject event;
      ASSERT_TRUE(e2e::JsonLine(line).Parse(event)) << "line " << number << ": " << line;
      const std::string problem = referee.Feed(event);
      ASSERT_EQ(problem, "") << c.flags << " line " << number << ": " << line;
    }
    e2e::JsonObject summary;
    ASSERT_TRUE(e2e::JsonLine(run.output.substr(run.output.rfind('{'))).Parse(summary)) << run.output;
    EXPECT_EQ(static_cast<int>(e2e::Num(summary, "matches")), referee.Matches());
    EXPECT_EQ(static_cast<int>(e2e::Num(summary, "deals")), referee.Deals());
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
  std::printf("%d matches and %d deals follow the rules\n", referee.Matches(), referee.Deals());
}

}  // namespace
