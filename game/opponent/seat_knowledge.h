#pragma once
// What one seat of a match may know when it is its turn to throw, read from the match model: its own
// hand, every card of the deal that has been face up, the three face-down cards only if it took them,
// the size of the other hand, what is left to deal, the taken counts and the scores. The other hand,
// the order of the cards still to be dealt and face-down cards it did not take never enter it.

#include "game/model/match.h"
#include "game/opponent/expert.h"

namespace game {

ExpertView KnownToSeat(const MatchState& match, Seat seat);

}  // namespace game
