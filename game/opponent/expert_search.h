#pragma once
// The expert's search inside one world where every card in the hands is known: it plays out the throws
// left in the current pair of hands, valued from the expert's seat. The expert takes its best throw.
// When the other hand is known, both sides play their best (alpha-beta). Otherwise the other side is
// played as people and bots play: it takes the pile whenever it can (the take best for it), keeps its
// jacks for piles, and otherwise throws one of its other cards, drawn at random. Cards are numbers
// 0 to 51, suit-major like the deck ("C01" is 0, "S13" 51).

#include <array>
#include <cstdint>
#include <string_view>

namespace game::expert {

inline constexpr int kDeckSize = 52;
inline constexpr int kRanks = 13;
inline constexpr int kMaxHand = 4;
inline constexpr int kJackRank = 9;
inline constexpr double kTieMargin = 1e-9;

// 0 to 51 for a card code, -1 for anything else.
int CardIndex(std::string_view code);
// 0 (the two) to 12 (the ace); 9 is the jack.
inline int RankOfCard(int card) { return card % kRanks; }
int PointsOfCard(int card);
// Cards of one rank and of the same points play alike: they share a key from 0 to 25.
inline constexpr int kThrowKeys = 2 * kRanks;
inline unsigned ThrowKey(int card) {
  return static_cast<unsigned>(RankOfCard(card) * 2 + (PointsOfCard(card) > 1 ? 1 : 0));
}

struct Hand {
  std::array<std::int8_t, kMaxHand> cards{};
  int size = 0;
  Hand Without(int index) const {
    Hand rest = *this;
    rest.cards[static_cast<std::size_t>(index)] = rest.cards[static_cast<std::size_t>(rest.size - 1)];
    --rest.size;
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
bool Takes(const Table& table, int card);
// Lays `card` of side `sign` on the pile and settles the capture it makes, if any.
void Throw(Table& table, int card, int sign);

// What holds for the whole choice.
struct Setting {
  bool dealOver = false;    // no cards are left to deal after these hands
  bool ownOpensNext = false;  // the expert opens the next hands
  int ownScore = 0, otherScore = 0, target = 51;
};

class Search {
 public:
  // `pool` counts by rank the cards that will be dealt in later hands. With `bestPlay` both sides
  // play at their best; otherwise the other side is played as people and bots play, its replies
  // drawn.
  Search(const Setting& setting, const std::array<int, kRanks>& pool, int poolSize, bool bestPlay);
  // Where the draws of the other side's replies start.
  void Reseed(std::uint64_t seed) { draws_ = seed | 1; }

  // The value of the position for the expert when both sides play the rest of the hands out.
  double Value(const Table& table, const Hand& own, const Hand& other, bool ownTurn);

 private:
  double Modelled(const Table& table, const Hand& own, const Hand& other, bool ownTurn);
  double Minimax(const Table& table, const Hand& own, const Hand& other, bool ownTurn, double alpha, double beta);
  unsigned NextDraw();
  // Both hands are played out.
  double Leaf(const Table& table) const;
  double DealEnd(Table table) const;
  // What the pile left in the middle is worth to the side that opens the next hands.
  double PileEquity(const Table& table) const;

  const Setting& setting_;
  const std::array<int, kRanks>& pool_;
  int poolSize_;
  bool bestPlay_;
  std::uint64_t draws_ = 1;
  // By how many cards of a pile's rank and jacks are left to deal: the chance a fresh hand holds one.
  std::array<double, 2 * kMaxHand + 1> takeChance_{};
};

}  // namespace game::expert
