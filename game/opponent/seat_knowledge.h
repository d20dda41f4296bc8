#pragma once
// What one seat of a match may know when it is its turn to throw, read from the match model: its own
// hand, every card of the deal that has been face up, the three face-down cards only if it took them,
// the size of the other hand, what is left to deal, the taken counts and the scores, and the other
// seat's throws with the hands known at the time. The other hand, the order of the cards still to be
// dealt and face-down cards it did not take never enter it.

#include "game/model/match.h"
#include "game/opponent/expert.h"

namespace game {

// `otherBot` is the bot across the table whose rule is public (0 relaxed, 1 competitive), -1 for a
// person; `winStreak` the player's win streak, shown in the lobby.
ExpertView KnownToSeat(const MatchState& match, Seat seat, int otherBot = -1, int winStreak = 0);

}  // namespace game
