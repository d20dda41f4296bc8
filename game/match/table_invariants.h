#pragma once
// What always holds of a deal and of a table between two of its steps, whatever throws and captures
// are under way. A problem here is a fault of the code, never of the player: the table's controllers
// check these in debug and sanitizer builds (engine/invariant.h).

#include <string>
#include <string_view>

#include "game/core/app_state.h"

namespace game {

// What is wrong with a deal, "" when nothing: a deal shares out the whole deck, 52 different
// cards, four to the middle and 24 to each side.
std::string DealProblem(const Codes& middle, const Codes& player, const Codes& opponent);

// What is wrong with a table, "" when nothing: no hand holds more than four cards, each hand's
// objects agree with its codes (the player's objects are named by them), and no card, as a code or
// as an object, is in two places.
std::string TableProblem(const TableState& table);

// Whether a throw-queue entry names a side: "P-" or "O-" before the card.
bool NamesASide(std::string_view entry);

}  // namespace game
