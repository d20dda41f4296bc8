#pragma once
// BotManager: the computer opponent. It only names a card; the throw queue, listening, throws it.

#include <string>

#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/core/signal.h"
#include "game/opponent/opponent_styles.h"

namespace game {

class BotManager : public GameController {
 public:
  using GameController::GameController;
  void BotPlay();

  int botPistiCount = 0;  // pişti chances the relaxed bot took in this match
  // The card the bot throws, named on its own turn.
  Signal<const std::string&> namesCard;

 private:
  engine::Routine BotPlayLogic();
  engine::Routine BotPlayRandomCard();
  void Queue(const std::string& code);
  // The worlds the expert plays out a choice: the simulator's budget, else the game's own.
  int Worlds();
};

}  // namespace game
