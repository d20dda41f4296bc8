#include "game/opponent/expert_search.h"

#include <algorithm>
#include <limits>

namespace game::expert {

namespace {

constexpr int kJack = kJackRank;
constexpr int kMostCardsAtLeast = 27;  // of 52: more than the other side can reach

// What one more taken card is worth towards the most-cards bonus while it is still open.
constexpr double kCardWeight = 0.25;
// Winning or losing the match outweighs any margin of points.
constexpr double kMatchWeight = 100;
// Opening onto an empty pile offers the other side a pişti.
constexpr double kEmptyPileCost = 1.0;
// If the opener misses the pile, the other side's chance at the bigger pile, as a share of it.
constexpr double kReplyShare = 0.8;
// The points the taking card itself is likely to bring (a jack brings one).
constexpr double kTakingCardPoints = 0.5;
// In a play-out the expert spends a jack on a pile only when its points and cards come to this.
constexpr int kJackPileWorth = 3;

}  // namespace

int CardIndex(std::string_view code) {
  // Codes are a suit letter and the value "01" to "13" (the order of kValues).
  if (code.size() != 3 || code[1] < '0' || code[1] > '1' || code[2] < '0' || code[2] > '9') return -1;
  const auto suit = std::string_view("CDHS").find(code[0]);
  const int value = (code[1] - '0') * 10 + (code[2] - '0');
  if (suit == std::string_view::npos || value < 1 || value > kRanks) return -1;
  return static_cast<int>(suit) * kRanks + value - 1;
}

// A hand as the play-outs read it: each card's rank and points at hand, in hand order.
struct FacedHand {
  std::array<CardFacts, kMaxHand> cards{};
  int size = 0;
  explicit FacedHand(const Hand& hand) : size(hand.size) {
    for (int i = 0; i < size; ++i) {
      cards[static_cast<std::size_t>(i)] = kCardFacts[static_cast<std::size_t>(hand.cards[static_cast<std::size_t>(i)])];
    }
  }
  int Rank(int i) const { return cards[static_cast<std::size_t>(i)].rank; }
  // As Hand::Remove: the last card fills the slot.
  void Remove(int index) {
    cards[static_cast<std::size_t>(index)] = cards[static_cast<std::size_t>(size - 1)];
    --size;
  }
};

namespace {

// The card a side takes the pile with: one of the top card's rank, else a jack; -1 when it cannot.
int TakingCard(const Table& table, const FacedHand& hand) {
  if (table.pileCount == 0) return -1;
  int jack = -1;
  for (int i = 0; i < hand.size; ++i) {
    const int rank = hand.Rank(i);
    if (rank == table.top) return i;
    if (rank == kJack && jack < 0) jack = i;
  }
  return jack;
}

// The expert's card when it does not take: a plain card the world's other hand cannot take, the
// fewest points first; a jack only when nothing else is left.
int SafestCard(const FacedHand& own, const FacedHand& other) {
  unsigned otherRanks = 0;
  for (int k = 0; k < other.size; ++k) otherRanks |= 1u << other.Rank(k);
  const bool otherHoldsJack = (otherRanks & (1u << kJack)) != 0;
  int pick = 0, best = std::numeric_limits<int>::max();
  for (int i = 0; i < own.size; ++i) {
    const int rank = own.Rank(i);
    int cost = own.cards[static_cast<std::size_t>(i)].points;
    if (rank == kJack) cost += 1000;
    if (otherHoldsJack || (otherRanks & (1u << rank))) cost += 100;
    if (cost < best) {
      best = cost;
      pick = i;
    }
  }
  return pick;
}

}  // namespace

double Search::PlayOut(Table table, const Hand& ownHand, const Hand& otherHand, bool ownTurn) {
  FacedHand own(ownHand), other(otherHand);
  while (own.size > 0 || other.size > 0) {
    FacedHand& mover = ownTurn ? own : other;
    if (mover.size > 0) {
      int pick = TakingCard(table, mover);
      if (pick >= 0 && ownTurn && mover.Rank(pick) == kJack && table.pilePoints + table.pileCount < kJackPileWorth) {
        pick = -1;
      }
      if (pick < 0) pick = ownTurn ? SafestCard(own, other) : PlainDraw(other);
      Throw(table, mover.cards[static_cast<std::size_t>(pick)], ownTurn ? 1 : -1);
      mover.Remove(pick);
    }
    ownTurn = !ownTurn;
  }
  return Leaf(table);
}

int Search::PlainDraw(const FacedHand& hand) {
  std::array<int, kMaxHand> plain{};
  int count = 0;
  for (int i = 0; i < hand.size; ++i) {
    if (hand.Rank(i) != kJack) plain[static_cast<std::size_t>(count++)] = i;
  }
  if (count == 0) return draws_.Below(hand.size);
  return plain[static_cast<std::size_t>(draws_.Below(count))];
}

double Search::Value(const Table& table, const Hand& own, const Hand& other, bool ownTurn) {
  if (bestPlay_) {
    return Minimax(table, own, other, ownTurn, -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity());
  }
  return PlayOut(table, own, other, ownTurn);
}

double Search::Minimax(const Table& table, const Hand& own, const Hand& other, bool ownTurn, double alpha,
                       double beta) {
  if (own.size == 0 && other.size == 0) return Leaf(table);
  const Hand& mover = ownTurn ? own : other;
  if (mover.size == 0) return Minimax(table, own, other, !ownTurn, alpha, beta);

  // Captures first, so that the cut-offs come early.
  std::array<int, kMaxHand> order{};
  int count = 0;
  unsigned kinds = 0;
  for (const bool captures : {true, false}) {
    for (int i = 0; i < mover.size; ++i) {
      const int card = mover.cards[static_cast<std::size_t>(i)];
      if (Takes(table, card) != captures) continue;
      const unsigned kind = 1u << ThrowKey(card);
      if (kinds & kind) continue;
      kinds |= kind;
      order[static_cast<std::size_t>(count++)] = i;
    }
  }
  const int sign = ownTurn ? 1 : -1;
  double best = ownTurn ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  for (int k = 0; k < count; ++k) {
    const int i = order[static_cast<std::size_t>(k)];
    Table next = table;
    Throw(next, mover.cards[static_cast<std::size_t>(i)], sign);
    if (ownTurn) {
      best = std::max(best, Minimax(next, own.Without(i), other, false, alpha, beta));
      alpha = std::max(alpha, best);
    } else {
      best = std::min(best, Minimax(next, own, other.Without(i), true, alpha, beta));
      beta = std::min(beta, best);
    }
    if (alpha >= beta) break;
  }
  return best;
}

TakeChances TakeChancesFor(int poolSize) {
  TakeChances chances{};
  for (std::size_t good = 0; good < chances.size(); ++good) {
    double miss = 1;
    for (int i = 0; i < kMaxHand && poolSize >= kMaxHand; ++i) {
      miss *= static_cast<double>(std::max(poolSize - static_cast<int>(good) - i, 0)) / (poolSize - i);
    }
    chances[good] = 1 - miss;
  }
  return chances;
}

Search::Search(const Setting& setting, const std::array<int, kRanks>& pool, int poolSize,
               const TakeChances& takeChances, bool bestPlay)
    : setting_(setting), pool_(pool), poolSize_(poolSize), bestPlay_(bestPlay), takeChance_(takeChances) {}


double Search::Leaf(const Table& table) const {
  if (setting_.dealOver) return DealEnd(table);
  double cards = kCardWeight * (table.ownTaken - table.otherTaken);
  if (table.ownTaken >= kMostCardsAtLeast) cards = kMostCardsBonus;
  if (table.otherTaken >= kMostCardsAtLeast) cards = -kMostCardsBonus;
  const double pile = PileEquity(table);
  return (table.ownGain - table.otherGain) + cards + (setting_.ownOpensNext ? pile : -pile);
}

double Search::DealEnd(Table table) const {
  if (table.lastTaker != 0) {
    (table.lastTaker > 0 ? table.ownGain : table.otherGain) += table.pilePoints;
    (table.lastTaker > 0 ? table.ownTaken : table.otherTaken) += table.pileCount;
  }
  if (table.ownTaken > table.otherTaken) table.ownGain += kMostCardsBonus;
  if (table.otherTaken > table.ownTaken) table.otherGain += kMostCardsBonus;
  const int own = setting_.ownScore + table.ownGain;
  const int other = setting_.otherScore + table.otherGain;
  double value = table.ownGain - table.otherGain;
  if ((own >= setting_.target || other >= setting_.target) && own != other) {
    value += own > other ? kMatchWeight : -kMatchWeight;
  }
  return value;
}

double Search::PileEquity(const Table& table) const {
  if (table.pileCount == 0) return -kEmptyPileCost;
  if (poolSize_ < kMaxHand) return 0;
  const int jacks = pool_[kJack];
  const int same = table.top >= 0 && table.top != kJack ? pool_[static_cast<std::size_t>(table.top)] : 0;
  const int good = jacks + same;
  if (good == 0) return 0;
  const double take = takeChance_[static_cast<std::size_t>(good)];
  double value = 0;
  if (table.pileCount == 1 && table.top == kJack) {
    value = kJackPistiPoints + 2 * kCardWeight;
  } else if (table.pileCount == 1) {
    value = (same * (kPistiPoints + 2 * kCardWeight) + jacks * (table.pilePoints + 1 + 2 * kCardWeight)) / good;
  } else {
    value = table.pilePoints + kTakingCardPoints + kCardWeight * (table.pileCount + 1);
  }
  return take * value - (1 - take) * take * value * kReplyShare;
}

}  // namespace game::expert
