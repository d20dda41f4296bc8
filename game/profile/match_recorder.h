#pragma once
// MatchRecorder: stores how a match ended. It hears the match being decided and commits the
// lifetime counters, the streak, the history's row and "Last Game" in one transaction as the result
// popup opens, or at once should the screen close before that. A match left through the in-game
// menu is kept in the history as left.

#include <optional>
#include <string_view>

#include "engine/prefs.h"
#include "engine/routine.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"
#include "game/core/match_decided.h"

namespace game {

class MatchRecorder : public GameController {
 public:
  using GameController::GameController;
  // The listener of the match's "decided".
  void Decided(const MatchDecided& result);
  // The match is left before its end: its history row alone, the counters stay as they are.
  void RecordLeft();
  void Closing() override { RecordPending(); }

  // The result is stored as its popup opens, this long after the match is decided.
  static constexpr double kRecordDelaySeconds = kDurations.result.recordDelay;

 private:
  engine::Routine RecordWhenShown();
  void RecordPending();
  // The history's row of the match as it stands, with `result` kResultWon, kResultLost or kResultLeft.
  engine::PreferenceChanges HistoryRow(std::string_view result) const;

  std::optional<MatchDecided> pending_;
};

}  // namespace game
