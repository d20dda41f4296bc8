// A full-screen ad holds the game: from the moment it covers the table after "New Deck" until it
// is closed, the game's clock stands, so the next deal and the opponent's opening throw happen
// after it, where the player sees them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "json_lite.h"

namespace {

using e2e::Quote;

struct Dump {
  double time = -1;
  std::string nodes;  // every line after the first
  bool Has(const std::string& name) const { return nodes.find("\"name\": \"" + name + "\"") != std::string::npos; }
};

Dump ReadDump(const std::filesystem::path& file) {
  std::istringstream lines(e2e::ReadFile(file));
  Dump dump;
  std::string head;
  std::getline(lines, head);
  const std::size_t at = head.find("\"time\": ");
  if (at != std::string::npos) dump.time = std::stod(head.substr(at + 8));
  for (std::string line; std::getline(lines, line);) dump.nodes += line + "\n";
  return dump;
}

std::vector<e2e::JsonObject> Events(const std::string& trace) {
  std::vector<e2e::JsonObject> events;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    e2e::JsonObject event;
    if (e2e::JsonLine(line).Parse(event)) events.push_back(std::move(event));
  }
  return events;
}

TEST(AdClock, AFullScreenAdHoldsTheGameUntilItIsClosed) {
  e2e::ScratchDir dir;
  // The player's cards go by themselves; the popups and the ad are the script's to press.
  const std::string script =
      "wait 3\ntap LogoutNo\nwait 2\ntap PlayButton\nwaitfor NewDeckButton 400\nwait 1.5\ntap NewDeckButton\n"
      "wait 0.1\ndump " + (dir / "covered.json").string() + "\nwait 3\ndump " + (dir / "later.json").string() +
      "\ntap AdCloseButton\ndump " + (dir / "closed.json").string() + "\nwait 3\ndump " +
      (dir / "after.json").string() + "\nquit\n";
  const auto run = e2e::RunHeadless(dir, script, "--seed 20 --autoplay greedy --trace " + Quote(dir / "t.jsonl"));
  ASSERT_EQ(run.status, 0) << run.output;

  const Dump covered = ReadDump(dir / "covered.json"), later = ReadDump(dir / "later.json"),
             closed = ReadDump(dir / "closed.json"), after = ReadDump(dir / "after.json");
  ASSERT_TRUE(covered.Has("AdInterstitialOverlay")) << "the first deck end shows the interstitial";
  // Three seconds under the ad: no time passes and nothing on the table moves.
  EXPECT_DOUBLE_EQ(later.time, covered.time);
  EXPECT_EQ(later.nodes, covered.nodes);
  // Closed, the clock goes on from where it stood, and the table with it.
  EXPECT_FALSE(closed.Has("AdInterstitialOverlay"));
  EXPECT_NEAR(closed.time, covered.time, 2.0 / 60);
  EXPECT_NEAR(after.time, closed.time + 3, 2.0 / 60);
  EXPECT_NE(after.nodes, closed.nodes);

  // The second deal's first throw comes after the ad, as late after it as a deal's layout takes.
  const auto events = Events(e2e::ReadFile(dir / "t.jsonl"));
  int deals = 0;
  double firstThrow = -1;
  for (const auto& event : events) {
    const auto& kind = std::get<std::string>(event.at("ev"));
    if (kind == "deal") ++deals;
    if (kind == "throw" && deals == 2 && firstThrow < 0) firstThrow = std::get<double>(event.at("t"));
  }
  ASSERT_EQ(deals, 2);
  ASSERT_GT(firstThrow, 0) << "the second deal was played";
  EXPECT_GT(firstThrow, closed.time + 1.0) << "the opening throw came under the ad";
}

}  // namespace
