#pragma once
// AlignmentManagerTutorial: lays out the tutorial's hands and first middle cards as a match does, a
// little more slowly, and counts its deck down; when the layout ends the first throw may follow.

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class AlignmentManagerTutorial : public GameController {
 public:
  using GameController::GameController;
  void AlignTheCards();
  void AlignPlayerContainer();
  void AlignOpponentContainer();
  void PlayerTurnManager();

  engine::Node* playerContainer = nullptr;
  engine::Node* opponentContainer = nullptr;
  engine::Node* middleContainer = nullptr;
  engine::Node* deckPlaceHolder = nullptr;

  static constexpr float kMoveSeconds = 0.2f;
  static constexpr double kCountStepSeconds = 0.2;

 private:
  engine::Routine DeckCountDown(int endPoint);
  void Realign(Cards& cards, engine::Node* container, bool player);
};

}  // namespace game
