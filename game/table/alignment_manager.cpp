#include "game/table/alignment_manager.h"

#include "game/core/durations.h"

namespace game {

namespace {
// The first throw of new hands may come this long after the last card reached its place.
constexpr double kProtectionSeconds = kDurations.layout.protection;
}  // namespace

void AlignmentManager::PlayerTurnManager() {
  StartRoutine(ProtectionDelay());
  laidOut();
}

engine::Routine AlignmentManager::ProtectionDelay() {
  co_await engine::Wait{kProtectionSeconds};
  State().deck.cardProtection = false;
}

}  // namespace game
