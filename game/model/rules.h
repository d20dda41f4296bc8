#pragma once
// A thrown card takes the whole middle pile when it has the rank of the card below it, or when it is a
// jack. Taking a lone card with a card of its rank is a pişti, worth 10 points instead of the pile's card
// points; a jack thrown on a lone jack is a jack pişti, worth 25. A jack on a lone card of another rank,
// and any capture of a bigger pile, is a normal capture, worth the pile's card points. At the end of a
// deal the side that took more cards gets 3 points more. A match ends at the end of a deal once a side
// has reached the target and the scores differ.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/card.h"

namespace game {

// What a throw captures.
enum class Capture { None, Normal, Pisti, PistiJack };

// The names the capture kinds go by in the trace.
inline constexpr std::string_view kNormalCapture = "normal";
inline constexpr std::string_view kPistiCapture = "pisti";
inline constexpr std::string_view kJackPistiCapture = "pistiJack";
// The capture's name: "normal", "pisti", "pistiJack", and "" for none.
std::string_view CaptureName(Capture kind);

// The capture made by `thrown` on a pile of `pileBefore` cards whose top card is `top` (ignored for an
// empty pile).
constexpr Capture CaptureOf(std::size_t pileBefore, Card top, Card thrown) {
  if (pileBefore == 0) return Capture::None;
  const bool sameRank = SameRank(thrown, top);
  if (!sameRank && !thrown.IsJack()) return Capture::None;
  if (pileBefore != 1) return Capture::Normal;
  if (top.IsJack()) return Capture::PistiJack;
  return sameRank ? Capture::Pisti : Capture::Normal;
}

// The same for a pile of codes whose last code is the card just thrown.
Capture CaptureKind(const std::vector<std::string>& middle);

inline constexpr int kPistiPoints = 10;
inline constexpr int kJackPistiPoints = 25;
// The points a capture credits its taker: a pişti its own points in place of the pile's card points,
// a normal capture the card points of its pile, no capture nothing.
int CapturePoints(Capture kind, int pilePoints);

inline constexpr int kMostCardsBonus = 3;
// The side that took more cards in a deal and gets the bonus: "player", "opponent", or "none" on a tie.
std::string_view MostCardsSide(int playerCards, int opponentCards);

// The points a match is played to, from the stored match length: 101 for "101", else 51.
int MatchTarget(std::string_view storedLength);

// "won" or "lost" for the player when the match is decided, "" while it goes on.
std::string MatchOutcome(int playerScore, int opponentScore, int target);

}  // namespace game
