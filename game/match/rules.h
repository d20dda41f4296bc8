#pragma once
// A thrown card takes the whole middle pile when it has the rank of the card below it, or when it is a
// jack. Taking a lone card with a card of its rank is a pişti, worth 10 points instead of the pile's card
// points; a jack thrown on a lone jack is a jack pişti, worth 25. A jack on a lone card of another rank,
// and any capture of a bigger pile, is a normal capture. A match ends at the end of a deal once a side
// has reached the target and the scores differ.

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The capture made by the last code of `middle` (the card just thrown) on the one before it:
// "" (no capture), "normal", "pisti" or "pistiJack".
std::string CaptureKind(const std::vector<std::string>& middle);

// The points a match is played to, from the stored match length: 101 for "101", else 51.
int MatchTarget(std::string_view storedLength);

// "won" or "lost" for the player when the match is decided, "" while it goes on.
std::string MatchOutcome(int playerScore, int opponentScore, int target);

// Colours of two score labels: "white", "gold", or "keep" to leave the label as it is.
struct ScoreColours {
  std::string side;
  std::string other;
};

// Recolours after `side` scored: a side at or above the target that leads shows gold.
ScoreColours ScoreColorChange(int sideScore, int otherScore, int target);

}  // namespace game
