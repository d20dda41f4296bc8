#pragma once
// The expert's search inside one world where every card in the hands is known: after the throw being
// weighed it plays out the throws left in the current pair of hands, valued from the expert's seat.
// When the other hand is known, or nearly, both sides play their best (alpha-beta). Otherwise both
// play out by simple rules, as people and bots play: a side takes the pile whenever it can (by rank
// before a jack; the expert spends a jack only on a pile worth it), and otherwise throws a plain card
// (a jack only when nothing else is left): the expert one that the world's other hand cannot take,
// the other side one drawn at random. A play-out is a few dozen steps, so the expert can afford many
// worlds; searching every order of its later throws in each world cost four times as much and played
// no better. Cards are numbers 0 to 51, suit-major like the deck ("C01" is 0, "S13" 51).

#include <array>
#include <cstdint>
#include <string_view>

#include "game/model/rules.h"

namespace game::expert {

inline constexpr int kDeckSize = 52;
inline constexpr int kRanks = 13;
inline constexpr int kMaxHand = 4;
inline constexpr int kJackRank = 9;
inline constexpr double kTieMargin = 1e-9;

// 0 to 51 for a card code, -1 for anything else.
int CardIndex(std::string_view code);

// What the search asks of a card, looked up rather than worked out: it asks millions of times a match.
struct CardFacts {
  std::int8_t rank = 0;    // 0 (the two) to 12 (the ace); 9 is the jack
  std::int8_t points = 0;  // 2 for the two of clubs, 3 for the ten of diamonds, 1 for jacks and aces
  std::int8_t key = 0;     // cards of one rank and of the same points play alike: they share a key
};
constexpr std::array<CardFacts, kDeckSize> MakeCardFacts() {
  constexpr int kTwoOfClubs = 0, kTenOfDiamonds = kRanks + 8, kAce = 12;
  std::array<CardFacts, kDeckSize> facts{};
  for (int card = 0; card < kDeckSize; ++card) {
    const int rank = card % kRanks;
    const int points = card == kTwoOfClubs ? 2 : card == kTenOfDiamonds ? 3 : rank == kJackRank || rank == kAce ? 1 : 0;
    facts[static_cast<std::size_t>(card)] = {static_cast<std::int8_t>(rank), static_cast<std::int8_t>(points),
                                             static_cast<std::int8_t>(rank * 2 + (points > 1 ? 1 : 0))};
  }
  return facts;
}
inline constexpr std::array<CardFacts, kDeckSize> kCardFacts = MakeCardFacts();

inline int RankOfCard(int card) { return kCardFacts[static_cast<std::size_t>(card)].rank; }
inline int PointsOfCard(int card) { return kCardFacts[static_cast<std::size_t>(card)].points; }
inline constexpr int kThrowKeys = 2 * kRanks;
inline unsigned ThrowKey(int card) { return static_cast<unsigned>(kCardFacts[static_cast<std::size_t>(card)].key); }

struct Hand {
  std::array<std::int8_t, kMaxHand> cards{};
  int size = 0;
  // Takes a card out in place: the last card fills its slot.
  void Remove(int index) {
    cards[static_cast<std::size_t>(index)] = cards[static_cast<std::size_t>(size - 1)];
    --size;
  }
  Hand Without(int index) const {
    Hand rest = *this;
    rest.Remove(index);
    return rest;
  }
};

// The middle pile and what each side has gained since the choice began. Side signs: +1 the expert,
// -1 the other side, 0 nobody.
struct Table {
  int pileCount = 0;
  int pilePoints = 0;
  int top = -1;  // rank of the top card, -1 for an empty pile
  int ownGain = 0, otherGain = 0;
  int ownTaken = 0, otherTaken = 0;  // cards taken in the deal, counted from its start
  int lastTaker = 0;
};

// Whether `card` takes the pile.
inline bool Takes(const Table& table, int card) {
  const int rank = RankOfCard(card);
  return table.pileCount > 0 && (rank == table.top || rank == kJackRank);
}

// Lays a card of side `sign` on the pile and settles the capture it makes, if any.
inline void Throw(Table& table, CardFacts card, int sign) {
  const int rank = card.rank;
  const int points = card.points;
  if (table.pileCount == 0 || (rank != table.top && rank != kJackRank)) {
    ++table.pileCount;
    table.pilePoints += points;
    table.top = rank;
    return;
  }
  const bool pisti = table.pileCount == 1 && rank == table.top;
  const int gained = pisti ? (rank == kJackRank ? kJackPistiPoints : kPistiPoints) : table.pilePoints + points;
  (sign > 0 ? table.ownGain : table.otherGain) += gained;
  (sign > 0 ? table.ownTaken : table.otherTaken) += table.pileCount + 1;
  table.lastTaker = sign;
  table.pileCount = 0;
  table.pilePoints = 0;
  table.top = -1;
}
inline void Throw(Table& table, int card, int sign) { Throw(table, kCardFacts[static_cast<std::size_t>(card)], sign); }

// What holds for the whole choice.
struct Setting {
  bool dealOver = false;    // no cards are left to deal after these hands
  bool ownOpensNext = false;  // the expert opens the next hands
  int ownScore = 0, otherScore = 0, target = 51;
};

// A cheap stream of draws for the search, which makes hundreds of them a choice: xorshift, seeded
// from the game's random source so that a choice stays a function of that source.
class Draws {
 public:
  // The seed is stirred first (splitmix64), so that neighbouring seeds such as a world's number
  // start streams that differ from their first draw.
  explicit Draws(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    state_ = (z ^ (z >> 31)) | 1;
  }
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ >> 32);
  }
  // Uniform in [0, bound), bound > 0.
  int Below(int bound) { return static_cast<int>((std::uint64_t{Next()} * static_cast<std::uint32_t>(bound)) >> 32); }
  // Uniform in [0, 1).
  double Unit() { return Next() * (1.0 / 4294967296.0); }

 private:
  std::uint64_t state_;
};

