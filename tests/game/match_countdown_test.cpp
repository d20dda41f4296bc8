// The turn countdown on the real Game screen: the timeline of one turn, the player's unlimited
// time, which side a marker opens, and the watchdog that throws for a stalled bot.

#include "game/opponent/count_down_manager.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

// Nothing captures the first throw; the bot answers H07 with D07 by rank, without any draw.
ArrangedDeal QuietDeal(const std::string& opener = "player") {
  ArrangedDeal deal;
  deal.opener = opener;
  deal.middle = {"C02", "D03", "H04", "S05"};
  deal.player = {"H07", "C08", "D12", "S09"};
  deal.opponent = {"D07", "H11", "C12", "S02"};
  return deal;
}

float Alpha(engine::Node* image) { return image && image->image ? image->image->color.a : -1; }

class CountDownTest : public GameScreenFixture {};

TEST_F(CountDownTest, OneTurnOpensClosesAndHandsOverOnTime) {
  StartMatch(QuietDeal());
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow() && Shown("playerCountDown"); }, 5));
  Run(0.3);
  EXPECT_FLOAT_EQ(Alpha(Find("playerIndicatorIn")), 1);

  engine_->GetRandom().Script({0, 0, 0});  // the flight
  context_->chance.bot.ScriptOne(0.42);     // the bot's pause
  engine_->TapNode("H07");
  Frame();
  const double thrown = engine_->Time();
  Run(0.1);
  EXPECT_LT(Alpha(Find("playerIndicatorIn")), 1) << "the thrower's indicator fades at once";
  ASSERT_TRUE(RunUntil([&] { return Shown("opponentCountDown"); }, 1));
  const double botTurn = engine_->Time();
  EXPECT_NEAR(botTurn - thrown, 0.3, 1.5 / 60);
  EXPECT_FALSE(Shown("playerCountDown"));
  ASSERT_TRUE(RunUntil([&] { return !state_.deck.cardProtection; }, 1));
  EXPECT_NEAR(engine_->Time() - botTurn, 0.3, 1.5 / 60);

  ASSERT_TRUE(RunUntil([&] { return Events("throw").size() == 2; }, 2));
  const double botThrew = engine_->Time();
  EXPECT_NEAR(botThrew - botTurn, 0.42, 1.5 / 60);
  ASSERT_TRUE(RunUntil([&] { return !Shown("opponentCountDown"); }, 1));
  EXPECT_LE(engine_->Time() - botThrew, 0.1 + 1.5 / 60) << "the bot's display closes once the turn has passed";
  ASSERT_TRUE(RunUntil([&] { return Shown("playerCountDown"); }, 2));
  EXPECT_NEAR(engine_->Time() - botThrew, 0.3, 1.5 / 60);
}

TEST_F(CountDownTest, PlayerHasNoTimeLimit) {
  StartMatch(QuietDeal());
  Run(120);
  EXPECT_EQ(state_.turn.playerTurn, "1");
  EXPECT_FALSE(Last("throw"));
  EXPECT_TRUE(Shown("playerCountDown"));
  EXPECT_TRUE(TableAcceptsThrow());
  EXPECT_FALSE(log_.Contains("BotStillNotPlaying-001"));
}

TEST_F(CountDownTest, AnyMarkerButThePlayersOpensTheBotsCountdown) {
  for (const char* marker : {"0", "2"}) {
    StartMatch(QuietDeal());
    ASSERT_TRUE(RunUntil([&] { return Shown("playerCountDown"); }, 5));
    state_.turn.playerTurn = marker;
    Screen().StartRoutine(Get<CountDownManager>().TurnCountDown());
    Run(0.3 + 1.0 / 60);
    EXPECT_TRUE(Shown("opponentCountDown")) << marker;
    EXPECT_FALSE(Shown("playerCountDown")) << marker;
  }
}

TEST_F(CountDownTest, LastThrowOfAHandPairOpensNoTurnUntilTheNextHandsAreLaidOut) {
  // The player opens; after eight throws both hands are empty and the bot's last card lands.
  StartMatch(QuietDeal());
  ASSERT_TRUE(RunUntil(
      [&] {
        if (TableAcceptsThrow()) engine_->TapNode(state_.deck.playerTurnCards.front());
        return Events("throw").size() == 8;
      },
      30));
  ASSERT_TRUE(RunUntil([&] { return Events("hand").size() == 2; }, 2));
  const double dealt = engine_->Time();
  ASSERT_TRUE(RunUntil([&] { return Shown("playerCountDown"); }, 3));
  // The new hands take 8 × 0.17 s to lay out, then the countdown waits its 0.3 s.
  EXPECT_NEAR(engine_->Time() - dealt, 8 * 0.17 + 0.3, 2.0 / 60);
  EXPECT_EQ(state_.turn.playerTurn, "1");
}

TEST_F(CountDownTest, WatchdogThrowsTheFirstCardOfAStalledBot) {
  StartMatch(QuietDeal("opponent"));
  ASSERT_TRUE(RunUntil([&] { return Shown("opponentCountDown"); }, 5));
  const double botTurn = engine_->Time();
  // The bot misses its moment to play: nothing names a card this turn.
  state_.logic.gameEnd = true;
  Run(0.6);
  state_.logic.gameEnd = false;
  const std::string first = state_.deck.opponentTurnCards.front();
  Run(14);
  EXPECT_FALSE(Last("throw")) << "no throw before the stall has lasted 15 s";
  ASSERT_TRUE(RunUntil([&] { return Last("throw").has_value(); }, 2));
  EXPECT_EQ(Last("throw")->Text("side"), "opponent");
  EXPECT_EQ(Last("throw")->Text("card"), first);
  EXPECT_NEAR(engine_->Time() - botTurn, 15.25, 2.0 / 60);
  EXPECT_EQ(log_.Count("BotStillNotPlaying-001"), 1u);
  EXPECT_EQ(log_.Count("BotStillNotPlaying-002"), 1u);
  Run(3);
  EXPECT_EQ(Events("throw").size(), 1u) << "the bot throws once that turn";
  EXPECT_EQ(state_.turn.playerTurn, "1");
  EXPECT_TRUE(CardsConserved());
}

TEST_F(CountDownTest, WatchdogLeavesABotThatPlaysAlone) {
  StartMatch(QuietDeal("opponent"));
  ASSERT_TRUE(RunUntil([&] { return Last("throw").has_value(); }, 5));
  Run(20);
  EXPECT_EQ(Events("throw").size(), 1u);
  EXPECT_EQ(log_.Count("BotStillNotPlaying-001"), 1u);
  EXPECT_EQ(log_.Count("BotStillNotPlaying-002"), 1u);
}

}  // namespace
}  // namespace game::matchtest
