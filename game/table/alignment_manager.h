#pragma once
// AlignmentManager: fans out the hands, lays the first four middle cards, closes a hand up after a
// throw and counts the deck down. The tutorial's copy differs only in timing and its last step.

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "game/core/game_controller.h"

namespace game {

// Where card i of a hand of n cards sits: offset from the hand's anchor and angle.
struct HandSlot {
  float x, y, angle;
};
// The fan of a hand of 1 to 4 cards; the bot's fan is the player's mirrored upwards.
HandSlot HandLayout(bool player, int count, int index);

class AlignmentManager : public GameController {
 public:
  using GameController::GameController;
  void AlignTheCards();
  void AlignPlayerContainer();
  void AlignOpponentContainer();

  engine::Node* playerContainer = nullptr;
  engine::Node* opponentContainer = nullptr;
  engine::Node* middleContainer = nullptr;
  engine::Node* deckPlaceHolder = nullptr;
  engine::Node* deckCountText = nullptr;

  static constexpr float kMoveSeconds = 0.17f;
  static constexpr float kCountStepSeconds = 0.15f;

 private:
  void PlayerTurnManager();
  engine::Routine ProtectionDelay();
  engine::Routine DeckCountDown(int endPoint);
  void Realign(Cards& cards, engine::Node* container, bool player);
};

}  // namespace game
