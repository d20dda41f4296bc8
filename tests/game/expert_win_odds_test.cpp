// The chance of winning the match from the scores at a deal's end.

#include "game/opponent/expert_win_odds.h"

#include <gtest/gtest.h>

namespace game::expert {
namespace {

TEST(ExpertWinOddsTest, ADecidedMatchIsWonOrLost) {
  struct Case {
    int own, other, target;
    double odds;
  };
  for (const WinOdds* odds : {&FairOdds(), &PlayersOddsAgainstTheBot()}) {
    for (const Case c : {Case{58, 51, 51, 1}, Case{50, 52, 51, 0}, Case{101, 40, 101, 1}, Case{60, 120, 101, 0},
                         Case{51, 50, 51, 1}}) {
      EXPECT_EQ(odds->At(c.own, c.other, c.target), c.odds) << c.own << ":" << c.other << " to " << c.target;
    }
    // Level at the target: the match goes on, and neither side has it yet.
    const double level = odds->At(51, 51, 51);
    EXPECT_GT(level, 0);
    EXPECT_LT(level, 1);
  }
}

TEST(ExpertWinOddsTest, MorePointsAreBetterAndFairDealsAreEven) {
  const WinOdds& fair = FairOdds();
  EXPECT_NEAR(fair.At(0, 0, 51), 0.5, 1e-9);
  EXPECT_NEAR(fair.At(30, 30, 101), 0.5, 1e-9);
  for (const int target : {51, 101}) {
    for (int a = 0; a < target; a += 7) {
      for (int b = 0; b < target; b += 5) {
        EXPECT_NEAR(fair.At(a, b, target) + fair.At(b, a, target), 1.0, 1e-9) << a << ":" << b;
        EXPECT_GE(fair.At(a + 1, b, target), fair.At(a, b, target)) << a << ":" << b;
        EXPECT_LE(fair.At(a, b + 1, target), fair.At(a, b, target)) << a << ":" << b;
      }
    }
  }
  // Points count for more as the end comes near: ten points are worth more at 40 than at 0.
  EXPECT_GT(fair.At(50, 40, 51) - fair.At(40, 40, 51), fair.At(10, 0, 51) - fair.At(0, 0, 51));
  // The player's deals against the bot favour the player.
  EXPECT_GT(PlayersOddsAgainstTheBot().At(0, 0, 51), 0.75);
}

// A match to 51 is the last stretch of a match to 101 from 50 points each.
TEST(ExpertWinOddsTest, AShorterMatchIsTheEndOfALongerOne) {
  for (const WinOdds* odds : {&FairOdds(), &PlayersOddsAgainstTheBot()}) {
    for (int a = 0; a < 51; a += 3) {
      for (int b = 0; b < 51; b += 4) EXPECT_DOUBLE_EQ(odds->At(a, b, 51), odds->At(a + 50, b + 50, 101));
    }
  }
}

}  // namespace
}  // namespace game::expert
