/*
 * Plays the rules of a match on a MatchState, reporting each change as an event appended to the
 * caller's list. StartNextDeal shuffles and deals; Apply then takes one throw at a time, settles
 * any capture and passes the turn, and once all hands are empty it either refills them or ends the
 * deal. Both finish by counting the cards and abort if the sum is not 52. MatchProblem is the
 * thorough check, card by card, and UndoableMatch wraps the state with one step of undo.
 */
#include "game/model/match.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace game {

namespace {

constexpr int kOpponentOpensFrom = 90;  // the opener draw: 0..89 the player, 90..99 the opponent

// A broken rule of the model is a fault of this code, never of a player: it stops the program in
// every build, because it costs next to nothing to see and would otherwise corrupt a match quietly.
[[noreturn]] void ModelBroken(const char* what) {
  std::fprintf(stderr, "match model: %s\n", what);
  std::abort();
}

MatchEvent EventOf(MatchEventKind kind, Seat seat = kNoSeat) {
  MatchEvent event;
  event.kind = kind;
  event.seat = seat;
  return event;
}

constexpr std::uint64_t Bit(Card card) { return std::uint64_t{1} << card.index; }

// Right after a deal for two seats this is 4 in the middle plus 4 in hand and 20 undealt for each
// seat: 4 + 24 + 24 = 52.
int CardsInPlay(const MatchState& state) {
  int cards = static_cast<int>(state.middle.size());
  for (Seat seat = 0; seat < state.seats; ++seat) {
    cards += static_cast<int>(state.hands[seat].size()) + state.LeftToDeal(seat) + state.takenCount[seat];
  }
  return cards;
}

// The cheap half of MatchProblem, run after every step: no card appeared or vanished.
void CheckCardsConserved(const MatchState& state) {
  if (CardsInPlay(state) != kDeckSize) ModelBroken("the deal no longer holds 52 cards");
}

void DealHands(MatchState& state, MatchEvents& events) {
  for (Seat seat = 0; seat < state.seats; ++seat) {
    Hand& hand = state.hands[seat];
    const SideShare& share = state.toDeal[seat];
    // A reference, so the increment below advances the count in the state. Cards stay in the share
    // after being dealt; this position alone tells which are still to come.
    std::uint8_t& dealt = state.dealtOfShare[seat];
    while (hand.size() < kHandCards && dealt < share.size()) hand.push_back(share[dealt++]);
  }
  events.push_back(EventOf(MatchEventKind::HandsDealt));
}

void DealDeck(MatchState& state, engine::Random& dealStream, MatchEvents& events) {
  DeckRow deck = GenerateDeck();
  Shuffle(deck, dealStream);
  MiddleFour middle;
  SideShare player, opponent;
  // The jack list belongs to the state and carries over from deal to deal, unlike the local rows
  // beside it. The shuffle draws from the stream before the deal does, and swapping them would
  // change every scripted deal.
  state.redeals = DealCards({deck, state.jackList, middle, player, opponent}, dealStream, state.fairDeals);

  // From here on what the last deal left is cleared. Scores and pisti counts belong to the match
  // and are not touched.
  state.hands = {};
  state.toDeal = {};
  state.toDeal[kPlayerSeat] = player;
  state.toDeal[kOpponentSeat] = opponent;
  state.dealtOfShare = {};
  state.middle.clear();
  state.middlePoints = 0;
  for (const Card card : middle) {
    state.middle.push_back(card);
    state.middlePoints += card.Points();
  }
  state.faceDown.clear();
  for (std::size_t i = 0; i < kFaceDownCards; ++i) state.faceDown.push_back(middle[i]);
  // The last of the four is also the top of the middle, the card the first throw is compared with.
  state.faceUp = middle.back();
  state.faceDownTaker = kNoSeat;
  state.taken = {};
  state.takenCount = {};
  state.lastTaker = kNoSeat;
  state.thrown.clear();
  state.dealOver = false;
  state.turn = state.dealOpener;
  ++state.deals;
  events.push_back(EventOf(MatchEventKind::DeckDealt));
  DealHands(state, events);
}

// `seat` takes the whole middle pile.
void TakeMiddle(MatchState& state, Seat seat, Capture kind, MatchEvents& events) {
  // Apply has already put the thrown card on the pile, so both the points and the count include
  // it. They must be read before the pile is cleared below.
  const int points = CapturePoints(kind, state.middlePoints);
  const auto cards = static_cast<std::uint8_t>(state.middle.size());
  state.score[seat] += points;
  for (const Card card : state.middle) state.taken[seat] |= Bit(card);
  state.takenCount[seat] = static_cast<std::uint8_t>(state.takenCount[seat] + cards);
  // Only the first capture of a deal takes the face-down cards; later ones leave this seat as it
  // is.
  if (state.faceDownTaker == kNoSeat) state.faceDownTaker = seat;
  state.lastTaker = seat;
  state.middle.clear();
  state.middlePoints = 0;
  MatchEvent captured = EventOf(MatchEventKind::Captured, seat);
  captured.capture = kind;
  captured.cards = cards;
  captured.points = points;
  events.push_back(captured);
  // A pisti sends a second event after Captured. Its points are already in the first, so a
  // listener must not add them again.
  if (kind == Capture::Pisti || kind == Capture::PistiJack) {
    ++state.pisti[seat];
    MatchEvent pisti = EventOf(MatchEventKind::Pisti, seat);
    pisti.capture = kind;
    events.push_back(pisti);
  }
}

// The single seat with the most of `values`, kNoSeat when the most is shared.
template <class Values>
Seat UniqueMost(const MatchState& state, const Values& values) {
  // Counts of 26 and 26 give kNoSeat, 27 and 25 give the first seat. The test for kNoSeat comes
  // first so that it is never used as an index.
  Seat best = kNoSeat;
  bool shared = false;
  for (Seat seat = 0; seat < state.seats; ++seat) {
    if (best == kNoSeat || values[seat] > values[best]) {
      best = seat;
      // A new highest value ends any tie among the lower ones before it.
      shared = false;
    } else if (values[seat] == values[best]) {
      shared = true;
    }
  }
  return shared ? kNoSeat : best;
}

void EndDeal(MatchState& state, MatchEvents& events) {
  MatchEvent end = EventOf(MatchEventKind::DealEnded, state.lastTaker);
  // If nobody captured in the whole deal, the pile stays in the middle, where the card count still
  // finds it.
  if (state.lastTaker != kNoSeat) {
    // The final pile goes to the last taker as a plain capture, whatever it holds.
    end.cards = static_cast<std::uint8_t>(state.middle.size());
    end.points = state.middlePoints;
    state.score[state.lastTaker] += state.middlePoints;
    for (const Card card : state.middle) state.taken[state.lastTaker] |= Bit(card);
    state.takenCount[state.lastTaker] = static_cast<std::uint8_t>(state.takenCount[state.lastTaker] + end.cards);
    state.middle.clear();
    state.middlePoints = 0;
  }
  // Counted after the final pile is handed over, as those cards can decide who has the most.
  end.bonusSeat = UniqueMost(state, state.takenCount);
  if (end.bonusSeat != kNoSeat) state.score[end.bonusSeat] += kMostCardsBonus;
  events.push_back(end);
  state.dealOver = true;
  // With nobody on turn, Apply and IsLegalThrow refuse every card until the next deal.
  state.turn = kNoSeat;

  bool targetReached = false;
  for (Seat seat = 0; seat < state.seats; ++seat) targetReached = targetReached || state.score[seat] >= state.target;
  if (!targetReached) return;
  // Reaching the target is not enough; the highest score wins. With a target of 100, scores of 104
  // and 108 go to the second seat, while 104 each leaves the match open.
  const Seat leader = UniqueMost(state, state.score);
  if (leader == kNoSeat) return;  // level at the top: another deal
  state.winner = leader;
  events.push_back(EventOf(MatchEventKind::MatchDecided, leader));
}

std::string Describe(const char* what, Card card) { return std::string(what) + " " + CodeOf(card); }

}  // namespace

