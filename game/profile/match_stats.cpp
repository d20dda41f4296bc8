/*
 * Derives the statistics from history records that arrive newest first. Streaks and the win-rate
 * line depend on playing order, so the records are walked backwards or reversed before counting.
 * Totals are kept per opponent style, at the style's index rather than its stored id.
 */
#include "game/profile/match_stats.h"

#include <algorithm>

namespace game {

std::array<DifficultySummary, kOpponentStyleCount> Summarize(const std::vector<MatchRecord>& newestFirst) {
  std::array<DifficultySummary, kOpponentStyleCount> summaries{};
  // Each style has its own running streak, so a loss against one leaves the others' runs alone.
  std::array<int, kOpponentStyleCount> run{};
  for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
    const MatchRecord& r = *it;
    const OpponentStyle* style = StyleWithId(r.difficulty);
    if (!style) continue;
    DifficultySummary& s = summaries[StyleIndex(*style)];
    int& streak = run[StyleIndex(*style)];
    ++s.played;
    if (!r.Decided()) {
      ++s.left;
      streak = 0;
      continue;
    }
    s.pisti += r.playerPisti;
    s.score += r.playerScore;
    if (r.Won()) {
      ++s.won;
      // Win, win, loss, win takes the streak through 1, 2, 0, 1 and leaves the best at 2.
      s.bestStreak = std::max(s.bestStreak, ++streak);
    } else {
      ++s.lost;
      streak = 0;
    }
  }
  return summaries;
}

std::array<DifficultySummary, kOpponentStyleCount> ByStyle(const HistorySummary& byDifficulty) {
  std::array<DifficultySummary, kOpponentStyleCount> summaries{};
  for (std::size_t id = 0; id < byDifficulty.size(); ++id) {
    if (const OpponentStyle* style = StyleWithId(static_cast<int>(id))) summaries[StyleIndex(*style)] = byDifficulty[id];
  }
  return summaries;
}

std::vector<MatchRecord> LastDecided(const std::vector<MatchRecord>& newestFirst, std::size_t count) {
  std::vector<MatchRecord> decided;
  for (const MatchRecord& r : newestFirst) {
    // Tested before adding, so a `count` of 0 gives an empty list.
    if (decided.size() == count) break;
    if (r.Decided()) decided.push_back(r);
  }
  std::reverse(decided.begin(), decided.end());
  return decided;
}

std::vector<float> WinRateLine(const std::vector<MatchRecord>& newestFirst, std::size_t count) {
  std::vector<float> line;
  int wins = 0;
  for (const MatchRecord& r : LastDecided(newestFirst, count)) {
    wins += r.Won() ? 1 : 0;
    // The size before the push is the number of earlier matches, hence the + 1: win, loss, win
    // gives 1, 0.5 and about 0.67.
    line.push_back(static_cast<float>(wins) / static_cast<float>(line.size() + 1));
  }
  return line;
}

}  // namespace game
