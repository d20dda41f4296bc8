#include "game/profile/game_stats_manager.h"

#include <algorithm>
#include <climits>

#include "game/profile/levels.h"

namespace game {

namespace {
// A counter written from outside may be negative; it counts from 0 then.
int Counter(int stored) { return std::max(stored, 0); }

// Adding never wraps a counter round to a negative number.
int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

void GameStatsManager::SetAllStats() {
  StatsState& stats = State().stats;
  stats.pistiGeneral = Counter(Prefs().GetPistiCount());
  stats.winGeneral = Counter(Prefs().GetWinCount());
  stats.gameCount = Counter(Prefs().GetGameCount());
  stats.lastLevel = Counter(Prefs().GetLastLevel());
  stats.winStreak = Counter(Prefs().GetWinStreakCount());
}

void GameStatsManager::GameCountCalculation() {
  State().stats.gameCount = SaturatingAdd(State().stats.gameCount, 1);
  Prefs().SetGameCount(State().stats.gameCount);
}

void GameStatsManager::PistiCalculation(int count) {
  State().stats.pistiGeneral = SaturatingAdd(State().stats.pistiGeneral, count);
  Prefs().SetPistiCount(State().stats.pistiGeneral);
}

void GameStatsManager::WinCalculation() {
  State().stats.winGeneral = SaturatingAdd(State().stats.winGeneral, 1);
  Prefs().SetWinCount(State().stats.winGeneral);
}

void GameStatsManager::WinStreakCalculation() {
  State().stats.winStreak = SaturatingAdd(State().stats.winStreak, 1);
  Prefs().SetWinStreakCount(State().stats.winStreak);
}

std::string GameStatsManager::ScoreTextCalculation(int score) const {
  return game::ScoreTextCalculation(score, Prefs().GetGameLanguage());
}

}  // namespace game
