#pragma once
// DealManager: one complete deal of a fresh, shuffled deck: the match model deals it, and the
// table's lists take its cards over.

#include "game/core/game_controller.h"
#include "game/model/deal.h"

namespace game {

class DealManager : public GameController {
 public:
  using GameController::GameController;
  void DealDeck();
};

}  // namespace game
