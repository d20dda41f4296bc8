#include "game/opponent/expert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/model/deal.h"
#include "game/opponent/expert_view.h"
#include "game/opponent/opponent_styles.h"

namespace game {
namespace {

using Codes = std::vector<std::string>;

// Every card of the deck but `kept`: what a side has seen when only `kept` is still hidden from it.
Codes AllBut(const Codes& kept) {
  Codes seen;
  for (const std::string& code : CodesOf(GenerateDeck())) {
    if (std::find(kept.begin(), kept.end(), code) == kept.end()) seen.push_back(code);
  }
  return seen;
}

ExpertView MidDeal(Codes hand, Codes middle) {
  ExpertView view;
  view.side = "opponent";
  view.hand = std::move(hand);
  view.middle = middle;
  view.seen = middle;
  view.otherHandSize = static_cast<int>(view.hand.size());
  view.cardsLeftToDeal = 24;
  return view;
}

// The deal's last hands, where the other hand is `otherHand` and every other card has been seen.
ExpertView LastHands(Codes hand, Codes middle, Codes otherHand) {
  ExpertView view;
  view.side = "opponent";
  Codes hidden = otherHand;
  hidden.insert(hidden.end(), hand.begin(), hand.end());
  view.seen = AllBut(hidden);
  view.hand = std::move(hand);
  view.middle = std::move(middle);
  view.otherHandSize = static_cast<int>(otherHand.size());
  view.lastTaken = "player";
  view.ownTaken = 20;
  view.otherTaken = 20;
  return view;
}

TEST(ExpertTest, ChoosesTheClearCard) {
  struct Case {
    const char* name;
    ExpertView view;
    std::string card;
  };
  ExpertView safeByCounting = MidDeal({"C07", "S03"}, {});
  // The other three of the rank of S03 are gone; no seven has been seen.
  safeByCounting.seen = {"C03", "D03", "H03"};
  ExpertView sureByCounting = LastHands({"C07", "S03"}, {}, {"H07", "D12"});
  const Case cases[] = {
      {"a pisti over the jack's plain capture", MidDeal({"H10", "D05", "C08"}, {"S05"}), "D05"},
      {"a jack on a lone jack is worth 25", MidDeal({"C05", "H10", "D07"}, {"S10"}), "H10"},
      {"the jack takes a pile worth it", MidDeal({"H10", "D08", "S03"}, {"D09", "C01", "H13", "S12", "C06"}),
       "H10"},
      {"the rank takes the pile and the jack is kept", MidDeal({"C10", "C13", "D02"}, {"S04", "H07", "D13"}), "C13"},
      {"a lone card nobody can pair rather than one the other may", safeByCounting, "S03"},
      {"never a lone card the other is sure to pisti", sureByCounting, "S03"},
  };
  for (const Case& c : cases) {
    engine::Random random(3);
    EXPECT_EQ(ExpertChoice(c.view, random), c.card) << c.name;
  }
  engine::Random random(3);
  EXPECT_NE(ExpertChoice(MidDeal({"C10", "D05", "H08", "S12"}, {}), random), "C10") << "no jack onto an empty pile";
}

// The last hands, played to the deal's end. Taking the pile with the jack leaves the other side to
// open: it must throw its eight, so the expert's four lies on it and the other's four takes that
// small pile. Throwing the four first instead lets the other side take the bigger pile with its four
// and then the final pile, jack and all, as the last taker.
TEST(ExpertTest, PlaysTheLastHandsToTheDealsEnd) {
  engine::Random random(1);
  EXPECT_EQ(ExpertChoice(LastHands({"H10", "C04"}, {"C09", "H03"}, {"D04", "S08"}), random), "H10");
}

// What a side may not know never changes its choice: the other hand, the order of the cards still
// to come and the face-down cards it did not take.
TEST(ExpertTest, ReadsOnlyWhatItsSeatMayKnow) {
  auto table = [](Codes playerHand, Codes faceDown, Codes playerList, Codes opponentList) {
    AppState state;
    state.deck.firstTurn = false;
    state.deck.cardsInTheMiddle = faceDown;
    state.deck.cardsInTheMiddle.push_back("S05");
    state.deck.cardsInTheMiddle.push_back("H08");
    state.threeCard = {false, faceDown[0], faceDown[1], faceDown[2]};
    state.sight.faceUpMiddle = "S05";
    state.sight.throws = {{"player", "H08", "S05"}};
    state.deck.playerTurnCards = std::move(playerHand);
    state.deck.opponentTurnCards = {"D08", "C05", "S10", "H02"};
    state.deck.playerCardList = std::move(playerList);
    state.deck.opponentCardList = std::move(opponentList);
    return state;
  };
  const AppState one = table({"C13", "D13", "H13"}, {"C02", "C03", "C04"}, {"S02", "S03", "S04", "S06"},
                             {"S07", "S08", "S09", "S11"});
  const AppState other = table({"S13", "H12", "D11"}, {"D02", "D03", "D04"}, {"C07", "C08", "C09", "C11"},
                               {"H03", "H04", "H05", "H06"});
  const ExpertView a = ExpertViewOf(one, "opponent", 51, -1);
  const ExpertView b = ExpertViewOf(other, "opponent", 51, -1);
  EXPECT_EQ(a.seen, b.seen);
  EXPECT_EQ(a.middle, (Codes{"S05", "H08"})) << "the face-down cards lie under the pile unseen";
  EXPECT_EQ(a.hiddenInMiddle, 3);
  EXPECT_EQ(a.middle, b.middle);
  EXPECT_EQ(a.otherHandSize, b.otherHandSize);
  EXPECT_EQ(a.cardsLeftToDeal, b.cardsLeftToDeal);
  ASSERT_EQ(a.otherThrows.size(), 1u);
  EXPECT_EQ(a.otherThrows[0].card, "H08") << "the player left the five lying";
  EXPECT_EQ(a.otherThrows[0].topBefore, "S05");
  ASSERT_EQ(b.otherThrows.size(), 1u);
  EXPECT_EQ(a.otherThrows[0].card, b.otherThrows[0].card);
  EXPECT_EQ(a.otherThrows[0].hand, b.otherThrows[0].hand) << "with the expert's own hand then";
  for (int seed = 0; seed < 8; ++seed) {
    engine::Random first(static_cast<std::uint64_t>(seed)), second(static_cast<std::uint64_t>(seed));
    EXPECT_EQ(ExpertChoice(a, first), ExpertChoice(b, second)) << "seed " << seed;
  }

  // The face-down cards: the side that took them has seen them, the other side never does.
  AppState taken = one;
  taken.deck.cardsInTheMiddle.clear();
  taken.sight.faceDownTakenBy = "player";
  const ExpertView opponentView = ExpertViewOf(taken, "opponent", 51, -1);
  const ExpertView playerView = ExpertViewOf(taken, "player", 51, -1);
  for (const std::string code : {"C02", "C03", "C04"}) {
    EXPECT_EQ(std::count(opponentView.seen.begin(), opponentView.seen.end(), code), 0) << code;
    EXPECT_EQ(std::count(playerView.seen.begin(), playerView.seen.end(), code), 1) << code;
  }
  EXPECT_EQ(opponentView.hiddenInMiddle, 0);
  EXPECT_EQ(playerView.hand, (Codes{"C13", "D13", "H13"}));
}

// The other side's throws come with the hands known at the time: in these hands, the seat's own hand
// as it was (the bot reads it); in the deal's hands played out, the thrower's whole remaining hand.
TEST(ExpertTest, ReadsTheOtherSidesThrowsWithTheHandsKnownThen) {
  AppState state;
  state.deck.firstTurn = false;
  const std::vector<SeenThrow> pair = {
      {"player", "C06", "S05"}, {"opponent", "D02", "C06"}, {"player", "H13", "D02"}, {"opponent", "S13", "H13"},
      {"player", "C09", ""},    {"opponent", "D04", "C09"}, {"player", "H09", "D04"}, {"opponent", "C03", "H09"},
  };
  state.sight.faceUpMiddle = "S05";
  state.sight.faceDownTakenBy = "opponent";
  state.threeCard = {false, "C07", "C08", "D11"};
  state.sight.throws = pair;
  // These hands: the player opened with the eight; the opponent answered with the two; the player the queen.
  state.sight.throws.push_back({"player", "H08", "C03"});
  state.sight.throws.push_back({"opponent", "S02", "H08"});
  state.sight.throws.push_back({"player", "D12", "S02"});
  state.deck.playerTurnCards = {"C05", "S07"};
  state.deck.opponentTurnCards = {"D07", "C12", "H04"};
  state.deck.cardsInTheMiddle = {"H08", "S02", "D12"};
  state.deck.playerCardList = Codes(16, "S01");

  const ExpertView opponent = ExpertViewOf(state, "opponent", 51, -1);
  EXPECT_EQ(opponent.otherBot, -1) << "the expert opponent faces a person";
  ASSERT_EQ(opponent.otherThrows.size(), 2u);
  EXPECT_EQ(opponent.otherThrows[0].card, "H08");
  EXPECT_EQ(opponent.otherThrows[0].topBefore, "C03");
  EXPECT_EQ(opponent.otherThrows[0].hand, (Codes{"D07", "C12", "H04", "S02"})) << "the opponent's hand before its two";
  EXPECT_EQ(opponent.otherThrows[1].hand, (Codes{"D07", "C12", "H04"}));
  ASSERT_EQ(opponent.otherPastThrows.size(), 4u) << "the player's four of the deal's first hands";
  EXPECT_EQ(opponent.otherPastThrows[0].card, "C06");
  EXPECT_EQ(opponent.otherPastThrows[0].topBefore, "S05");
  EXPECT_EQ(opponent.otherPastThrows[0].hand, (Codes{"C06", "H13", "C09", "H09"}));
  EXPECT_EQ(opponent.otherPastThrows[2].topBefore, "") << "the kings' capture left the pile empty";
  EXPECT_EQ(opponent.otherPastThrows[3].hand, (Codes{"H09"}));

  struct Case {
    Seat seat;
    int difficulty, bot;
  };
  state.stats.winStreak = 4;
  for (const Case& c : {Case{kPlayerSeat, 0, 0}, Case{kPlayerSeat, 1, 1}, Case{kPlayerSeat, 2, -1},
                        Case{kPlayerSeat, 7, 0}, Case{kOpponentSeat, 1, -1}}) {
    EXPECT_EQ(FacedBot(c.seat, c.difficulty), c.bot) << int{c.seat} << " at difficulty " << c.difficulty;
  }
  for (const int bot : {0, 1, -1}) {
    const ExpertView player = ExpertViewOf(state, "player", 51, bot);
    EXPECT_EQ(player.otherBot, bot);
    EXPECT_EQ(player.winStreak, 4);
    ASSERT_EQ(player.otherThrows.size(), 1u);
    EXPECT_EQ(player.otherThrows[0].card, "S02");
    EXPECT_EQ(player.otherThrows[0].hand, (Codes{"C05", "S07", "D12"})) << "the player's hand as the bot saw it";
  }
}

}  // namespace
}  // namespace game