std::string_view SideName(Seat seat) {
  if (seat == kPlayerSeat) return "player";
  if (seat == kOpponentSeat) return "opponent";
  return "";
}

MatchState NewMatch(const MatchSetup& setup, engine::Random& dealStream) {
  MatchState state;
  state.target = setup.target;
  state.fairDeals = setup.fairDeals;
  // This draw comes before any of the first deal's, so a scripted stream must begin with it.
  state.opener = dealStream.Range(0, 100) >= kOpponentOpensFrom ? kOpponentSeat : kPlayerSeat;
  state.dealOpener = state.opener;
  return state;
}

MatchState StartMatch(const MatchSetup& setup, engine::Random& dealStream, MatchEvents& events) {
  MatchState state = NewMatch(setup, dealStream);
  StartNextDeal(state, dealStream, events);
  return state;
}

bool StartNextDeal(MatchState& state, engine::Random& dealStream, MatchEvents& events) {
  if (!state.dealOver || state.Decided()) return false;
  // The first deal keeps the opener drawn by NewMatch; each later one moves the opening on by a
  // seat.
  if (state.deals > 0) state.dealOpener = state.Next(state.dealOpener);
  DealDeck(state, dealStream, events);
  CheckCardsConserved(state);
  return true;
}

bool IsLegalThrow(const MatchState& state, Card card) {
  // The turn is tested first because kNoSeat must not index the hands.
  return state.turn < state.seats && state.hands[state.turn].contains(card);
}

Hand LegalThrows(const MatchState& state) {
  if (state.turn >= state.seats) return {};
  return state.hands[state.turn];
}

