#pragma once
// AlignmentManagerTutorial: lays out the tutorial's hands and first middle cards as a match does (see
// TableLayout), a little more slowly; when the layout ends the first throw may follow.

#include "game/core/durations.h"
#include "game/table/table_layout.h"

namespace game {

class AlignmentManagerTutorial : public TableLayout {
 public:
  explicit AlignmentManagerTutorial(GameContext& context)
      : TableLayout(context, Timings{.moveSeconds = kMoveSeconds, .countStepSeconds = kCountStepSeconds}) {}
  void PlayerTurnManager() override;

  static constexpr float kMoveSeconds = kDurations.tutorial.move;
  static constexpr double kCountStepSeconds = kDurations.tutorial.countStep;

 protected:
  TableState& Table() const override { return State().tutorial.table; }
  engine::Node* DeckCountLabel() const override;
};

}  // namespace game
