#pragma once
// The match as plain values: who sits where, what each seat holds, the middle pile, what has been
// taken, the scores, whose turn it is. Everything the rules decide happens here, once, and takes no
// time: a throw is applied and the events it caused come back at once, for a table to play out as
// animation, for a bot to weigh, for the simulator to count.
//
// The rules, in order of a match:
// - The opener is drawn at the match start (the player opens 90 matches in 100); each later deal is
//   opened by the seat after the one that opened the deal before.
// - A deal shares out a fresh deck (game/model/deal.h): four cards to the middle, three face down under
//   the fourth, and 24 to each seat, handed out four at a time. When every hand is empty the next four
//   come; when none are left the deal ends.
// - The seats throw in turn, one card each. A thrown card takes the whole middle pile when it has the
//   rank of the card below it, or when it is a jack. Taking a lone card with a card of its rank is a
//   pişti, worth 10 points instead of the pile's card points; a jack thrown on a lone jack is a jack
//   pişti, worth 25. Any other capture is worth the card points of its pile (game/model/card.h). The
//   deal's first capture also takes the three face-down cards, whose points come with the pile; only
//   their taker has seen them.
// - At the end of a deal the cards still in the middle go to the last seat that captured, with their
//   points, never as a pişti (nobody gets them when nobody captured), and the seat that took more
//   cards in the deal gets 3 points more; equal counts get nothing.
// - A match ends at the end of a deal once a seat has reached the target and the scores differ; the
//   higher score wins. Otherwise the next deal follows.
//
// A MatchState is a few hundred bytes with no pointers: copying one is how a search tries a throw,
// and applying a throw allocates nothing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "game/model/card.h"
#include "game/model/deal.h"
#include "game/model/rules.h"

namespace game {

// A seat at the table, an index: the player is seat 0, the opponent seat 1. The state has room for
// four, so that a table of two pairs needs no other shape.
using Seat = std::uint8_t;
inline constexpr int kMaxSeats = 4;
inline constexpr Seat kPlayerSeat = 0;
inline constexpr Seat kOpponentSeat = 1;
inline constexpr Seat kNoSeat = 0xFF;
inline constexpr int kHandCards = 4;
inline constexpr int kFaceDownCards = 3;

// "player", "opponent", "" for nobody: the side names of the trace and of stored values.
std::string_view SideName(Seat seat);

using Hand = CardRow<kHandCards>;
using Pile = CardRow<kDeckSize>;

struct MatchState {
  // The match.
  std::uint8_t seats = 2;
  int target = 51;
  bool fairDeals = false;  // every deal a plain one (the expert's matches)
  Seat opener = kPlayerSeat;
  Seat dealOpener = kPlayerSeat;
  Seat turn = kNoSeat;  // the seat to throw; kNoSeat once the deal is over
  int deals = 0;        // deals begun in this match
  JackList jackList = InitialJackList();
  std::array<int, kMaxSeats> score{};
  std::array<int, kMaxSeats> pisti{};
  Seat winner = kNoSeat;  // set once the match is decided

  // The deal.
  std::array<Hand, kMaxSeats> hands{};
  std::array<SideShare, kMaxSeats> toDeal{};  // each seat's share of the deal
  std::array<std::uint8_t, kMaxSeats> dealtOfShare{};  // how many of it have reached the hand
  Pile middle;       // oldest first, the last is the top; until the first capture the first three lie face down
  int middlePoints = 0;  // the card points of the middle pile, face-down cards included
  CardRow<kFaceDownCards> faceDown;  // the deal's three face-down cards
  Seat faceDownTaker = kNoSeat;      // who took them; kNoSeat while they lie in the middle
  Card faceUp;                       // the fourth middle card, face up from the start
  std::array<std::uint64_t, kMaxSeats> taken{};  // the cards each seat has taken in this deal, one bit a card
  std::array<std::uint8_t, kMaxSeats> takenCount{};
  Seat lastTaker = kNoSeat;
  CardRow<2 * 24> thrown;  // this deal's throws in order; throw i was made by seat (dealOpener + i) % seats
  bool dealOver = true;  // no deal under way: before the first deal, and from a deal's end to the next
  int redeals = 0;  // how often the last deal had to be dealt again from a fresh deck

