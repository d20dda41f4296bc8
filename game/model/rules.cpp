#include "game/model/rules.h"

#include "game/model/card_code.h"

namespace game {

namespace {
constexpr int kDefaultTarget = 51;
constexpr int kLongTarget = 101;
}  // namespace

std::string_view CaptureName(Capture kind) {
  switch (kind) {
    case Capture::Normal: return kNormalCapture;
    case Capture::Pisti: return kPistiCapture;
    case Capture::PistiJack: return kJackPistiCapture;
    case Capture::None: break;
  }
  return "";
}

Capture CaptureKind(const std::vector<std::string>& middle) {
  const std::size_t n = middle.size();
  if (n < 2) return Capture::None;
  const auto thrown = CardOfCode(middle[n - 1]);
  const auto below = CardOfCode(middle[n - 2]);
  if (!thrown || !below) return Capture::None;
  return CaptureOf(n - 1, *below, *thrown);
}

int CapturePoints(Capture kind, int pilePoints) {
  switch (kind) {
    case Capture::Normal: return pilePoints;
    case Capture::Pisti: return kPistiPoints;
    case Capture::PistiJack: return kJackPistiPoints;
    case Capture::None: break;
  }
  return 0;
}

std::string_view MostCardsSide(int playerCards, int opponentCards) {
  if (playerCards > opponentCards) return "player";
  if (opponentCards > playerCards) return "opponent";
  return "none";
}

int MatchTarget(std::string_view storedLength) {
  // Only the two lengths the settings offer play as themselves; anything else (empty, corrupt, or
  // a number such as 1000000 that would make a match without end) plays the standard match.
  return storedLength == "101" ? kLongTarget : kDefaultTarget;
}

std::string MatchOutcome(int playerScore, int opponentScore, int target) {
  const bool targetReached = playerScore >= target || opponentScore >= target;
  if (!targetReached || playerScore == opponentScore) return "";
  return playerScore > opponentScore ? "won" : "lost";
}

}  // namespace game
