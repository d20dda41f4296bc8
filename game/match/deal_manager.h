#pragma once
// DealManager: one complete deal of a fresh, shuffled deck.

#include "game/core/game_controller.h"
#include "game/model/deal.h"

namespace game {

class DealManager : public GameController {
 public:
  explicit DealManager(GameContext& context);
  void DealDeck();
  void PickTurnCards();

  JackList jackList;  // jacks waiting for a player-friendly deal; starts unshuffled
};

}  // namespace game
