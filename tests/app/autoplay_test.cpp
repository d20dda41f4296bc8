// The automatic player on a real Game screen: it closes the three face-down cards it took after a
// look, as a person does, and throws nothing while they are shown.

#include "app/autoplay.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

class AutoplayTest : public GameScreenFixture {};

TEST_F(AutoplayTest, TheDemoClosesTheThreeCardsAfterALookAndPlaysNothingUnderThem) {
  app::Autoplayer autoplayer(*engine_, state_, "greedy", 7, /*pressesPopups=*/false);
  // The player opens and its five takes the middle, three face-down cards with it.
  StartMatch(ArrangedDeal{"player", {"C01", "D13", "H04", "S05"}, {"C05"}, {"S06"}, {0, 0, 0, 0}});
  ASSERT_TRUE(RunUntil([&] { return Shown("ThreeCardContainer"); }, 10));
  const double opened = engine_->Time();
  const std::size_t throwsBefore = Events("throw").size();
  ASSERT_TRUE(RunUntil([&] { return !Shown("ThreeCardContainer"); }, 5)) << "the demo leaves the three cards open";
  const double closedAfter = engine_->Time() - opened;
  EXPECT_GE(closedAfter, 1.3) << "a person looks at them first";
  EXPECT_LE(closedAfter, 2.0);
  for (const Event& e : Events("throw")) {
    const bool underThem = e.Time() > opened && e.Time() < opened + closedAfter;
    EXPECT_FALSE(e.Text("side") == "player" && underThem) << "a throw at " << e.Time();
  }
  // Then the match goes on, with the player's next card.
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Event& e : Events("throw")) {
          if (e.Text("side") == "player" && e.Time() > opened) return true;
        }
        return false;
      },
      10));
  EXPECT_GT(Events("throw").size(), throwsBefore);
}

}  // namespace
}  // namespace game::matchtest
