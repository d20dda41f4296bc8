#include "game/profile/levels.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr long long kPerLevel = 10;
constexpr int kLastShownLevel = kHighestShownLevel;
constexpr long long kShortFrom = 1000;
constexpr long long kShortUpTo = 999999;
}  // namespace

std::string ShownLevel(long long level) { return std::to_string(std::min<long long>(level, kHighestShownLevel)); }

LevelProgress CalculateLevel(long long pisti, long long wins) {
  // A corrupt store may hold negative counters; they count as nothing made rather than a level below 1.
  pisti = std::max(pisti, 0LL);
  wins = std::max(wins, 0LL);
  const long long total = pisti > std::numeric_limits<long long>::max() - wins
                              ? std::numeric_limits<long long>::max()
                              : pisti + wins;
  const long long level = std::min<long long>(total / kPerLevel + 1, std::numeric_limits<int>::max());

  LevelProgress progress{};
  progress.currentLevel = static_cast<int>(level);
  progress.digit = static_cast<int>(total % kPerLevel);
  progress.atCap = level > kLastShownLevel;
  if (progress.atCap) {
    progress.levelNow = std::to_string(kLastShownLevel);
  } else {
    progress.levelNow = std::to_string(level);
    progress.levelNext = std::to_string(level + 1);
  }
  return progress;
}

std::string ScoreTextCalculation(long long score, std::string_view language) {
  // Negative numbers never come from the counters; they are shown in plain digits too.
  if (score < kShortFrom || score > kShortUpTo) return std::to_string(score);
  const std::string suffix = language == "TR" ? "B" : "K";
  const long long thousands = score / 1000;
  const long long tenths = score % 1000 / 100;
  if (tenths == 0) return std::to_string(thousands) + " " + suffix;
  return std::to_string(thousands) + "." + std::to_string(tenths) + " " + suffix;
}

}  // namespace game
