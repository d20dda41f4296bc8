// The throw queue and the throw on the real Game screen: which touches queue a throw, which queued
// throws the table refuses, the order and spacing of queued throws, and the flight into the middle.

#include "game/match/deck_manager.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

using ::testing::ElementsAre;

// Nothing in the middle is worth a point and nothing in either first hand captures it.
ArrangedDeal QuietDeal(const std::string& opener = "player") {
  ArrangedDeal deal;
  deal.opener = opener;
  deal.middle = {"C02", "D03", "H04", "S05"};
  // The last two digits are the rank, and 10 is the jack. Neither hand holds a 05 for the face-up
  // S05 or a jack, but the bot's D07 can take H07 once the player has thrown it.
  deal.player = {"H07", "C08", "D12", "S09"};
  deal.opponent = {"D07", "H11", "C12", "S02"};
  return deal;
}

class ThrowTest : public GameScreenFixture {
 protected:
  void StartOnPlayersTurn() {
    StartMatch(QuietDeal());
    // The layout takes a little over 2 s, well inside the limit of 5. Waiting for the countdown as
    // well makes sure the player's turn has really opened.
    ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow() && Shown("playerCountDown"); }, 5));
  }
};

TEST_F(ThrowTest, TouchesAreIgnoredWhileTheTableIsBusy) {
  const struct {
    const char* why;
    // Called with true to raise one lock and with false to put it back, so each case tests its
    // lock alone.
    std::function<void(AppState&, bool)> set;
  } cases[] = {
      {"bot on turn", [](AppState& s, bool on) { s.turn.playerTurn = on ? "2" : "1"; }},
      {"a throw being resolved", [](AppState& s, bool on) { s.deck.takenProtection = on; }},
      {"a capture animating", [](AppState& s, bool on) { s.deck.animProtection = on; }},
      {"the queue running", [](AppState& s, bool on) { s.deck.orderProtection = on; }},
  };
  StartOnPlayersTurn();
  for (const auto& c : cases) {
    c.set(state_, true);
    engine_->TapNode("H07");
    Run(0.5);
    // No frame runs between releasing the lock and the checks, so a touch that had been queued
    // behind it would still be seen in throwingOrder.
    c.set(state_, false);
    EXPECT_TRUE(state_.deck.throwingOrder.empty()) << c.why;
    EXPECT_FALSE(Last("throw")) << c.why;
  }
  // The same card goes through now, which shows that the locks were what stopped it and that none
  // is left on.
  ThrowWhenAccepted("H07");
  EXPECT_EQ(Last("throw")->Text("card"), "H07");
}

TEST_F(ThrowTest, CardsOutsideThePlayersHandAreQueuedButNeverThrown) {
  StartOnPlayersTurn();
  // UNCard is the name of the bot's face-down cards, and the other two lie in the middle. The
  // queue must drop such an entry without a throw and without passing the turn, or it would block
  // the throws behind it.
  for (const char* name : {"UNCard", "S05", "C02"}) {
    ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 1));
    engine_->TapNode(name);
    Frame();
    Run(0.3);
    EXPECT_TRUE(state_.deck.throwingOrder.empty()) << name << " stays queued";
    EXPECT_FALSE(Last("throw")) << name;
    EXPECT_EQ(state_.turn.playerTurn, "1") << name;
  }
  EXPECT_TRUE(CardsConserved());
  ThrowWhenAccepted("C08");
  EXPECT_EQ(Last("throw")->Text("card"), "C08");
}

TEST_F(ThrowTest, SameEntryIsQueuedOnce) {
  StartMatch(QuietDeal());
  DeckManager& deck = Get<DeckManager>();
  // The layout still holds the table, so the first entry is waiting in the queue when the second
  // one arrives.
  deck.CardOrderCheck("P-H07");
  deck.CardOrderCheck("P-H07");
  EXPECT_THAT(state_.deck.throwingOrder, ElementsAre("P-H07"));
  ASSERT_TRUE(RunUntil([&] { return Last("throw").has_value(); }, 5));
  Run(1);
  EXPECT_EQ(Events("throw").size(), 2u) << "the player's card once, then the bot's reply";
}

