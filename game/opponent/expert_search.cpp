/*
 * Plays a deal to its end from a given table and turns the result into the odds of winning the
 * match. One path plays a single dealt world forward, with a fixed throwing rule for the expert
 * and drawn throws for the other side. The other path searches two known hands exactly, maximising
 * on the expert's turns and averaging on the other side's. Both end in the same settlement of the
 * deal and work on copies, so the caller's table and hands stay as they were.
 */
#include "game/opponent/expert_search.h"

#include <algorithm>
#include <limits>

namespace game::expert {

namespace {

// The expert spends a jack on a pile only when its points and cards come to this. Keeping jacks for
// piles of four won a quarter to half a point against the competitive bot over three, at no cost
// against a greedy player.
constexpr int kJackPileWorth = 4;

// Both hands must be empty on entry, since Add checks no bound. `next` carries the place in the
// later cards from one deal to the next.
void DealLater(const World& world, int& next, Hand& own, Hand& other) {
  for (int i = 0; i < kMaxHand && next < world.laterCount; ++i) own.Add(world.later[static_cast<std::size_t>(next++)]);
  for (int i = 0; i < kMaxHand && next < world.laterCount; ++i) other.Add(world.later[static_cast<std::size_t>(next++)]);
}

}  // namespace

int ExpertRuleThrow(const Table& table, const Hand& own, const Hand& other) {
  if (table.pileCount > 0) {
    int jack = -1;
    for (int i = 0; i < own.size; ++i) {
      const int rank = own.Rank(i);
      if (rank == table.top) return i;
      if (rank == kJackRank && jack < 0) jack = i;
    }
    // A jack lying on top was matched by rank above, so this threshold holds back only jacks
    // thrown on other ranks: three cards with one point make 4 and are taken.
    if (jack >= 0 && table.pilePoints + table.pileCount >= kJackPileWorth) return jack;
  }
  const unsigned otherRanks = other.Ranks();
  const bool otherHoldsJack = (otherRanks & kJackBit) != 0;
  int pick = 0, best = std::numeric_limits<int>::max();
  for (int i = 0; i < own.size; ++i) {
    const int rank = own.Rank(i);
    int cost = PointsOfCard(own.Card(i));
    if (rank == kJackRank) cost += 1000;
    // A jack in the other hand takes anything, so every card is then exposed and points decide:
    // the two of clubs costs 102, a pointless card 100.
    if (otherHoldsJack || (otherRanks & RankBit(rank))) cost += 100;
    if (cost < best) {
      best = cost;
      pick = i;
    }
  }
  return pick;
}

Table DealEnd(Table table) {
  // With no capture in the whole deal the pile goes to nobody.
  if (table.lastTaker != 0) {
    (table.lastTaker > 0 ? table.ownGain : table.otherGain) += table.pilePoints;
    (table.lastTaker > 0 ? table.ownTaken : table.otherTaken) += table.pileCount;
    table.pileCount = 0;
    table.pilePoints = 0;
    table.top = -1;
  }
  if (table.ownTaken > table.otherTaken) table.ownGain += kMostCardsBonus;
  if (table.otherTaken > table.ownTaken) table.otherGain += kMostCardsBonus;
  return table;
}

double DealEndOdds(const Setting& setting, const Table& table) {
  const Table end = DealEnd(table);
  return setting.odds->At(setting.ownScore + end.ownGain, setting.otherScore + end.otherGain, setting.target);
}

double PlayOut(const Setting& setting, const World& world, Table table, Hand own, Hand other, bool ownTurn,
               Draws& draws) {
  int next = 0;
  for (;;) {
    if (own.size == 0 && other.size == 0) {
      if (next >= world.laterCount) return DealEndOdds(setting, table);
      DealLater(world, next, own, other);
      ownTurn = setting.ownOpensHands;
    }
    // Uneven hands leave one side to throw its last cards alone.
    if ((ownTurn ? own : other).size == 0) ownTurn = !ownTurn;
    if (ownTurn) {
      const int pick = ExpertRuleThrow(table, own, other);
      Throw(table, own.Card(pick), 1);
      own.Remove(pick);
    } else {
      const int pick = OtherThrow(world.rule, other, table.pileCount > 0 ? table.top : -1, own.Ranks(), draws);
      Throw(table, other.Card(pick), -1);
      other.Remove(pick);
    }
    ownTurn = !ownTurn;
  }
}

// Settles the deal as soon as both hands are empty, so it suits only positions with no cards left
// to deal.
double ExactValue(const Setting& setting, const OtherRule& rule, const Table& table, const Hand& own,
                  const Hand& other, bool ownTurn) {
  if (own.size == 0 && other.size == 0) return DealEndOdds(setting, table);
  if ((ownTurn ? own : other).size == 0) return ExactValue(setting, rule, table, own, other, !ownTurn);
  if (ownTurn) {
    double best = -1;
    unsigned keys = 0;
    for (int i = 0; i < own.size; ++i) {
      const unsigned key = 1u << ThrowKey(own.Card(i));
      if (keys & key) continue;
      keys |= key;
      Table next = table;
      Throw(next, own.Card(i), 1);
      best = std::max(best, ExactValue(setting, rule, next, own.Without(i), other, false));
    }
    return best;
  }
  const int top = table.pileCount > 0 ? table.top : -1;
  const unsigned ownRanks = own.Ranks();
  double value = 0, chances = 0;
  for (int i = 0; i < other.size; ++i) {
    const double chance = ThrowChance(rule, other, other.Card(i), top, ownRanks);
    if (chance <= 0) continue;
    Table next = table;
    Throw(next, other.Card(i), -1);
    value += chance * ExactValue(setting, rule, next, own, other.Without(i), true);
    chances += chance;
  }
  // Dividing by the summed chances keeps this a true average if rounding moves them off 1.
  return chances > 0 ? value / chances : 0;
}

}  // namespace game::expert
