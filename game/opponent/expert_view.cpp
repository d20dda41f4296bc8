/*
 * Recasts the app state as a match model, then lets KnownToSeat keep only what the named side may
 * see.
 */
#include "game/opponent/expert_view.h"

#include "game/core/table_model.h"
#include "game/opponent/seat_knowledge.h"

namespace game {

ExpertView ExpertViewOf(const AppState& state, const std::string& side, int target, int otherBot) {
  return KnownToSeat(TableAsModel(state, target), SeatOfSide(side), otherBot, state.stats.winStreak);
}

}  // namespace game
