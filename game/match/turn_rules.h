#pragma once
// Whose turn it is and when a throw may be taken, read from the table's flags alone.

#include <string>

#include "game/core/app_state.h"

namespace game {

// Whether a touch on a hand card may queue a throw: the player is on turn and nothing is settling.
bool TableTakesTouch(const TableState& table, const std::string& playerTurn);

// Passes the turn from "1" to "2" and back; "0" (nobody) stays.
void PassTurn(std::string& playerTurn);

}  // namespace game
