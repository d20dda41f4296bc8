/*
 * Answers turn questions from flags and the turn string, and picks the next hands. The three throw
 * tests build on one another, each adding conditions to the one before, so a change to
 * TableTakesTouch reaches them all.
 */
#include "game/match/turn_rules.h"

#include <algorithm>

namespace game {

bool TableTakesTouch(const TableState& table, const std::string& playerTurn) {
  return !table.orderProtection && playerTurn == "1" && !table.takenProtection && !table.animProtection;
}

bool TableThrowsAtOnce(const TableState& table, const std::string& playerTurn) {
  return TableTakesTouch(table, playerTurn) && !table.cardProtection;
}

bool PlayerMayThrowNow(const AppState& state) {
  return TableThrowsAtOnce(state.deck, state.turn.playerTurn) && !state.logic.gameEnd &&
         !state.deck.playerTurnCards.empty();
}

namespace {
// The first four codes of a side's list, or all of them when it holds fewer.
Codes FrontHand(const Codes& cardList) {
  constexpr std::size_t kHand = 4;
  // Signed because it is added to an iterator; six codes give 4, two give 2.
  const auto count = static_cast<std::ptrdiff_t>(std::min(kHand, cardList.size()));
  return {cardList.begin(), cardList.begin() + count};
}
}  // namespace

void PickTurnCards(const Codes& playerCardList, const Codes& opponentCardList, Codes& playerTurnCards,
                   Codes& opponentTurnCards) {
  // Replaces the old hands with copies; the dealt lists keep their codes.
  playerTurnCards = FrontHand(playerCardList);
  opponentTurnCards = FrontHand(opponentCardList);
}

void PassTurn(std::string& playerTurn) {
  if (playerTurn == "1") {
    // The else matters: a second plain if would turn the "2" back to "1" at once.
    playerTurn = "2";
  } else if (playerTurn == "2") {
    playerTurn = "1";
  }
}

}  // namespace game
