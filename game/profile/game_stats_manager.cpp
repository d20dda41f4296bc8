/*
 * Keeps the lifetime counters in the store and copies them into the shared state for other
 * controllers to read. A match start and a match end are each gathered into one set of changes and
 * committed once. After an end the mirrors are read back from the store, so that commit has to
 * come first.
 */
#include "game/profile/game_stats_manager.h"

#include <algorithm>

#include "game/profile/levels.h"

namespace game {

namespace {
// A counter written from outside may be negative; it counts from 0 then.
int Counter(int stored) { return std::max(stored, 0); }
}  // namespace

void GameStatsManager::SetAllStats() {
  StatsState& stats = State().stats;
  stats.pistiGeneral = Counter(Prefs().GetPistiCount());
  stats.winGeneral = Counter(Prefs().GetWinCount());
  stats.lastLevel = Counter(Prefs().GetLastLevel());
  stats.winStreak = Counter(Prefs().GetWinStreakCount());
}

void GameStatsManager::RecordMatchStart() {
  Prefs().Commit(
      engine::PreferenceChanges().SetString(PlayerPrefs::LAST_GAME, "started").Add(PlayerPrefs::GAME_COUNT, 1));
}

void GameStatsManager::RecordMatchEnd(bool won, int playerPisti, const engine::PreferenceChanges& alongside) {
  engine::PreferenceChanges record;
  record.Add(PlayerPrefs::PISTI_GENERAL, playerPisti);
  if (won) {
    record.Add(PlayerPrefs::WIN_GENERAL, 1).Add(PlayerPrefs::WIN_STREAK, 1);
  } else {
    record.SetInt(PlayerPrefs::WIN_STREAK, 0).SetInt(PlayerPrefs::WIN_STREAK_PRE, 0);
  }
  record.SetString(PlayerPrefs::LAST_GAME, "done").Append(alongside);
  Prefs().Commit(record);
  StatsState& stats = State().stats;
  // The store's own total is taken: if another game raised it from 5 to 7 meanwhile, a win here
  // shows 8, not 6.
  stats.pistiGeneral = Counter(Prefs().GetPistiCount());
  stats.winGeneral = Counter(Prefs().GetWinCount());
  stats.winStreak = won ? Counter(Prefs().GetWinStreakCount()) : 0;
}

std::string GameStatsManager::ScoreTextCalculation(int score) const {
  return game::ScoreTextCalculation(score, Prefs().GetGameLanguage());
}

}  // namespace game
