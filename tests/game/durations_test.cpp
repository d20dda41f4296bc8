#include "game/core/durations.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// At the normal speed every time is exactly the number written, in its own type: a float that went
// through a double and back must not come out a hair off, or every recorded match would drift.
TEST(DurationsTest, TheNormalSpeedKeepsEveryTimeExactlyAsWritten) {
  static_assert(kSpeedFactor == 1);
  EXPECT_EQ(kDurations.flight.flight, 0.27f);
  EXPECT_EQ(kDurations.flight.flightShrink, 0.13f);
  EXPECT_EQ(kDurations.turn.turnOpen, 0.3);
  EXPECT_EQ(kDurations.turn.watch, 20.0);
  EXPECT_EQ(kDurations.celebration.burstBStep, 0.07f);
  EXPECT_EQ(kDurations.tutorial.deckWaveWait, 0.05);
}

TEST(DurationsTest, ASpeedFactorDividesEveryTime) {
  struct Case {
    double seconds, factor, expected;
  };
  const Case cases[] = {{0.3, 1, 0.3}, {0.3, 2, 0.15}, {20, 4, 5}, {0.6, 0.5, 1.2}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(AtSpeed(c.seconds, c.factor), c.expected) << c.seconds << " at " << c.factor;
    EXPECT_FLOAT_EQ(AtSpeed(static_cast<float>(c.seconds), c.factor), static_cast<float>(c.expected))
        << c.seconds << " at " << c.factor;
  }
}

}  // namespace
}  // namespace game
