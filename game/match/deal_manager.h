#pragma once
// DealManager: one complete deal of a fresh, shuffled deck.

#include "game/core/game_controller.h"
#include "game/match/deal.h"

namespace game {

class DealManager : public GameController {
 public:
  explicit DealManager(GameContext& context);
  void DealDeck();
  void PickTurnCards();

  Codes deck;      // undealt cards of the current deal
  Codes jackList;  // jacks waiting for a player-friendly deal; starts unshuffled
};

}  // namespace game
