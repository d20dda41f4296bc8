#pragma once
// One match as the history keeps it, and the numbers the Statistics popup shows from a list of
// them. A match decided by the end popup is "won" or "lost"; a match left through the in-game menu
// is "left": it breaks a streak, as leaving does, but counts as neither a win nor a loss.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/chance.h"

namespace game {

inline constexpr std::string_view kResultWon = "won";
inline constexpr std::string_view kResultLost = "lost";
inline constexpr std::string_view kResultLeft = "left";

struct MatchRecord {
  std::int64_t endedAt = 0;  // when it ended, UTC seconds since 1970
  MatchNumber number = 0;
  int target = 51;      // "Game Lenght" of the match
  int difficulty = 0;   // "Game Dif": 0 relaxed, 1 competitive, 2 expert
  int playerScore = 0, opponentScore = 0;
  int playerPisti = 0, opponentPisti = 0;
  int deals = 1;        // deals begun, the last one included
  std::string result;   // kResultWon, kResultLost or kResultLeft
  int seconds = 0;      // game time from the first deal to the end

  bool Decided() const { return result != kResultLeft; }
  bool Won() const { return result == kResultWon; }
  bool operator==(const MatchRecord&) const = default;
};

// The difficulties the popup has a column for.
inline constexpr int kDifficultyCount = 3;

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

// Per difficulty, from records newest first; records of an unknown difficulty are left out.
std::array<DifficultySummary, kDifficultyCount> Summarize(const std::vector<MatchRecord>& newestFirst);

// The win rate after each of the last `count` decided matches, oldest first: point i is the share
// of wins among those matches up to and including the i-th. Empty without a decided match.
std::vector<float> WinRateLine(const std::vector<MatchRecord>& newestFirst, std::size_t count);

// The last `count` decided matches, oldest first.
std::vector<MatchRecord> LastDecided(const std::vector<MatchRecord>& newestFirst, std::size_t count);

}  // namespace game
