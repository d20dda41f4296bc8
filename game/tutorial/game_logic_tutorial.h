#pragma once
// GameLogicTutorial: the capture check of the tutorial's table, the pile flying to its taker, the next
// hand pair, and the deck end, which closes the tutorial with its finishing popup.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class GameLogicTutorial : public GameController {
 public:
  using GameController::GameController;
  void GameControl();
  void TakenCardAction(const std::string& state, const std::string& takeBy);
  engine::Routine PlayerTakenCardAnim();
  engine::Routine OpponentTakenCardAnim();

  engine::Node* playerTakenCards = nullptr;
  engine::Node* opponentTakenCards = nullptr;

  // A used-up deal waits this long before its final pile is handed over.
  static constexpr double kDeckEndSeconds = 0.3;

 private:
  engine::Routine TakenCardAnim(std::string side);
  engine::Routine TakenCardCounterAnim(std::string byWho);
  engine::Routine TakenCardProtection();
  engine::Routine AnimProtectionControl();
  engine::Routine NewTurnDeals();
  void ClearMiddle();
  void DeckEnd();
  engine::Node* Stack(const std::string& side) const;
};

}  // namespace game
