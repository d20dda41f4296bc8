#pragma once
// GameStatsManager: the lifetime counters (pişti, wins, matches, win streak), mirrored from the
// store and written back at once whenever they grow.

#include <string>

#include "game/core/game_controller.h"

namespace game {

class GameStatsManager : public GameController {
 public:
  using GameController::GameController;
  void Start() override { SetAllStats(); }
  void SetAllStats();
  void GameCountCalculation();
  void PistiCalculation(int count);
  void WinCalculation();
  void WinStreakCalculation();
  // The lobby's short number format ("12.3 K", "1 B" in Turkish).
  std::string ScoreTextCalculation(int score) const;
};

}  // namespace game