// By how many cards that take a pile are left to deal (0 to 8): the chance that a fresh hand of four,
// dealt from `poolSize` cards, holds one.
using TakeChances = std::array<double, 2 * kMaxHand + 1>;
TakeChances TakeChancesFor(int poolSize);

struct FacedHand;

class Search {
 public:
  // `pool` counts by rank the `poolSize` cards that will be dealt in later hands; `takeChances` are
  // TakeChancesFor(poolSize). With `bestPlay` both sides play at their best; otherwise both play out
  // by the rules above, the other side's plain cards drawn.
  Search(const Setting& setting, const std::array<int, kRanks>& pool, int poolSize, const TakeChances& takeChances,
         bool bestPlay);
  // Where the draws of the other side's replies start.
  void Reseed(std::uint64_t seed) { draws_ = Draws(seed); }

  // The value of the position for the expert when both sides play the rest of the hands out.
  double Value(const Table& table, const Hand& own, const Hand& other, bool ownTurn);

 private:
  double PlayOut(Table table, const Hand& own, const Hand& other, bool ownTurn);
  // One of the hand's plain cards, drawn; any card when it holds only jacks.
  int PlainDraw(const FacedHand& hand);
  double Minimax(const Table& table, const Hand& own, const Hand& other, bool ownTurn, double alpha, double beta);
  // Both hands are played out.
  double Leaf(const Table& table) const;
  double DealEnd(Table table) const;
  // What the pile left in the middle is worth to the side that opens the next hands.
  double PileEquity(const Table& table) const;

  const Setting& setting_;
  const std::array<int, kRanks>& pool_;
  int poolSize_;
  bool bestPlay_;
  Draws draws_{1};
  const TakeChances& takeChance_;
};

}  // namespace game::expert
