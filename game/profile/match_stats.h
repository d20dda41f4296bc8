#pragma once
// The numbers the Statistics popup shows from the history's records: per difficulty, and the
// series its two charts draw.

#include <array>
#include <vector>

#include "game/core/match_history.h"
#include "game/opponent/opponent_styles.h"

namespace game {

// What the popup shows for one difficulty.
struct DifficultySummary {
  int played = 0;  // every recorded match, left ones included
  int won = 0, lost = 0, left = 0;
  int bestStreak = 0;  // most wins in a row; a loss or a left match ends a run
  long long pisti = 0, score = 0;  // the player's, over decided matches

  // Shares over decided matches; 0 when there is none.
  double WinRate() const { return won + lost > 0 ? static_cast<double>(won) / (won + lost) : 0; }
  double PistiPerMatch() const { return won + lost > 0 ? static_cast<double>(pisti) / (won + lost) : 0; }
  double AverageScore() const { return won + lost > 0 ? static_cast<double>(score) / (won + lost) : 0; }
};

// Per opponent style, in the styles' order, from records newest first; records of an unknown style
// are left out.
std::array<DifficultySummary, kOpponentStyleCount> Summarize(const std::vector<MatchRecord>& newestFirst);

// The win rate after each of the last `count` decided matches, oldest first: point i is the share
// of wins among those matches up to and including the i-th. Empty without a decided match.
std::vector<float> WinRateLine(const std::vector<MatchRecord>& newestFirst, std::size_t count);

// The last `count` decided matches, oldest first.
std::vector<MatchRecord> LastDecided(const std::vector<MatchRecord>& newestFirst, std::size_t count);

}  // namespace game