  bool Decided() const { return winner != kNoSeat; }
  Seat Next(Seat seat) const { return static_cast<Seat>((seat + 1) % seats); }
  Seat Other(Seat seat) const { return Next(seat); }  // across a table of two
  // Cards of this seat's share not yet in its hand.
  int LeftToDeal(Seat seat) const { return static_cast<int>(toDeal[seat].size()) - dealtOfShare[seat]; }

  friend bool operator==(const MatchState&, const MatchState&) = default;
};

// What a throw, or a new deal, caused, in the order it happened.
enum class MatchEventKind : std::uint8_t {
  DeckDealt,     // a new deal: the middle's four and each seat's share (read them from the state)
  HandsDealt,    // four new cards to every hand
  Thrown,        // `seat` threw `card`
  Captured,      // `seat` took `cards` cards with `capture`, credited `points`
  Pisti,         // that capture was a pişti (or a jack pişti): one more pişti for `seat`
  DealEnded,     // `seat` (the last taker, kNoSeat for nobody) got the final `cards` cards worth `points`;
                 // `bonusSeat` got the bonus for most cards (kNoSeat on equal counts)
  MatchDecided,  // `seat` won the match
};

struct MatchEvent {
  MatchEventKind kind = MatchEventKind::Thrown;
  Seat seat = kNoSeat;
  Card card;
  Capture capture = Capture::None;
  std::uint8_t cards = 0;
  Seat bonusSeat = kNoSeat;
  int points = 0;
};

// The events of one step; a throw causes at most six.
class MatchEvents {
 public:
  static constexpr std::size_t kCapacity = 8;
  void clear() { count_ = 0; }
  void push_back(const MatchEvent& event) {
    if (count_ < kCapacity) events_[count_++] = event;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const MatchEvent& operator[](std::size_t i) const { return events_[i]; }
  const MatchEvent* begin() const { return events_.data(); }
  const MatchEvent* end() const { return events_.data() + count_; }
  // The first event of that kind, or nullptr.
  const MatchEvent* Find(MatchEventKind kind) const {
    for (const MatchEvent& event : *this) {
      if (event.kind == kind) return &event;
    }
    return nullptr;
  }

 private:
  std::array<MatchEvent, kCapacity> events_{};
  std::size_t count_ = 0;
};

struct MatchSetup {
  int target = 51;
  bool fairDeals = false;
};

// A new match before its first deal: the opener is drawn from `dealStream` (Range(0, 100), 90 and
// above the opponent).
MatchState NewMatch(const MatchSetup& setup, engine::Random& dealStream);

// NewMatch and its first deal. `events` receives the DeckDealt and HandsDealt of the first deal.
MatchState StartMatch(const MatchSetup& setup, engine::Random& dealStream, MatchEvents& events);

// The next deal of a match whose deal is over (or that has had none yet) and which is not decided:
// the opener opens the first deal, and the seat after the last deal's opener each later one. False,
// and nothing changes, at any other moment.
bool StartNextDeal(MatchState& state, engine::Random& dealStream, MatchEvents& events);

// Whether the seat on turn may throw `card` now: it is the seat's turn and the card is in its hand.
bool IsLegalThrow(const MatchState& state, Card card);

// The cards the seat on turn may throw, in hand order; none once the deal is over.
Hand LegalThrows(const MatchState& state);

// The seat on turn throws `card`: it goes to the middle, captures what it takes, the turn passes, and
// when the hands are empty the next hands come or the deal ends (and the match may be decided).
// `events` receives what happened, from the Thrown on. An illegal throw changes nothing and returns
// false.
bool Apply(MatchState& state, Card card, MatchEvents& events);

// A match whose last throw can be taken back: it keeps the state from before that throw. A new
// deal cannot be taken back.
class UndoableMatch {
 public:
  explicit UndoableMatch(const MatchState& state) : now_(state) {}
  const MatchState& State() const { return now_; }
  bool Apply(Card card, MatchEvents& events);
  bool StartNextDeal(engine::Random& dealStream, MatchEvents& events);
  bool CanUndo() const { return canUndo_; }
  // Back to the moment before the last throw; false when there is none to take back.
  bool UndoLastThrow();

 private:
  MatchState now_;
  MatchState before_;
  bool canUndo_ = false;
};

// What is wrong with a state, "" when nothing: every card in exactly one place (a hand, a share not yet
// dealt, the middle, a taken pile), hands of at most four, the counts and points that the state keeps
// agreeing with its cards. Costs a walk over the deck; Apply checks the cheap part itself every time.
std::string MatchProblem(const MatchState& state);

}  // namespace game
