#pragma once
// ThreeCardManager: shows the player the three face-down first cards they just took.

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

// The overlay's scene objects, made by the screen builder and handed over whole.
struct ThreeCardOverlayNodes {
  engine::Node* ThreeCardContainer = nullptr;
  engine::Node* ThreeCardAnimCont = nullptr;
  engine::Node* firstCardPos = nullptr;
  engine::Node* secondCardPos = nullptr;
  engine::Node* thirdCardPos = nullptr;
};

class ThreeCardManager : public GameController, public ThreeCardOverlayNodes {
 public:
  using GameController::GameController;
  void ShowThreeCards();
  // The overlay's close control.
  void HideThreeCards();
  void ThreeCardIconToggle(bool state);
  engine::Routine ShowThreeCardsIE();

  engine::Node* threeCardIcon = nullptr;
  // The tutorial arms its own flag; the match's controller works on the match's.
  bool* firstThreeFlag = nullptr;

 private:
  engine::Routine HideThreeCardsIE();
};

}  // namespace game
