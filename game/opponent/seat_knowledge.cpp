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

// The other seat's throws of the deal's played-out pairs of hands, each with the cards it still held
// then; and those of these hands, each with this seat's hand as it was then: the hand it holds now and
// the cards it has thrown since.
void ReadOtherThrows(const std::vector<SeenThrow>& throws, Seat own, Seat other, ExpertView& view) {
  constexpr std::size_t kThrowsOfAPair = 2 * kHandCards;
  const std::size_t held = view.hand.size() + static_cast<std::size_t>(view.otherHandSize);
  const std::size_t inThisPair = std::min(throws.size(), kThrowsOfAPair - std::min(kThrowsOfAPair, held));
  const std::size_t playedOut = throws.size() - inThisPair;
  auto seen = [&](std::size_t i) { return ExpertView::SeenThrow{CodeOf(throws[i].card), throws[i].topBefore ? CodeOf(*throws[i].topBefore) : "", {}}; };
  for (std::size_t start = 0; start + kThrowsOfAPair <= playedOut; start += kThrowsOfAPair) {
    for (std::size_t i = start; i < start + kThrowsOfAPair; ++i) {
      if (throws[i].seat != other) continue;
      ExpertView::SeenThrow past = seen(i);
      for (std::size_t j = i; j < start + kThrowsOfAPair; ++j) {
        if (throws[j].seat == other) past.hand.push_back(CodeOf(throws[j].card));
      }
      view.otherPastThrows.push_back(std::move(past));
    }
  }
  for (std::size_t i = playedOut; i < throws.size(); ++i) {
    if (throws[i].seat != other) continue;
    ExpertView::SeenThrow now = seen(i);
    now.hand = view.hand;
    for (std::size_t j = i + 1; j < throws.size(); ++j) {
      if (throws[j].seat == own) now.hand.push_back(CodeOf(throws[j].card));
    }
    view.otherThrows.push_back(std::move(now));
  }
}

}  // namespace

ExpertView KnownToSeat(const MatchState& match, Seat seat, int otherBot, int winStreak) {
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
  view.otherBot = otherBot;
  view.winStreak = winStreak;
  ReadOtherThrows(ThrowsOfTheDeal(match), seat, other, view);
  return view;
}

}  // namespace game
