#pragma once
// Whose turn it is and when a throw may be taken, read from the table's flags alone.

#include <string>

#include "game/core/app_state.h"

namespace game {

// Whether a touch on a hand card may queue a throw: the player is on turn and nothing is settling.
bool TableTakesTouch(const TableState& table, const std::string& playerTurn);

// Whether a touch on a player's hand card would be thrown at once: the touch is taken and the
// throw queue would hand it on without waiting.
bool TableThrowsAtOnce(const TableState& table, const std::string& playerTurn);

// May the player throw now? The match's table would throw a touched card at once, the match is not
// decided and the player holds a card. The automatic player and the tests ask this.
bool PlayerMayThrowNow(const AppState& state);

// The next hand of each side: the first four codes of each list (fewer when a list is shorter).
void PickTurnCards(const Codes& playerCardList, const Codes& opponentCardList, Codes& playerTurnCards,
                   Codes& opponentTurnCards);

// Passes the turn from "1" to "2" and back; "0" (nobody) stays.
void PassTurn(std::string& playerTurn);

}  // namespace game
