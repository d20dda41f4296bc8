#pragma once
// ThrowCardManager: moves a thrown card into the middle, counts it, passes the turn and, when the
// card has landed, asks for the capture check.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class ThrowCardManager : public GameController {
 public:
  using GameController::GameController;
  void ThrowCard(engine::Node* pickedCard);
  engine::Routine ThrowForOpponent(std::string cardName);

  // Durations of the throw flight.
  static constexpr float kFlightSeconds = 0.27f;
  static constexpr float kFlightGrowSeconds = 0.14f;
  static constexpr float kFlightShrinkSeconds = 0.13f;

 private:
  void TurnShifter();
  void CountDown();
  void CardControl();
  void Flight(engine::Node& card);
};

}  // namespace game
