#pragma once
// CountDownManager: opens every turn. It waits for the previous throw to settle, lights the side's
// indicator, releases the throw lock and, on the bot's turn, starts the bot after a short pause.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"
#include "game/core/signal.h"

namespace game {

class CountDownManager : public GameController {
 public:
  using GameController::GameController;
  void Start() override;
  engine::Routine TurnCountDown();
  void IndicatorActionOff(const std::string& byWho);

  engine::Node* playerCountDown = nullptr;
  engine::Node* opponentCountDown = nullptr;
  engine::Node* playerIndicatorOut = nullptr;
  engine::Node* playerIndicatorIn = nullptr;
  engine::Node* opponentIndicatorOut = nullptr;
  engine::Node* opponentIndicatorIn = nullptr;

  static constexpr float kIndicatorFadeSeconds = kDurations.turn.indicatorFade;
  // The watchdog throws the bot's first card for a bot that has not named one in time.
  Signal<const std::string&> forcesBotCard;

 private:
  engine::Routine CountDownPlayer();
  engine::Routine CountDownOpponent();
  engine::Routine BotStillNotPlaying();
  engine::Routine BotPlay();
  engine::Routine ProtectionDelay();
  void IndicatorActions();
  // Fades both images of a side's indicator.
  void FadeIndicator(bool player, float alpha);
};

}  // namespace game
