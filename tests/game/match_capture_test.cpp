// Captures on the real Game screen: which throws take the pile and how, what each capture credits,
// who sees the three face-down cards, and what the table looks like once the pile has flown.

#include <numeric>

#include "game/table/three_card_manager.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

using ::testing::ElementsAre;

struct Capture {
  std::string side, kind;
  int cards, points;
  friend bool operator==(const Capture&, const Capture&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Capture& c) {
    return out << c.side << " " << c.kind << " " << c.cards << " cards " << c.points << " points";
  }
};

// A deal, the player's throws in order, and the captures they lead to. The bot's hands are chosen
// so that every choice it makes is forced.
struct CaptureCase {
  const char* name;
  ArrangedDeal deal;
  Codes playerThrows;
  std::vector<Capture> captures;
  bool playerSeesThreeCards;
};

std::vector<CaptureCase> Cases() {
  // The face-down cards are worth 3: the two of clubs and the ace of diamonds.
  const Codes middle = {"C01", "D13", "H04", "S05"};
  return {
      {"RankTakesTheMiddleThenPistiAndJackPisti",
       {"player", middle, {"C05", "H06", "C10", "D08"}, {"S06", "H10", "D10", "S10"}, {0, 0, 0, 0}},
       // C05 takes the middle with the face-down points; the bot must throw S06 on the empty
       // middle, H06 makes a pişti; the bot holds only jacks and throws one, C10 makes a jack
       // pişti; D08 falls on the next jack and the bot's last jack takes both.
       {"C05", "H06", "C10", "D08"},
       {{"player", "normal", 5, 3},
        {"player", "pisti", 2, 10},
        {"player", "pistiJack", 2, 25},
        {"opponent", "normal", 3, 2}},
       true},
      {"BotTakesTheMiddleUnseenThenJackOnALoneCardIsNormal",
       {"opponent", middle, {"C07", "H12", "C03", "D04"}, {"H05", "S10", "C08", "C06"}, {0, 0, 0, 0}},
       {"C07"},
       {{"opponent", "normal", 5, 3}, {"opponent", "normal", 2, 1}},
       false},
      {"JackTakesTheFirstMiddle",
       {"player", middle, {"D10", "H07", "C03", "D04"}, {"S06", "H08", "C08", "C06"}, {0, 0, 0, 0}},
       {"D10"},
       {{"player", "normal", 5, 4}},
       true},
      {"RankOfAFaceDownCardTakesNothingButTheBotsJackTakesAll",
       {"player", middle, {"D04", "H07", "C03", "D07"}, {"S10", "H08", "C08", "C06"}, {0, 0, 0, 0}},
       {"D04"},
       {{"opponent", "normal", 6, 4}},
       false},
  };
}

class CaptureTest : public GameScreenFixture, public ::testing::WithParamInterface<CaptureCase> {};

std::vector<Capture> CapturesIn(const std::vector<Event>& events) {
  std::vector<Capture> captures;
  for (const Event& e : events) captures.push_back({e.Text("side"), e.Text("kind"), e.Int("cards"), e.Int("points")});
  return captures;
}

// Whether a taken pile shows a card back rather than its empty place.
bool PileShowsBack(const engine::Node* stack) {
  const engine::Node* slot = stack->Child("EmptySlot");
  return stack->image->color.a > 0 && !(slot && slot->Active());
}

