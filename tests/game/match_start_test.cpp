// The match start on the real Game screen: the cleared state, the opener, the first card objects
// and their layout, and a second match after leaving one in the middle of a capture.

#include "game/match/deck_manager.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

using ::testing::ElementsAre;

// The middle holds the two of clubs (2), the ace of diamonds (1) and the four of hearts face
// down, and the ace of spades (1) face up.
ArrangedDeal PointedMiddle() {
  ArrangedDeal deal;
  deal.middle = {"C01", "D13", "H04", "S13"};
  deal.player = {"C05", "H06", "C10", "D08"};
  deal.opponent = {"S06", "H10", "D10", "S10"};
  deal.tilts = {-30, 29, 0, 7};
  return deal;
}

class MatchStartTest : public GameScreenFixture {};

TEST_F(MatchStartTest, FirstHandsAndMiddleAreMadeFromTheDeal) {
  StartMatch(PointedMiddle());

  const Event deal = *Last("deal");
  EXPECT_THAT(deal.lists.at("middle"), ElementsAre("C01", "D13", "H04", "S13"));
  EXPECT_EQ(deal.lists.at("player").size(), 24u);
  const Event hand = *Last("hand");
  EXPECT_THAT(hand.lists.at("player"), ElementsAre("C05", "H06", "C10", "D08"));
  EXPECT_THAT(hand.lists.at("opponent"), ElementsAre("S06", "H10", "D10", "S10"));

  const TableState& deck = state_.deck;
  EXPECT_EQ(Names(deck.playerCards), state_.deck.playerTurnCards);
  EXPECT_THAT(Names(deck.opponentCards), ElementsAre("UNCard", "UNCard", "UNCard", "UNCard"));
  EXPECT_THAT(deck.cardsInTheMiddle, ElementsAre("C01", "D13", "H04", "S13"));
  // The deal's lists lost four codes each from the front; the middle's codes became objects.
  EXPECT_EQ(deck.playerCardList.size(), 20u);
  EXPECT_EQ(deck.opponentCardList.front(), deal.lists.at("opponent")[4]);
  EXPECT_TRUE(deck.firstFourList.empty());

  // Every card waits on the deck face down; once laid out, three lie face down under the fourth
  // and the player sees the hand.
  const auto sprites = [](const Cards& cards) {
    std::vector<std::string> paths;
    for (const engine::NodeRef& card : cards) paths.push_back(card->image->sprite.path);
    return paths;
  };
  const std::string back = "Images/Cards/BackofCards/BlueBack";
  EXPECT_THAT(sprites(deck.cardsInMiddle), ElementsAre(back, back, back, back));
  EXPECT_THAT(sprites(deck.playerCards), ElementsAre(back, back, back, back));
  Run(2.1);
  EXPECT_THAT(sprites(deck.cardsInMiddle), ElementsAre(back, back, back, "Images/Cards/Classic/S13"));
  EXPECT_THAT(sprites(deck.opponentCards), ElementsAre(back, back, back, back));
  EXPECT_EQ(deck.playerCards[1]->image->sprite.path, "Images/Cards/Classic/H06");

  // The face-up card counts in the middle at once; the three face-down ones wait for their taker.
  EXPECT_EQ(state_.score.scoreInTheMiddle, 1);
  EXPECT_EQ(state_.score.firstThreeScore, 3);
  EXPECT_EQ(TextOf("MiddleScore"), "1");
  EXPECT_EQ(state_.threeCard.firstCard + state_.threeCard.secondCard + state_.threeCard.thirdCard, "C01D13H04");

  EXPECT_EQ(prefs_.GetString("Last Game"), "started");
  EXPECT_EQ(prefs_.GetInt("Game Count"), 1);
  EXPECT_EQ(state_.logic.endTurnCount, 0);
  EXPECT_TRUE(CardsConserved());
}

TEST_F(MatchStartTest, OpenerDrawGivesThePlayerNinetyMatchesInAHundred) {
  const struct {
    int draw;
    const char* marker;
    const char* opener;
  } cases[] = {{0, "1", "player"}, {89, "1", "player"}, {90, "2", "opponent"}, {99, "2", "opponent"}};
  for (const auto& c : cases) {
    context_->chance.deal.ClearScript();
    context_->chance.deal.ScriptOne(c.draw);
    engine_->LoadScreen("Game");
    Frame();
    EXPECT_EQ(state_.turn.playerTurn, c.marker) << "draw " << c.draw;
    EXPECT_EQ(Last("matchStart")->Text("opener"), c.opener) << "draw " << c.draw;
  }
}

TEST_F(MatchStartTest, LayoutPlacesEveryCardBeforeTheFirstTurnOpens) {
  StartMatch(PointedMiddle());
  const double start = engine_->Time();
  // The first throw waits for the whole layout: 12 cards of 0.17 s each, then 0.2 s.
  ASSERT_TRUE(RunUntil([&] { return !state_.deck.cardProtection; }, 5));
  EXPECT_NEAR(engine_->Time() - start, 12 * 0.17 + 0.2, 2.0 / 60);
  EXPECT_EQ(TextOf("deckCountText"), "40");
  EXPECT_EQ(state_.deck.deckCount, 40);

  // The middle lies on one spot at the drawn tilts.
  engine::Node* middle = Find("MiddleContainer");
  const float tilts[] = {-30, 29, 0, 7};
  for (std::size_t i = 0; i < 4; ++i) {
    engine::Node* card = state_.deck.cardsInMiddle[i].get();
    EXPECT_EQ(card->Parent(), middle);
    EXPECT_NEAR(card->WorldPosition().x, middle->WorldPosition().x, 1e-4);
    EXPECT_NEAR(card->WorldPosition().y, middle->WorldPosition().y, 1e-4);
    EXPECT_NEAR(card->WorldRotation(), tilts[i], 1e-3);
  }
  // The hands fan out, the player's downward at its ends and the bot's upward.
  const struct {
    bool player;
    const char* container;
    float ys[4], angles[4];
  } fans[] = {{true, "PlayerContainer", {-0.2f, 0, 0, -0.2f}, {20, 10, 0, -10}},
              {false, "OpponentContainer", {0.2f, 0, 0, 0.2f}, {-20, -10, 0, 10}}};
  const float xs[] = {-1.2f, -0.4f, 0.4f, 1.2f};
  for (const auto& fan : fans) {
    const Cards& hand = fan.player ? state_.deck.playerCards : state_.deck.opponentCards;
    const engine::Vec3 anchor = Find(fan.container)->WorldPosition();
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(hand[i]->WorldPosition().x, anchor.x + xs[i], 1e-4) << fan.container << " card " << i;
      EXPECT_NEAR(hand[i]->WorldPosition().y, anchor.y + fan.ys[i], 1e-4) << fan.container << " card " << i;
      EXPECT_NEAR(hand[i]->WorldRotation(), fan.angles[i], 1e-3) << fan.container << " card " << i;
    }
  }
}

