/*
 * Builds the throw checks in layers: the touch test, then cardProtection on top, then an undecided
 * match and a non-empty player hand. A flag added to the lowest layer therefore blocks the others
 * too.
 */
#include "game/match/turn_rules.h"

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

void PassTurn(std::string& playerTurn) {
  if (playerTurn == "1") {
    playerTurn = "2";
  } else if (playerTurn == "2") {
    playerTurn = "1";
  }
}

}  // namespace game
