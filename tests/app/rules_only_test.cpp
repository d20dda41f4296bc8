// The rules alone play the very matches the Game screen plays: for the same seed, opponent, player and
// length every count comes out the same (only the game time is not kept). A rule that the table
// applies differently from the model, or a draw one of them makes and the other does not, moves a
// count here.

#include "app/rules_only.h"

#include <gtest/gtest.h>

#include <string>

#include "app/simulation.h"

namespace app {
namespace {

std::string Counts(const SimResult& r) {
  return std::to_string(r.matches) + " matches, " + std::to_string(r.playerWins) + "/" +
         std::to_string(r.opponentWins) + " wins, " + std::to_string(r.deals) + " deals, " +
         std::to_string(r.playerPisti) + "/" + std::to_string(r.opponentPisti) + " pişti, " +
         std::to_string(r.playerOpened) + " opened";
}

TEST(RulesOnly, PlaysTheSameMatchesAsTheGameScreen) {
  struct Case {
    std::uint64_t seed;
    int difficulty;
    const char* player;
    const char* length;
    long long matches;
  };
  const Case cases[] = {
      {1, 0, "greedy", "51", 25},  {2, 0, "random", "51", 25},  {3, 1, "greedy", "51", 25},
      {4, 1, "random", "101", 10}, {5, 2, "greedy", "51", 15},  {6, 2, "random", "51", 15},
      {7, 0, "expert", "51", 8},   {8, 1, "expert", "51", 8},   {9, 2, "expert", "101", 4},
  };
  for (const Case& c : cases) {
    SimOptions options;
    options.matches = c.matches;
    options.seed = c.seed;
    options.difficulty = c.difficulty;
    options.player = c.player;
    options.length = c.length;
    const SimResult screens = Simulate(options);
    ASSERT_TRUE(screens.ok) << screens.error;
    options.rulesOnly = true;
    const SimResult rules = SimulateRulesOnly(options);
    EXPECT_EQ(Counts(rules), Counts(screens))
        << "seed " << c.seed << ", difficulty " << c.difficulty << ", player " << c.player << ", length " << c.length;
  }
}

TEST(RulesOnly, AReplayedNumberPlaysTheSameDealsEveryMatch) {
  SimOptions options;
  options.matches = 6;
  options.seed = 12;
  options.deal = 4242;
  const SimResult screens = Simulate(options);
  ASSERT_TRUE(screens.ok) << screens.error;
  const SimResult rules = SimulateRulesOnly(options);
  EXPECT_EQ(Counts(rules), Counts(screens));
  EXPECT_TRUE(rules.playerOpened == 0 || rules.playerOpened == options.matches) << "one number, one opener";
}

}  // namespace
}  // namespace app
