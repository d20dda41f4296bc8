#include "game/table/alignment_manager.h"

#include "game/core/durations.h"
#include "game/opponent/count_down_manager.h"

namespace game {

namespace {
// The first throw of new hands may come this long after the last card reached its place.
constexpr double kProtectionSeconds = kDurations.layout.protection;
}  // namespace

void AlignmentManager::PlayerTurnManager() {
  StartRoutine(ProtectionDelay());
  StartRoutine(Get<CountDownManager>().TurnCountDown());
}

engine::Routine AlignmentManager::ProtectionDelay() {
  co_await engine::Wait{kProtectionSeconds};
  State().deck.cardProtection = false;
}

}  // namespace game
