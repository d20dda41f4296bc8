#pragma once
// The numbers the Statistics popup shows from the history's records: per difficulty, and the
// series its two charts draw.

#include <array>
#include <vector>

#include "game/core/match_history.h"
#include "game/opponent/opponent_styles.h"

namespace game {

// Per opponent style, in the styles' order, from records newest first; records of an unknown style
// are left out.
std::array<DifficultySummary, kOpponentStyleCount> Summarize(const std::vector<MatchRecord>& newestFirst);
// The history's summary (by the stored difficulty) in the styles' order: what Summarize gives for
// the same records.
std::array<DifficultySummary, kOpponentStyleCount> ByStyle(const HistorySummary& byDifficulty);

// The win rate after each of the last `count` decided matches, oldest first: point i is the share
// of wins among those matches up to and including the i-th. Empty without a decided match.
std::vector<float> WinRateLine(const std::vector<MatchRecord>& newestFirst, std::size_t count);

// The last `count` decided matches, oldest first.
std::vector<MatchRecord> LastDecided(const std::vector<MatchRecord>& newestFirst, std::size_t count);

}  // namespace game
