#pragma once
// GameLogic: the capture check when a thrown card lands, the pile flying to the taker, new hands,
// the end of a deal and the end of the match.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class GameLogic : public GameController {
 public:
  using GameController::GameController;
  void GameControl();
  void TakenCardAction(const std::string& state, const std::string& takeBy);
  engine::Routine PlayerTakenCardAnim();
  engine::Routine OpponentTakenCardAnim();
  // The "New Deck" button of the deck-end popup.
  void DealCardsButton();

  engine::Node* playerTakenCards = nullptr;
  engine::Node* opponentTakenCards = nullptr;

 private:
  engine::Routine TakenCardAnim(std::string side);
  engine::Routine TakenCardCounterAnim(std::string byWho);
  engine::Routine TakenCardProtection();
  engine::Routine AnimProtectionControl();
  engine::Routine NewTurnDeals();
  void ClearMiddle();
  void TurnShifter();
  // The stack a side's captures fly to.
  engine::Node* Stack(const std::string& side) const;

  // Set while the deck-end popup waits for "New Deck".
  bool deckEndOpen_ = false;
};

}  // namespace game
