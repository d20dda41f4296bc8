#pragma once
// The match's table as the match model holds it, read from the lists the table's controllers keep:
// the hands, the shares still to be dealt, the middle pile, the face-down and face-up first cards,
// this deal's throws, the taken counts and the scores. The choices of the bots and of the automatic
// player are made on it, as the rules-only simulator makes them. Which seat took which earlier pile
// is not kept by the table's lists, so the taken piles come over as their counts only.

#include "game/core/app_state.h"
#include "game/model/match.h"

namespace game {

MatchState TableAsModel(const AppState& state, int target);

// "player" seat 0, "opponent" seat 1, anything else nobody.
Seat SeatOfSide(std::string_view side);

}  // namespace game
