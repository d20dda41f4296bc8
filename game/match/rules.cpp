#include "game/match/rules.h"

#include "game/match/card_code.h"

namespace game {

namespace {
constexpr int kDefaultTarget = 51;
constexpr int kLongTarget = 101;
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
  // Only the two lengths the settings offer play as themselves; anything else (empty, corrupt, or
  // a number such as 1000000 that would make a match without end) plays the standard match.
  return storedLength == "101" ? kLongTarget : kDefaultTarget;
}

// A tie at or above the target decides nothing: with target 51, 55 to 55 gives "", 55 to 60 gives
// "lost".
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
