#pragma once
// ThreeCardManager: shows the player the three face-down first cards they just took.

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class ThreeCardManager : public GameController {
 public:
  using GameController::GameController;
  void ShowThreeCards();
  // The overlay's close control.
  void HideThreeCards();
  void ThreeCardIconToggle(bool state);
  engine::Routine ShowThreeCardsIE();

  engine::Node* ThreeCardContainer = nullptr;
  engine::Node* ThreeCardAnimCont = nullptr;
  engine::Node* firstCardPos = nullptr;
  engine::Node* secondCardPos = nullptr;
  engine::Node* thirdCardPos = nullptr;
  engine::Node* threeCardIcon = nullptr;
  // The tutorial arms its own flag; the match's controller works on the match's.
  bool* firstThreeFlag = nullptr;

 private:
  engine::Routine HideThreeCardsIE();
};

}  // namespace game
