#include "game/opponent/expert_search.h"

#include <algorithm>
#include <limits>

#include "game/match/card_code.h"

namespace game::expert {

namespace {

constexpr int kJack = kJackRank;
constexpr int kAce = 12;
constexpr int kTwoOfClubs = 0;
constexpr int kTenOfDiamonds = kRanks + 8;
constexpr int kPistiPoints = 10;
constexpr int kJackPistiPoints = 25;
constexpr int kMostCardsBonus = 3;
constexpr int kMostCardsAtLeast = 27;  // of 52: more than the other side can reach

// What one more taken card is worth towards the most-cards bonus while it is still open.
constexpr double kCardWeight = 0.25;
// Winning or losing the match outweighs any margin of points.
constexpr double kMatchWeight = 100;
// Opening onto an empty pile offers the other side a pişti.
constexpr double kEmptyPileCost = 1.0;
// If the opener misses the pile, the other side's chance at the bigger pile, as a share of it.
constexpr double kReplyShare = 0.8;
// When the other side cannot take the pile, how carefully it picks its card: 1 would be the card
// worst for the expert, 0 any card alike; people and bots fall in between.
constexpr double kOtherCareful = 0.3;
// The points the taking card itself is likely to bring (a jack brings one).
constexpr double kTakingCardPoints = 0.5;

}  // namespace

int CardIndex(std::string_view code) {
  if (code.size() != 3) return -1;
  const auto suit = std::string_view("CDHS").find(code[0]);
  const std::string_view rank = RankOf(code);
  const auto value = std::find(kValues.begin(), kValues.end(), rank);
  if (suit == std::string_view::npos || value == kValues.end()) return -1;
  return static_cast<int>(suit) * kRanks + static_cast<int>(value - kValues.begin());
}

int PointsOfCard(int card) {
  if (card == kTwoOfClubs) return 2;
  if (card == kTenOfDiamonds) return 3;
  const int rank = RankOfCard(card);
  return rank == kJack || rank == kAce ? 1 : 0;
}

void Throw(Table& table, int card, int sign) {
  const int rank = RankOfCard(card);
  const int points = PointsOfCard(card);
  if (table.pileCount == 0 || (rank != table.top && rank != kJack)) {
    ++table.pileCount;
    table.pilePoints += points;
    table.top = rank;
    return;
  }
  const bool pisti = table.pileCount == 1 && rank == table.top;
  const int gained = pisti ? (rank == kJack ? kJackPistiPoints : kPistiPoints) : table.pilePoints + points;
  (sign > 0 ? table.ownGain : table.otherGain) += gained;
  (sign > 0 ? table.ownTaken : table.otherTaken) += table.pileCount + 1;
  table.lastTaker = sign;
  table.pileCount = 0;
  table.pilePoints = 0;
  table.top = -1;
}

double Search::Value(const Table& table, const Hand& own, const Hand& other, bool ownTurn) const {
  if (own.size == 0 && other.size == 0) return Leaf(table);
  const Hand& mover = ownTurn ? own : other;
  if (mover.size == 0) return Value(table, own, other, !ownTurn);

  auto takes = [&](int card) {
    const int rank = RankOfCard(card);
    return table.pileCount > 0 && (rank == table.top || rank == kJack);
  };
  bool canTake = false, holdsPlain = false;
  for (int i = 0; i < mover.size; ++i) {
    const int card = mover.cards[static_cast<std::size_t>(i)];
    canTake = canTake || takes(card);
    holdsPlain = holdsPlain || RankOfCard(card) != kJack;
  }

  const int sign = ownTurn ? 1 : -1;
  double best = ownTurn ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  double sum = 0;
  int tried = 0;
  unsigned keys = 0;
  std::array<double, kThrowKeys> valueOfKey{};
  for (int i = 0; i < mover.size; ++i) {
    const int card = mover.cards[static_cast<std::size_t>(i)];
    // The other side takes a pile whenever it can, and keeps its jacks for piles.
    if (!ownTurn && canTake && !takes(card)) continue;
    if (!ownTurn && !canTake && RankOfCard(card) == kJack && holdsPlain) continue;
    // Cards alike in rank and points play alike; the expert tries each kind once. The other side's
    // average counts every card it might throw.
    const unsigned kind = ThrowKey(card);
    const bool repeat = (keys & (1u << kind)) != 0;
    keys |= 1u << kind;
    if (repeat && ownTurn) continue;
    if (!repeat) {
      Table next = table;
      Throw(next, card, sign);
      valueOfKey[kind] = ownTurn ? Value(next, own.Without(i), other, false) : Value(next, own, other.Without(i), true);
    }
    const double value = valueOfKey[kind];
    best = ownTurn ? std::max(best, value) : std::min(best, value);
    sum += value;
    ++tried;
  }
  if (ownTurn || canTake) return best;
  return kOtherCareful * best + (1 - kOtherCareful) * sum / tried;
}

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
  // The chance that a fresh hand of four holds a card that takes the pile.
  double miss = 1;
  for (int i = 0; i < kMaxHand; ++i) {
    miss *= static_cast<double>(std::max(poolSize_ - good - i, 0)) / (poolSize_ - i);
  }
  const double take = 1 - miss;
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
