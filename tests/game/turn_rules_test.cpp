/*
 * Pins down when a table accepts a touch, when a throw goes out at once, how the turn changes
 * sides and how hands are taken from the dealt cards. The throw tests start from the same resting
 * state and disturb one thing in it, so a changed answer can come only from that change.
 * Everything runs on plain state, with no engine or screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/app_state.h"
#include "game/match/turn_rules.h"

namespace game {
namespace {

// A match table at rest on the player's turn: nothing settling, a card in hand.
AppState PlayerToThrow() {
  AppState state;
  state.turn.playerTurn = "1";
  state.deck.cardProtection = false;
  state.deck.takenProtection = false;
  state.deck.playerTurnCards = {"D09"};
  return state;
}

TEST(TurnRulesTest, EachFlagAloneHoldsThePlayersThrowBack) {
  struct Case {
    const char* what;
    std::function<void(AppState&)> change;
    bool touchTaken;  // the touch queues a throw, which may still wait for the queue
    bool throwsAtOnce;
  };
  // cardProtection is the one change that splits the two answers: the touch is taken but its throw
  // has to wait. The five cases after it refuse both.
  const Case cases[] = {
      {"nothing settling", [](AppState&) {}, true, true},
      {"no throw yet", [](AppState& s) { s.deck.cardProtection = true; }, true, false},
      {"a throw being resolved", [](AppState& s) { s.deck.takenProtection = true; }, false, false},
      {"the queue running", [](AppState& s) { s.deck.orderProtection = true; }, false, false},
      {"a capture animating", [](AppState& s) { s.deck.animProtection = true; }, false, false},
      {"the bot on turn", [](AppState& s) { s.turn.playerTurn = "2"; }, false, false},
      {"nobody on turn", [](AppState& s) { s.turn.playerTurn = "0"; }, false, false},
  };
  for (const Case& c : cases) {
    AppState state = PlayerToThrow();
    c.change(state);
    EXPECT_EQ(TableTakesTouch(state.deck, state.turn.playerTurn), c.touchTaken) << c.what;
    EXPECT_EQ(TableThrowsAtOnce(state.deck, state.turn.playerTurn), c.throwsAtOnce) << c.what;
    // With a card in hand and the match undecided, the whole-state check has to agree with the
    // table-level one.
    EXPECT_EQ(PlayerMayThrowNow(state), c.throwsAtOnce) << c.what;
  }
}

TEST(TurnRulesTest, ADecidedMatchOrAnEmptyHandLeavesNothingToThrow) {
  AppState decided = PlayerToThrow();
  decided.logic.gameEnd = true;
  EXPECT_FALSE(PlayerMayThrowNow(decided));

  AppState emptyHand = PlayerToThrow();
  emptyHand.deck.playerTurnCards.clear();
  EXPECT_FALSE(PlayerMayThrowNow(emptyHand));

  // The tutorial's table says nothing about the match's.
  AppState tutorialBusy = PlayerToThrow();
  tutorialBusy.tutorial.table.takenProtection = true;
  EXPECT_TRUE(PlayerMayThrowNow(tutorialBusy));
}

TEST(TurnRulesTest, TheTurnPassesBetweenTheSidesAndNobodyStays) {
  // PassTurn rewrites the string in place. The first entry spells out std::pair so that the type
  // of the braced list can be deduced.
  for (const auto& [before, after] : {std::pair{"1", "2"}, {"2", "1"}, {"0", "0"}}) {
    std::string turn = before;
    PassTurn(turn);
    EXPECT_EQ(turn, after) << before;
  }
}

TEST(DealPickTurnCardsTest, CopiesTheFirstFourOrWhatIsThere) {
  struct Case {
    Codes player;
    Codes opponent;
    Codes playerHand;
    Codes opponentHand;
  };
  // Five and six dealt cards both stop at four, two cards give a hand of two, and an empty side
  // gives an empty hand without touching the other side.
  const Case cases[] = {
      {{"C01", "C02", "C03", "C04", "C05"},
       {"D01", "D02", "D03", "D04", "D05", "D06"},
       {"C01", "C02", "C03", "C04"},
       {"D01", "D02", "D03", "D04"}},
      {{"C01", "C02"}, {}, {"C01", "C02"}, {}},
      {{}, {"D01"}, {}, {"D01"}},
  };
  for (const Case& c : cases) {
    Codes playerHand = {"S13"};  // left over from the last hand: replaced
    Codes opponentHand = {"S12"};
    PickTurnCards(c.player, c.opponent, playerHand, opponentHand);
    EXPECT_EQ(playerHand, c.playerHand);
    EXPECT_EQ(opponentHand, c.opponentHand);
  }
}

}  // namespace
}  // namespace game
