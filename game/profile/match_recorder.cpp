/*
 * Holds a decided match until its result is shown, then writes it to the store. The delayed
 * routine and the screen's closing both end in the same step, and whichever comes first does the
 * recording. A match that is left skips the wait and commits its history row alone.
 */
#include "game/profile/match_recorder.h"

#include <utility>

#include "game/core/match_history.h"
#include "game/model/rules.h"
#include "game/profile/game_stats_manager.h"

namespace game {

void MatchRecorder::Decided(const MatchDecided& result) {
  pending_ = result;
  StartRoutine(RecordWhenShown());
}

engine::Routine MatchRecorder::RecordWhenShown() {
  co_await engine::Wait{kRecordDelaySeconds};
  RecordPending();
}

void MatchRecorder::RecordPending() {
  if (!pending_) return;
  // Emptying `pending_` before recording makes the second caller return early, so a match is never
  // counted twice.
  const MatchDecided result = *std::exchange(pending_, std::nullopt);
  const bool won = result.playerWon;
  const int playerPisti = result.playerPisti;
  if (!won) State().stats.winStreak = 0;
  // The result, the counters, the history's row and "Last Game" reach the store together or not at all.
  if (auto* stats = TryGet<GameStatsManager>()) {
    stats->RecordMatchEnd(won, playerPisti, HistoryRow(won ? kResultWon : kResultLost));
  } else if (won) {
    Prefs().SetLastGame("done");
  } else {
    Prefs().Commit(engine::PreferenceChanges()
                       .SetInt(PlayerPrefs::WIN_STREAK, 0)
                       .SetInt(PlayerPrefs::WIN_STREAK_PRE, 0)
                       .SetString(PlayerPrefs::LAST_GAME, "done"));
  }
}

void MatchRecorder::RecordLeft() { Prefs().Commit(HistoryRow(kResultLeft)); }

engine::PreferenceChanges MatchRecorder::HistoryRow(std::string_view result) const {
  engine::PreferenceChanges row;
  // The row is only collected here; the caller commits it, which lets it share a transaction with
  // the counters.
  Ctx().history.Record(
      RecordOfMatch(State(), result, State().matchNumber.played.target, State().matchNumber.played.difficulty, Now()),
      row);
  return row;
}

}  // namespace game
