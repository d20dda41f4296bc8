#pragma once
// The expert's view of the match table from one seat: what that side may know and nothing more. The
// other hand, the order of the cards still to be dealt and the face-down first cards it did not take
// never enter it.

#include <string>

#include "game/core/app_state.h"
#include "game/opponent/expert.h"

namespace game {

// `side` is "player" or "opponent"; `target` the points the match is played to; `otherBot` the
// difficulty of the bot across the table (0 relaxed, 1 competitive), whose rule is public, or -1
// when a person sits there (or the expert, which plays as a person might).
ExpertView ExpertViewOf(const AppState& state, const std::string& side, int target, int otherBot);

}  // namespace game