bool Apply(MatchState& state, Card card, MatchEvents& events) {
  if (state.turn >= state.seats) return false;
  const Seat seat = state.turn;
  Hand& hand = state.hands[seat];
  const std::size_t at = hand.find(card);
  // Nothing has changed up to here, so a refused throw leaves state and events as they were.
  if (at == hand.size()) return false;
  hand.erase_at(at);
  state.thrown.push_back(card);
  MatchEvent thrown = EventOf(MatchEventKind::Thrown, seat);
  thrown.card = card;
  events.push_back(thrown);

  // The capture is judged on the pile as it lay before this card. An empty pile has no top card to
  // read, so the thrown card fills the argument.
  const Capture kind = CaptureOf(state.middle.size(), state.middle.empty() ? card : state.middle.back(), card);
  // The card joins the pile before any capture, so the taker gets it and its points too.
  state.middle.push_back(card);
  state.middlePoints += card.Points();
  if (kind != Capture::None) TakeMiddle(state, seat, kind, events);
  // Must come before the end of the deal, which sets the turn to nobody; done later, it would
  // overwrite that.
  state.turn = state.Next(seat);

  bool handsEmpty = true, cardsLeft = false;
  for (Seat s = 0; s < state.seats; ++s) {
    handsEmpty = handsEmpty && state.hands[s].empty();
    cardsLeft = cardsLeft || state.LeftToDeal(s) > 0;
  }
  // Hands are refilled only when all are empty, never one by one. Shares of 24 dealt four at a
  // time last six rounds.
  if (handsEmpty) {
    if (cardsLeft) {
      DealHands(state, events);
    } else {
      EndDeal(state, events);
    }
  }
  CheckCardsConserved(state);
  return true;
}

bool UndoableMatch::Apply(Card card, MatchEvents& events) {
  const MatchState before = now_;
  // The qualifier is needed: a plain Apply would find this member function. The saved state is
  // replaced only on success, so a refused throw keeps the earlier undo.
  if (!game::Apply(now_, card, events)) return false;
  before_ = before;
  canUndo_ = true;
  return true;
}

bool UndoableMatch::StartNextDeal(engine::Random& dealStream, MatchEvents& events) {
  if (!game::StartNextDeal(now_, dealStream, events)) return false;
  // A throw of the finished deal can no longer be taken back once new cards are out.
  canUndo_ = false;
  return true;
}

bool UndoableMatch::UndoLastThrow() {
  if (!canUndo_) return false;
  // Restores the whole state, score and turn included. Events already handed out are not
  // withdrawn.
  now_ = before_;
  canUndo_ = false;
  return true;
}

std::string MatchProblem(const MatchState& state) {
  // Checked first, since the loops below index the arrays by seat.
  if (state.seats < 2 || state.seats > kMaxSeats) return "a table of " + std::to_string(state.seats) + " seats";
  std::uint64_t seen = 0;
  const auto place = [&seen](Card card, const char* where) -> std::string {
    // The range test must precede Bit, where a shift of 64 or more would be undefined.
    if (card.index >= kDeckSize) return std::string("a card of index ") + std::to_string(card.index) + " " + where;
    if (seen & Bit(card)) return Describe("two of", card) + ", the second " + where;
    seen |= Bit(card);
    return "";
  };
  int points = 0;
  for (Seat seat = 0; seat < state.seats; ++seat) {
    if (state.hands[seat].size() > kHandCards) return "a hand of more than four";
    for (const Card card : state.hands[seat]) {
      if (std::string problem = place(card, "in a hand"); !problem.empty()) return problem;
      points += card.Points();
    }
    const SideShare& share = state.toDeal[seat];
    if (state.dealtOfShare[seat] > share.size()) return "a share dealt beyond its end";
    for (std::size_t i = state.dealtOfShare[seat]; i < share.size(); ++i) {
      if (std::string problem = place(share[i], "still to be dealt"); !problem.empty()) return problem;
      points += share[i].Points();
    }
    if (std::popcount(state.taken[seat]) != state.takenCount[seat]) return "a taken count that is not its pile";
    // A bit set cannot hold a card twice, but place still finds one that also lies in a hand, a
    // share or another pile.
    for (int index = 0; index < kDeckSize; ++index) {
      const Card card{static_cast<std::uint8_t>(index)};
      if (!(state.taken[seat] & Bit(card))) continue;
      if (std::string problem = place(card, "on a taken pile"); !problem.empty()) return problem;
      points += card.Points();
    }
  }
  int middlePoints = 0;
  for (const Card card : state.middle) {
    if (std::string problem = place(card, "in the middle"); !problem.empty()) return problem;
    middlePoints += card.Points();
  }
  if (middlePoints != state.middlePoints) {
    return "the middle's points are " + std::to_string(state.middlePoints) + ", its cards' " +
           std::to_string(middlePoints);
  }
  // Duplicates were refused above, so a count below 52 means cards are missing.
  if (std::popcount(seen) != kDeckSize) return std::to_string(std::popcount(seen)) + " cards in the deal, not 52";
  // Two of clubs 2, ten of diamonds 3, four jacks and four aces 1 each: 13.
  if (points + middlePoints != 13) return "the deal's cards are worth " + std::to_string(points + middlePoints);
  if (!state.dealOver && state.turn >= state.seats) return "nobody on turn in a deal under way";
  // TakeMiddle sets both seats in the same capture, so a last taker without a face-down taker
  // cannot come from play.
  if (state.faceDownTaker == kNoSeat && !state.dealOver && state.lastTaker != kNoSeat) {
    return "a capture that left the face-down cards lying";
  }
  return "";
}

}  // namespace game
