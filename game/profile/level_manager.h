#pragma once
// LevelManager: the lobby's level widget. It works the level out of pişti plus wins, fills the bar with
// the progress inside the level, and once per run checks whether the level-up popup is due.

#include <string_view>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"
#include "game/core/signal.h"
#include "game/profile/levels.h"

namespace game {

class LevelManager : public GameController {
 public:
  using GameController::GameController;

  // Recomputes the level, fills the bar and sets the widget's texts.
  void CalculateUserLevel();
  // Animates the bar to d / 10 for the whole number d in `fillRate`; anything else counts as 0.
  void FillLevelBar(std::string_view fillRate);
  // Waits a moment, then tells `levelReached` of a level not celebrated yet (the lobby opens its
  // level-up popup), or lets the lobby's popup order go on at once when nobody listens.
  engine::Routine ForLevelAnimation();
  Signal<int> levelReached;

  int pistiCount = 0;
  int winCount = 0;

  engine::Node* levelNow = nullptr;
  engine::Node* levelNext = nullptr;
  engine::Node* levelBar = nullptr;
  engine::Node* levelNextContainer = nullptr;
  engine::Node* levelActiveBar = nullptr;
  engine::Node* levelEndBar = nullptr;

  static constexpr float kFillSeconds = kDurations.level.fill;
  static constexpr double kCheckDelaySeconds = kDurations.level.checkDelay;
  static constexpr int kFirstCelebratedLevel = 2;
  static constexpr int kLastCelebratedLevel = 999;

 private:
  // Takes the counters and works out the level (the first steps of both operations).
  LevelProgress Recalculate();
};

// A whole number written in plain decimal digits (spaces around allowed); 0 for anything else.
int ParseWholeNumber(std::string_view text);

}  // namespace game