TEST_F(MatchStartTest, CardTouchedDuringTheLayoutIsThrownOnceTheLayoutReleasesTheTable) {
  StartMatch(PointedMiddle());
  Run(1.0);
  engine_->TapNode("H06");
  Frame();
  EXPECT_THAT(state_.deck.throwingOrder, ElementsAre("P-H06"));
  EXPECT_FALSE(Last("throw"));

  double released = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (released < 0 && !state_.deck.cardProtection) released = engine_->Time();
        return Last("throw").has_value();
      },
      5));
  EXPECT_EQ(Last("throw")->Text("card"), "H06");
  EXPECT_LE(Last("throw")->Time() - released, 1.5 / 60) << "thrown in the first frame after the release";
}

TEST_F(MatchStartTest, AfterAThrowTheRestOfTheHandClosesUpAtOnce) {
  StartMatch(PointedMiddle());
  ThrowWhenAccepted("C05");
  Run(0.17 + 1.0 / 60);
  const engine::Vec3 anchor = Find("PlayerContainer")->WorldPosition();
  const float xs[] = {-1, 0, 1}, ys[] = {-0.1f, 0, -0.1f}, angles[] = {10, 0, -10};
  ASSERT_EQ(state_.deck.playerCards.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    engine::Node* card = state_.deck.playerCards[i].get();
    EXPECT_NEAR(card->WorldPosition().x, anchor.x + xs[i], 1e-4) << card->Name();
    EXPECT_NEAR(card->WorldPosition().y, anchor.y + ys[i], 1e-4) << card->Name();
    EXPECT_NEAR(card->WorldRotation(), angles[i], 1e-3) << card->Name();
  }
}

TEST_F(MatchStartTest, ClearingADealKeepsTheTurnAndTheThrowLocks) {
  StartMatch(PointedMiddle());
  ThrowWhenAccepted("H06");
  state_.deck.orderProtection = true;
  DeckManager& deck = Get<DeckManager>();
  deck.ClearAllLists();
  const AppState once = state_;
  deck.ClearAllLists();
  for (const AppState* s : {&once, static_cast<const AppState*>(&state_)}) {
    EXPECT_EQ(s->turn.playerTurn, "2");
    EXPECT_TRUE(s->deck.cardProtection);
    EXPECT_TRUE(s->deck.orderProtection);
    EXPECT_EQ(s->deck.takenBy, "player");
    EXPECT_EQ(s->score.firstThreeScore, 3);
    EXPECT_FALSE(s->deck.takenProtection);
    EXPECT_TRUE(s->deck.firstThree && s->deck.firstTurn);
    EXPECT_EQ(s->deck.deckCount, 52);
    EXPECT_TRUE(s->deck.thrownCards.empty() && s->deck.cardsInTheMiddle.empty() && s->deck.playerTurnCards.empty());
  }
  EXPECT_EQ(state_.score.scoreInTheMiddle, 0);

  // Without codes to deal, no hand is made; with no taken piles, there is nothing to clear.
  deck.GenerateCards();
  EXPECT_TRUE(log_.Contains("Player Does not have Card!"));
  EXPECT_TRUE(state_.deck.playerCards.empty());
  deck.ClearAllCards();
  deck.ClearAllCards();
  EXPECT_TRUE(state_.deck.usedCards.empty());
}

TEST_F(MatchStartTest, MatchLeftDuringACaptureDoesNotLockTheNextOne) {
  StartMatch(PointedMiddle());
  ThrowWhenAccepted("C10");  // a jack takes the middle
  ASSERT_TRUE(RunUntil([&] { return state_.deck.animProtection; }, 1));
  engine_->LoadScreen("Lobby");
  Frame();
  // Nothing of the old table runs on: its flights and timers are gone with it.
  const AppState leftBehind = state_;
  Run(2);
  EXPECT_EQ(state_.deck.cardsInTheMiddle, leftBehind.deck.cardsInTheMiddle);
  EXPECT_EQ(state_.deck.animProtection, leftBehind.deck.animProtection);
  EXPECT_EQ(state_.deck.usedCards.size(), leftBehind.deck.usedCards.size());

  StartMatch(PointedMiddle());
  EXPECT_EQ(state_.score.playerScore, 0);
  EXPECT_EQ(state_.logic.endTurnCount, 0);
  EXPECT_TRUE(state_.deck.usedCards.empty());
  EXPECT_TRUE(CardsConserved());
  ThrowWhenAccepted("H06");
  EXPECT_EQ(Last("throw")->Text("card"), "H06");
}

}  // namespace
}  // namespace game::matchtest
