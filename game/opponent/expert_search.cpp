#include "game/opponent/expert_search.h"

#include <algorithm>
#include <limits>

#include "game/match/card_code.h"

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

}  // namespace

int CardIndex(std::string_view code) {
  if (code.size() != 3) return -1;
  const auto suit = std::string_view("CDHS").find(code[0]);
  const std::string_view rank = RankOf(code);
  const auto value = std::find(kValues.begin(), kValues.end(), rank);
  if (suit == std::string_view::npos || value == kValues.end()) return -1;
  return static_cast<int>(suit) * kRanks + static_cast<int>(value - kValues.begin());
}


double Search::Value(const Table& table, const Hand& own, const Hand& other, bool ownTurn) {
  if (bestPlay_) {
    return Minimax(table, own, other, ownTurn, -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity());
  }
  return Modelled(table, own, other, ownTurn);
}

double Search::Modelled(const Table& table, const Hand& own, const Hand& other, bool ownTurn) {
  if (own.size == 0 && other.size == 0) return Leaf(table);
  const Hand& mover = ownTurn ? own : other;
  if (mover.size == 0) return Modelled(table, own, other, !ownTurn);

  const int sign = ownTurn ? 1 : -1;
  bool canTake = false, holdsPlain = false;
  for (int i = 0; i < mover.size; ++i) {
    const int card = mover.cards[static_cast<std::size_t>(i)];
    canTake = canTake || Takes(table, card);
    holdsPlain = holdsPlain || RankOfCard(card) != kJack;
  }

  if (!ownTurn && !canTake) {
    // The other side's card when it cannot take: one of its plain cards (a jack only if it holds
    // nothing else), drawn afresh each time, so that over the worlds every card counts alike.
    std::array<int, kMaxHand> plain{};
    int count = 0;
    for (int i = 0; i < mover.size; ++i) {
      if (!holdsPlain || RankOfCard(mover.cards[static_cast<std::size_t>(i)]) != kJack) {
        plain[static_cast<std::size_t>(count++)] = i;
      }
    }
    const int i = plain[static_cast<std::size_t>(NextDraw() % static_cast<unsigned>(count))];
    Table next = table;
    Throw(next, mover.cards[static_cast<std::size_t>(i)], sign);
    return Modelled(next, own, other.Without(i), true);
  }

  // The expert tries each kind of card once and takes the best; the other side, when it can take the
  // pile, takes it the way best for it.
  double best = ownTurn ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  unsigned kinds = 0;
  for (int i = 0; i < mover.size; ++i) {
    const int card = mover.cards[static_cast<std::size_t>(i)];
    if (!ownTurn && !Takes(table, card)) continue;
    const unsigned kind = 1u << ThrowKey(card);
    if (kinds & kind) continue;
    kinds |= kind;
    Table next = table;
    Throw(next, card, sign);
    const double value =
        ownTurn ? Modelled(next, own.Without(i), other, false) : Modelled(next, own, other.Without(i), true);
    best = ownTurn ? std::max(best, value) : std::min(best, value);
  }
  return best;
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

unsigned Search::NextDraw() {
  // xorshift: cheap draws for the other side's replies, seeded from the random source per world.
  draws_ ^= draws_ << 13;
  draws_ ^= draws_ >> 7;
  draws_ ^= draws_ << 17;
  return static_cast<unsigned>(draws_ >> 32);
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
