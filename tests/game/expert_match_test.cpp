// The expert on the real Game screen: its matches are dealt fairly, it names its card through the
// same countdown and queue as the other bots, and the table keeps for it only what it may see.

#include "game/match/deck_manager.h"
#include "game/opponent/expert_view.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

// A deal no player-friendly deal could make: two jacks in the middle, one of them face up on top.
ArrangedDeal JacksInTheMiddle() {
  ArrangedDeal deal;
  deal.fairDeals = true;
  deal.middle = {"C10", "D03", "H04", "S05"};
  deal.player = {"H07", "C08", "D12", "S09"};
  deal.opponent = {"D07", "H11", "C12", "S02"};
  return deal;
}

bool Holds(const Codes& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

class ExpertMatchTest : public GameScreenFixture {
 protected:
  ExpertMatchTest() { prefs_.SetInt("Game Dif", 2); }
};

TEST_F(ExpertMatchTest, DealsFairlyAndAnswersInTheBotsTime) {
  StartMatch(JacksInTheMiddle());
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow() && Shown("playerCountDown"); }, 5));
  Run(0.3);
  EXPECT_EQ(state_.deck.cardsInTheMiddle, JacksInTheMiddle().middle) << "a plain deal keeps the jacks where they fell";
  EXPECT_EQ(ExpertViewOf(state_, "opponent", 51, -1).seen, (Codes{"S05"})) << "only the face-up card is seen";

  engine_->GetRandom().Script({0, 0, 0});  // the flight
  context_->chance.bot.ScriptOne(0.42);     // the bot's pause
  engine_->TapNode("H07");
  Frame();
  ASSERT_TRUE(RunUntil([&] { return Shown("opponentCountDown"); }, 1));
  const double botTurn = engine_->Time();
  ASSERT_TRUE(RunUntil([&] { return Holds(state_.deck.cardsInTheMiddle, "D07"); }, 2)) << "the expert pairs H07";
  EXPECT_NEAR(engine_->Time() - botTurn, 0.42, 1.5 / 60);

  ASSERT_TRUE(RunUntil([&] { return state_.sight.faceDownTakenBy == "opponent"; }, 2));
  const ExpertView expert = ExpertViewOf(state_, "opponent", 51, -1);
  const ExpertView player = ExpertViewOf(state_, "player", 51, -1);
  for (const std::string code : {"C10", "D03", "H04"}) {
    EXPECT_TRUE(Holds(expert.seen, code)) << "the expert took " << code;
    EXPECT_FALSE(Holds(player.seen, code)) << "the player never saw " << code;
  }
  EXPECT_TRUE(Holds(player.seen, "H07") && Holds(player.seen, "D07"));

  Get<DeckManager>().ClearAllLists();
  EXPECT_TRUE(state_.sight.throws.empty() && state_.sight.faceUpMiddle.empty() &&
              state_.sight.faceDownTakenBy.empty())
      << "a new deal is a fresh deck";
}

}  // namespace
}  // namespace game::matchtest
