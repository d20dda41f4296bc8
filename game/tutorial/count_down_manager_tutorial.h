#pragma once
// CountDownManagerTutorial: lights the turn indicators and releases the throw lock shortly after each
// throw; nothing is timed. In free play it makes the bot answer the player's throws.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"

namespace game {

class CountDownManagerTutorial : public GameController {
 public:
  using GameController::GameController;
  engine::Routine TurnCountDown();
  void IndicatorActions();
  void IndicatorActionOff(const std::string& byWho);
  // The bot's reply to one of the player's throws: a random card of its hand, a moment later.
  engine::Routine BotThrowCountDown();

  engine::Node* playerIndicatorOut = nullptr;
  engine::Node* playerIndicatorIn = nullptr;
  engine::Node* opponentIndicatorOut = nullptr;
  engine::Node* opponentIndicatorIn = nullptr;

  static constexpr float kIndicatorFadeSeconds = kDurations.tutorial.indicatorFade;
  static constexpr double kReleaseSeconds = kDurations.tutorial.release;

 private:
  void FadeIndicator(bool player, float alpha);
};

}  // namespace game
