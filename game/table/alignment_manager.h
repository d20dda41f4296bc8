#pragma once
// AlignmentManager: the match's layout (see TableLayout); when it ends, the first throw of the new
// hands may follow after a short hold, and `laidOut` tells the turn's countdown to start.

#include "game/core/durations.h"
#include "game/core/signal.h"
#include "game/table/table_layout.h"

namespace game {

class AlignmentManager : public TableLayout {
 public:
  explicit AlignmentManager(GameContext& context)
      : TableLayout(context, Timings{.moveSeconds = kMoveSeconds, .countStepSeconds = kCountStepSeconds}) {}

  engine::Node* deckCountText = nullptr;
  // Every card of new hands has reached its place.
  Signal<> laidOut;

  static constexpr float kMoveSeconds = kDurations.layout.move;
  static constexpr float kCountStepSeconds = kDurations.layout.countStep;

 protected:
  TableState& Table() const override { return State().deck; }
  void PlayerTurnManager() override;
  engine::Node* DeckCountLabel() const override { return deckCountText; }

 private:
  engine::Routine ProtectionDelay();
};

}  // namespace game
