#pragma once
// GameLogicTutorial: the capture handling of a match (see CaptureFlow) over the tutorial's table; its
// deck end closes the tutorial with its finishing popup.

#include "game/core/durations.h"
#include "game/match/capture_flow.h"

namespace game {

class GameLogicTutorial : public CaptureFlow {
 public:
  explicit GameLogicTutorial(GameContext& context);

  // A used-up deal waits this long before its final pile is handed over.
  static constexpr double kDeckEndSeconds = kDurations.tutorial.deckEnd;

 protected:
  TableState& Table() const override { return State().tutorial.table; }
  void DealNextHands() override;
  void DeckEnd() override;
};

}  // namespace game
