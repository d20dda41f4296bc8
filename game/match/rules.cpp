#include "game/match/rules.h"

#include <charconv>

#include "game/match/card_code.h"

namespace game {

namespace {
constexpr int kDefaultTarget = 51;
}  // namespace

std::string CaptureKind(const std::vector<std::string>& middle) {
  const std::size_t n = middle.size();
  if (n < 2) return "";
  const std::string& top = middle[n - 1];
  const std::string& below = middle[n - 2];
  const bool sameRank = SameRank(top, below);
  if (!sameRank && !IsJack(top)) return "";
  if (n != 2) return "normal";
  if (IsJack(below)) return "pistiJack";
  return sameRank ? "pisti" : "normal";
}

int MatchTarget(std::string_view storedLength) {
  // Only a positive whole number is a target; anything else (empty, corrupt, zero, negative or too
  // large for an int) falls back to 51. Otherwise a corrupt setting would make a match that never ends.
  int target = 0;
  const char* const end = storedLength.data() + storedLength.size();
  const auto [stop, error] = std::from_chars(storedLength.data(), end, target);
  if (error != std::errc() || stop != end || target <= 0) return kDefaultTarget;
  return target;
}

std::string MatchOutcome(int playerScore, int opponentScore, int target) {
  const bool targetReached = playerScore >= target || opponentScore >= target;
  if (!targetReached || playerScore == opponentScore) return "";
  return playerScore > opponentScore ? "won" : "lost";
}

ScoreColours ScoreColorChange(int sideScore, int otherScore, int target) {
  if (sideScore < target) return {"white", "keep"};
  if (sideScore > otherScore) return {"gold", "white"};
  if (sideScore == otherScore) return {"white", "white"};
  return {"white", "gold"};
}

}  // namespace game
