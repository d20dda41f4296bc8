#pragma once
// GameStatsManager: the lifetime counters (pişti, wins, matches, win streak), mirrored from the
// store. They grow by increments applied to what the store holds, and the mirrors take the values
// the store ends up with, so a second game on the same folder loses nothing.

#include <string>

#include "engine/prefs.h"
#include "game/core/game_controller.h"

namespace game {

class GameStatsManager : public GameController {
 public:
  using GameController::GameController;
  void Start() override { SetAllStats(); }
  void SetAllStats();
  // A match starts: "Last Game" = "started" and one more match, in one transaction.
  void RecordMatchStart();
  // A decided match: the pişti, the win and the streak (or the streak back to 0), and "Last Game" =
  // "done", with `alongside` (a history row), all in one transaction.
  void RecordMatchEnd(bool won, int playerPisti, const engine::PreferenceChanges& alongside = {});
  // The lobby's short number format ("12.3 K", "1 B" in Turkish).
  std::string ScoreTextCalculation(int score) const;
};

}  // namespace game
