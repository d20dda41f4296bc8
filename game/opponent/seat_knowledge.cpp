#include "game/opponent/seat_knowledge.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

// Each throw of the deal with the top card it was thrown on (none for an empty pile), replayed from
// the face-up fourth card.
struct SeenThrow {
  Seat seat;
  Card card;
  std::optional<Card> topBefore;
};

std::vector<SeenThrow> ThrowsOfTheDeal(const MatchState& match) {
  std::vector<SeenThrow> throws;
  throws.reserve(match.thrown.size());
  std::size_t pile = match.faceDown.size() + 1;
  Card top = match.faceUp;
  for (std::size_t i = 0; i < match.thrown.size(); ++i) {
    const Card card = match.thrown[i];
    const Seat seat = static_cast<Seat>((match.dealOpener + i) % match.seats);
    throws.push_back({seat, card, pile > 0 ? std::optional<Card>(top) : std::nullopt});
    if (CaptureOf(pile, top, card) != Capture::None) {
      pile = 0;
    } else {
      ++pile;
      top = card;
    }
  }
  return throws;
}

// Reads the other side's throws since its hand was dealt: which piles it did not take by rank.
void ReadOtherThrows(const std::vector<SeenThrow>& throws, Seat other, int otherHandSize, ExpertView& view) {
  int left = kHandCards - otherHandSize;
  for (auto it = throws.rbegin(); it != throws.rend() && left > 0; ++it) {
    if (it->seat != other) continue;
    --left;
    if (!it->topBefore) continue;
    if (!SameRank(it->card, *it->topBefore) && !it->card.IsJack()) {
      view.otherLeftUntaken.push_back(CodeOf(*it->topBefore));
    } else if (!SameRank(it->card, *it->topBefore)) {
      view.otherTookWithJack.push_back(CodeOf(*it->topBefore));
    }
  }
}

}  // namespace

ExpertView KnownToSeat(const MatchState& match, Seat seat) {
  const Seat other = match.Other(seat);
  ExpertView view;
  view.side = std::string(SideName(seat));
  view.hand = CodesOf(match.hands[seat]);
  view.otherHandSize = static_cast<int>(match.hands[other].size());

  // Until the deal's first capture the three face-down cards lie at the bottom of the pile.
  const std::size_t hidden =
      match.faceDownTaker == kNoSeat ? std::min<std::size_t>(kFaceDownCards, match.middle.size()) : 0;
  view.hiddenInMiddle = static_cast<int>(hidden);
  for (std::size_t i = hidden; i < match.middle.size(); ++i) view.middle.push_back(CodeOf(match.middle[i]));

  view.seen.push_back(CodeOf(match.faceUp));
  for (const Card card : match.thrown) view.seen.push_back(CodeOf(card));
  if (match.faceDownTaker == seat) {
    for (const Card card : match.faceDown) view.seen.push_back(CodeOf(card));
  }

  view.cardsLeftToDeal = 0;
  for (Seat s = 0; s < match.seats; ++s) view.cardsLeftToDeal += match.LeftToDeal(s);
  view.ownScore = match.score[seat];
  view.otherScore = match.score[other];
  view.target = match.target;
  view.ownTaken = match.takenCount[seat];
  view.otherTaken = match.takenCount[other];
  view.lastTaken = std::string(SideName(match.lastTaker));
  ReadOtherThrows(ThrowsOfTheDeal(match), other, view.otherHandSize, view);
  return view;
}

}  // namespace game