TEST_P(CaptureTest, ThrowsCaptureAsTheRulesSay) {
  const CaptureCase& c = GetParam();
  StartMatch(c.deal);
  EXPECT_FALSE(PileShowsBack(Find("PlayerTakenCards"))) << "nothing is taken yet";
  EXPECT_FALSE(PileShowsBack(Find("OpponentTakenCards"))) << "nothing is taken yet";
  std::size_t nextThrow = 0;
  bool revealed = false;
  const bool done = RunUntil(
      [&] {
        if (Shown("ThreeCardContainer")) revealed = true;
        if (TableAcceptsThrow() && nextThrow < c.playerThrows.size()) engine_->TapNode(c.playerThrows[nextThrow++]);
        return Events("capture").size() >= c.captures.size();
      },
      30);
  ASSERT_TRUE(done) << "captures seen: " << ::testing::PrintToString(CapturesIn(Events("capture")));
  EXPECT_EQ(CapturesIn(Events("capture")), c.captures);

  // Once the last pile has flown, the middle is empty and every taken card is on a pile.
  Run(0.6);
  revealed = revealed || Shown("ThreeCardContainer");
  EXPECT_EQ(revealed, c.playerSeesThreeCards);
  EXPECT_FALSE(Shown("threeCardIcon")) << "the first capture hides the face-down marker";
  EXPECT_FALSE(state_.deck.firstThree);
  EXPECT_TRUE(state_.deck.cardsInTheMiddle.empty());
  EXPECT_TRUE(state_.deck.thrownCards.empty());
  EXPECT_TRUE(state_.deck.cardsInMiddle.empty());
  const int taken = std::accumulate(c.captures.begin(), c.captures.end(), 0,
                                    [](int sum, const Capture& capture) { return sum + capture.cards; });
  EXPECT_EQ(static_cast<int>(state_.deck.usedCards.size()), taken);
  for (const engine::NodeRef& card : state_.deck.usedCards) {
    EXPECT_TRUE(card->Parent()->Name() == "PlayerTakenCards" || card->Parent()->Name() == "OpponentTakenCards");
  }
  int points[2] = {0, 0}, cards[2] = {0, 0}, pisti[2] = {0, 0};
  for (const Capture& capture : c.captures) {
    const int side = capture.side == "player" ? 0 : 1;
    points[side] += capture.points;
    cards[side] += capture.cards;
    pisti[side] += capture.kind != "normal";
  }
  EXPECT_EQ(state_.score.playerScore, points[0]);
  EXPECT_EQ(state_.score.opponentScore, points[1]);
  EXPECT_EQ(TextOf("playerScoreCounter"), std::to_string(points[0]));
  EXPECT_EQ(TextOf("PlayerTakenCounter"), std::to_string(cards[0]));
  EXPECT_EQ(TextOf("OpponentTakenCounter"), std::to_string(cards[1]));
  EXPECT_EQ(PileShowsBack(Find("PlayerTakenCards")), cards[0] > 0);
  EXPECT_EQ(PileShowsBack(Find("OpponentTakenCards")), cards[1] > 0);
  EXPECT_EQ(state_.score.playerPistiScore, pisti[0]);
  EXPECT_EQ(state_.score.opponentPistiScore, pisti[1]);
  EXPECT_EQ(state_.deck.lastTaken, c.captures.back().side);
  EXPECT_TRUE(CardsConserved());
}

INSTANTIATE_TEST_SUITE_P(Table, CaptureTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

class CaptureFlowTest : public GameScreenFixture {};

TEST_F(CaptureFlowTest, PlayerSeesTheThreeFaceDownCardsInDealOrderAfterTheirFirstCapture) {
  prefs_.SetString("Card Style", "New");
  StartMatch(ArrangedDeal{"player", {"C01", "D13", "H04", "S05"}, {"C05"}, {"S06"}, {0, 0, 0, 0}});
  ThrowWhenAccepted("C05");
  ASSERT_TRUE(RunUntil([&] { return Last("capture").has_value(); }, 1));
  Run(0.3 - 1.0 / 60);
  EXPECT_FALSE(Shown("ThreeCardContainer")) << "the overlay opens 0.3 s after the capture";
  Run(2.0 / 60);
  ASSERT_TRUE(Shown("ThreeCardContainer"));
  EXPECT_EQ(Find("firstCardPos")->image->sprite.path, "Images/Cards/New/C01");
  EXPECT_EQ(Find("secondCardPos")->image->sprite.path, "Images/Cards/New/D13");
  EXPECT_EQ(Find("thirdCardPos")->image->sprite.path, "Images/Cards/New/H04");
}

TEST_F(CaptureFlowTest, BotWaitsUntilTheCaptureHasSettled) {
  StartMatch(ArrangedDeal{"player", {"C01", "D13", "H04", "S05"}, {"C05", "H06"}, {"S06"}, {0, 0, 0, 0}});
  ThrowWhenAccepted("C05");
  ASSERT_TRUE(RunUntil([&] { return Last("capture").has_value(); }, 1));
  const double captured = engine_->Time();
  // The pile rests 0.3 s, flies 0.3 s; the table is held until 0.6 s after the capture.
  RunUntil([&] { return !state_.deck.takenProtection && !state_.deck.animProtection; }, 2);
  EXPECT_NEAR(engine_->Time() - captured, 0.6, 1.5 / 60);
  ASSERT_TRUE(RunUntil([&] { return Events("throw").size() == 2; }, 1));
  const Event botThrow = Events("throw").at(1);
  EXPECT_EQ(botThrow.Text("side"), "opponent");
  EXPECT_GE(botThrow.Time(), captured + 0.6 - 1e-6) << "the bot throws only after the capture settled";
  EXPECT_TRUE(botThrow.lists.at("middle").empty());
}

}  // namespace
}  // namespace game::matchtest
