#pragma once
// A table given as the lists its controllers keep, read over into the match model: the hands, the
// shares still to be dealt, the middle pile, the face-down and face-up first cards, this deal's
// throws, the taken counts and the scores. The Game screen keeps its model itself (AppState::match);
// this serves a table that keeps only lists, such as the expert's view of a table set up by hand.
// Which seat took which earlier pile is not in the lists, so the taken piles come over as counts only.

#include "game/core/app_state.h"
#include "game/model/match.h"

namespace game {

MatchState TableAsModel(const AppState& state, int target);

// "player" seat 0, "opponent" seat 1, anything else nobody.
Seat SeatOfSide(std::string_view side);

}  // namespace game
