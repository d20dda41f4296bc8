#pragma once
// ThrowCardManager: the match's throws (see CardThrower): the player's touch-queued throw and the
// bot's, which waits until the previous capture has settled.

#include <string>

#include "game/match/card_thrower.h"

namespace game {

class ThrowCardManager : public CardThrower {
 public:
  using CardThrower::CardThrower;
  void ThrowCard(engine::Node* pickedCard);
  engine::Routine ThrowForOpponent(std::string cardName);

 protected:
  TableState& Table() const override { return State().deck; }
  TableLayout& Layout() const override;
  CaptureFlow& Capture() const override;
  engine::Routine TurnCountDown() const override;
  void IndicatorsOff(const std::string& side) const override;
  MatchState* Model() const override { return &State().match; }
};

}  // namespace game
