// What always holds of a deal and a table, checked by the controllers in debug builds: each check
// finds the fault planted in a small table, and says nothing of a sound one.

#include "game/match/table_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/model/deal.h"
#include "game/match/deck_manager.h"
#include "tests/engine/engine_test_support.h"
#include "tests/game/game_screen_fixture.h"

namespace game {
namespace {

TEST(DealProblemTest, AWholeDealIsSoundAndEachFaultIsNamed) {
  const Codes deck = CodesOf(GenerateDeck());
  const Codes middle(deck.begin(), deck.begin() + 4);
  const Codes player(deck.begin() + 4, deck.begin() + 28);
  const Codes opponent(deck.begin() + 28, deck.end());
  EXPECT_EQ(DealProblem(middle, player, opponent), "");

  Codes twice = opponent;
  twice.back() = player.front();
  Codes notACard = player;
  notACard[3] = "C14";
  Codes short23(player.begin(), player.end() - 1);
  const struct {
    const char* fault;
    Codes middle, player, opponent;
    std::string problem;
  } cases[] = {
      {"a card dealt twice", middle, player, twice, "C05 is in the player's share and in the opponent's share"},
      {"no card", middle, notACard, opponent, "\"C14\" in the player's share is no card"},
      {"a short side", middle, short23, opponent, "the player's share holds 23 cards, not 24"},
      {"a short middle", Codes(middle.begin(), middle.end() - 1), player, opponent,
       "the middle holds 3 cards, not 4"},
  };
  for (const auto& c : cases) EXPECT_EQ(DealProblem(c.middle, c.player, c.opponent), c.problem) << c.fault;
}

// A table in the middle of a deal: the player holds three cards, the opponent two, two cards lie in
// the middle, two on a taken pile.
class TableProblemTest : public ::testing::Test {
 protected:
  TableProblemTest() {
    for (const char* code : {"D02", "H03", "S04"}) table.playerCards.push_back(&Card(code));
    table.playerTurnCards = {"D02", "H03", "S04"};
    for (int i = 0; i < 2; ++i) table.opponentCards.push_back(&Card("UNCard"));
    table.opponentTurnCards = {"C05", "C06"};
    for (const char* code : {"H07", "H08"}) table.thrownCards.push_back(&Card(code));
    table.cardsInTheMiddle = {"H07", "H08"};
    for (const char* code : {"S09", "S10"}) table.usedCards.push_back(&Card(code));
    table.playerCardList = {"D11", "D12"};
    table.opponentCardList = {"C12", "C13"};
  }
  engine::Node& Card(const char* name) { return f.Scene().Create(name); }

  enginetest::EngineFixture f;
  TableState table;
};

TEST_F(TableProblemTest, ASoundTableHasNone) {
  EXPECT_EQ(TableProblem(table), "");
  // A card destroyed with its deal leaves empty handles behind, which are no card at all.
  f.Scene().Destroy(table.usedCards[0].get());
  f.Frames(1);
  table.thrownCards.push_back(table.usedCards[0]);
  EXPECT_EQ(TableProblem(table), "");
}

TEST_F(TableProblemTest, EachPlantedFaultIsFound) {
  const struct {
    const char* fault;
    std::function<void(TableState&)> plant;
    std::string problem;
  } cases[] = {
      {"a hand of five",
       [&](TableState& t) {
         for (const char* code : {"D05", "D06"}) {
           t.playerCards.push_back(&Card(code));
           t.playerTurnCards.push_back(code);
         }
       },
       "playerCards holds 5 cards"},
      {"a thrown card still in the hand's codes", [](TableState& t) { t.playerTurnCards.push_back("H07"); },
       "the player's objects and codes differ in number"},
      {"an opponent's object without its code", [](TableState& t) { t.opponentTurnCards.pop_back(); },
       "the opponent's objects and codes differ in number"},
      {"a hand object of another name", [](TableState& t) { t.playerTurnCards[1] = "H13"; },
       "the player's object H03 is none of the hand's codes"},
      {"a code in the middle and still to be dealt", [](TableState& t) { t.opponentCardList.push_back("H08"); },
       "H08 is in opponentCardList and in cardsInTheMiddle"},
      {"an object in the middle and on a taken pile", [](TableState& t) { t.usedCards.push_back(t.thrownCards[0]); },
       "the object H07 is in thrownCards and in usedCards"},
      {"an object in a hand and in the middle", [](TableState& t) { t.thrownCards.push_back(t.opponentCards[1]); },
       "the object UNCard is in opponentCards and in thrownCards"},
  };
  for (const auto& c : cases) {
    TableState planted = table;
    c.plant(planted);
    EXPECT_EQ(TableProblem(planted), c.problem) << c.fault;
  }
}

TEST(ThrowQueueEntryTest, OnlyThePlayersAndTheOpponentsEntriesNameASide) {
  for (const char* entry : {"P-C05", "O-H10", "P-UNCard"}) EXPECT_TRUE(NamesASide(entry)) << entry;
  for (const char* entry : {"", "P", "PC05", "p-C05", "X-C05", "-C05"}) EXPECT_FALSE(NamesASide(entry)) << entry;
}

// The real table stops a debug build where the fault happens; a release build goes on as before,
// ignoring an entry of no side.
class TableInvariantsDeathTest : public matchtest::GameScreenFixture {};

TEST_F(TableInvariantsDeathTest, TheTableStopsADebugBuildAtTheFault) {
  StartMatch();
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 30));
#ifdef NDEBUG
  Get<DeckManager>().CardOrderCheck("X-C05");
  Run(1);
  EXPECT_TRUE(state_.deck.throwingOrder.empty());
#else
  EXPECT_DEATH(Get<DeckManager>().CardOrderCheck("X-C05"), "a throw-queue entry of no known side: X-C05");
  // A card of the hand that is also still to be dealt is found at the throw.
  const std::string code = state_.deck.playerTurnCards.front();
  state_.deck.opponentCardList.push_back(code);
  EXPECT_DEATH(ThrowWhenAccepted(code), code + " is in opponentCardList and in cardsInTheMiddle");
#endif
}

}  // namespace
}  // namespace game
