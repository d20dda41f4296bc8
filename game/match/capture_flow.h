#pragma once
// CaptureFlow: what happens when a thrown card has landed, for any table: the capture check, the
// pile flying to its taker with the stack's bounce and counter, the release of touches and of the
// bot, the next hands and the settling of a used-up deal. The table's own controller says where its
// state is, how it deals the next hands and how its deck end goes on.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/model/rules.h"
#include "game/match/turn_rules.h"

namespace game {

class CaptureFlow : public GameController {
 public:
  // How one table's capture handling differs from another's.
  struct Rules {
    // A used-up deal waits this long before its final pile is handed over.
    double deckEndSeconds;
    // Whether the player's first capture ends the face-down cards' bonus at once (otherwise the
    // table's own script ends the reveal).
    bool playerCaptureEndsFirstThree;
  };
  CaptureFlow(GameContext& context, Rules rules) : GameController(context), rules_(rules) {}

  void GameControl();
  // Credits `takeBy` with a capture of that kind and sends the pile on its way; gives the points
  // credited (0 for no capture or no side).
  int TakenCardAction(Capture kind, const std::string& takeBy);
  engine::Routine PlayerTakenCardAnim();
  engine::Routine OpponentTakenCardAnim();

  engine::Node* playerTakenCards = nullptr;
  engine::Node* opponentTakenCards = nullptr;

 protected:
  virtual TableState& Table() const = 0;
  // Deals the next hand pair from the cards left.
  virtual void DealNextHands() = 0;
  // Goes on once the final pile of a used-up deal is handed over and the deal is scored.
  virtual void DeckEnd() = 0;

 private:
  engine::Routine TakenCardAnim(std::string side);
  engine::Routine TakenCardCounterAnim(std::string byWho);
  engine::Routine TakenCardProtection();
  engine::Routine AnimProtectionControl();
  engine::Routine NewTurnDeals();
  // Hands the final pile to the last taker, scores the deal and records its end.
  void SettleDeal();
  void ClearMiddle();
  // The stack a side's captures fly to.
  engine::Node* Stack(const std::string& side) const;

  Rules rules_;
};

}  // namespace game