TEST_F(ThrowTest, PlayersThrowPassesTheTurnAtOnceAndLandsAtTheDrawnSpot) {
  StartOnPlayersTurn();
  // Scripted right before the touch, so that the throw is what uses up the values. The two spreads
  // of 0.2 show up below as a landing 0.2 to the left of and 0.2 below the middle.
  engine_->GetRandom().Script({-30, 0.2, 0.2});  // the tilt and the spread of the landing
  engine::Node* card = Find("H07");
  engine_->TapNode("H07");
  Frame();
  EXPECT_EQ(state_.turn.playerTurn, "2");
  EXPECT_TRUE(state_.deck.cardProtection);
  EXPECT_THAT(state_.deck.playerTurnCards, ElementsAre("C08", "D12", "S09"));
  const Event thrown = *Last("throw");
  // The trace records the table as it was before the throw: H07 is still in the hand and not yet
  // in the middle, while the state above has already lost it from the hand.
  EXPECT_THAT(thrown.lists.at("hand"), ElementsAre("H07", "C08", "D12", "S09"));
  EXPECT_THAT(thrown.lists.at("middle"), ElementsAre("C02", "D03", "H04", "S05"));

  engine_->TapNode("H07");  // a second touch during the flight
  Run(0.27);
  engine::Node* middle = Find("MiddleContainer");
  EXPECT_EQ(card->Parent(), middle);
  EXPECT_NEAR(card->WorldPosition().x, middle->WorldPosition().x - 0.2f, 1e-4);
  EXPECT_NEAR(card->WorldPosition().y, middle->WorldPosition().y - 0.2f, 1e-4);
  EXPECT_NEAR(card->WorldRotation(), -30, 1e-3);
  EXPECT_NEAR(card->LocalScale().x, 1, 1e-4);
  EXPECT_EQ(Events("throw").size(), 1u);
  EXPECT_THAT(state_.deck.cardsInTheMiddle, ElementsAre("C02", "D03", "H04", "S05", "H07"));
}

TEST_F(ThrowTest, BotThrowsOneOfItsFaceDownObjectsShowingTheNamedCard) {
  ArrangedDeal deal = QuietDeal("opponent");
  deal.opponent = {"H05", "H11", "C12", "S02"};  // takes the face-up S05 without any draw
  StartMatch(deal);
  // The bot's pause (its own stream), then which of its four objects turns over, then the flight.
  context_->chance.bot.ScriptOne(0.45);
  // The 2 picks the third face-down object; the zeros are for the tilt and the spread of the
  // flight.
  engine_->GetRandom().Script({2, 0, 0, 0});
  // Taken before the throw, because the object then leaves opponentCards and gets the name and
  // face of the thrown card. The card is chosen by code and the object by a draw, so the two need
  // not share a position.
  const engine::NodeRef picked = state_.deck.opponentCards[2];
  ASSERT_TRUE(RunUntil([&] { return Last("throw").has_value(); }, 5));
  const Event thrown = *Last("throw");
  EXPECT_EQ(thrown.Text("side"), "opponent");
  const std::string code = thrown.Text("card");
  EXPECT_EQ(picked->Name(), code);
  EXPECT_EQ(picked->image->sprite.path, "Images/Cards/Classic/" + code);
  EXPECT_EQ(state_.deck.thrownCards.back(), picked);
  EXPECT_EQ(state_.deck.opponentCards.size(), 3u);
  EXPECT_EQ(std::count(state_.deck.opponentTurnCards.begin(), state_.deck.opponentTurnCards.end(), code), 0);
  EXPECT_EQ(state_.turn.playerTurn, "1");
  EXPECT_TRUE(CardsConserved());
}

TEST_F(ThrowTest, QueuedThrowsLeaveInOrderApartAndEachSetsItsSide) {
  StartMatch(QuietDeal());
  DeckManager& deck = Get<DeckManager>();
  // The prefix names the side, P for the player and O for the opponent, and the rest is the card's
  // code. Both entries are queued during the layout, so the second has to outlast the first throw.
  deck.CardOrderCheck("P-H07");
  deck.CardOrderCheck("O-D07");
  double released = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Keeps the first moment after throw one at which the lock is seen open; -1 means not seen
        // yet.
        if (Events("throw").size() == 1 && released < 0 && !state_.deck.cardProtection) released = engine_->Time();
        return Events("throw").size() == 2;
      },
      6));
  const auto throws = Events("throw");
  EXPECT_EQ(throws[0].Text("card"), "H07");
  EXPECT_EQ(throws[1].Text("card"), "D07");
  EXPECT_GE(throws[1].Time() - throws[0].Time(), 0.2);
  EXPECT_GE(throws[1].Time(), released) << "the second waits for the first throw's lock to clear";
  // The bot's own choice for that turn is not thrown as well.
  Run(2);
  // After two throws the turn is back with the player. A third would mean that the bot had also
  // played a card of its own choice.
  EXPECT_EQ(Events("throw").size(), 2u);
  EXPECT_EQ(state_.turn.playerTurn, "1");
  EXPECT_TRUE(CardsConserved());
}

}  // namespace
}  // namespace game::matchtest
