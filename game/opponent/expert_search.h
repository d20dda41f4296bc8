#pragma once
// The expert's search inside one world, where every card still to come is placed: the other hand,
// the face-down cards under the pile, and the cards of the later hands in the order they will be
// dealt. After the throw being weighed the deal is played to its end: the expert by its own simple
// rules (take whenever it can, by rank before a jack, a jack only on a pile worth it; otherwise the
// card the other hand cannot take), the other side by the rule the expert expects of it. The end of
// the deal is valued by the chance it leaves of winning the match. In the deal's last hands, where
// few other hands are possible, each is searched exactly instead: the expert's best throw against
// every throw the other side may make, each as likely as its rule makes it.

#include <array>
#include <cstdint>

#include "game/opponent/expert_cards.h"
#include "game/opponent/expert_other_side.h"
#include "game/opponent/expert_win_odds.h"

namespace game::expert {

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
inline void Throw(Table& table, int card, int sign) {
  const CardFacts facts = kCardFacts[static_cast<std::size_t>(card)];
  const int rank = facts.rank;
  if (table.pileCount == 0 || (rank != table.top && rank != kJackRank)) {
    ++table.pileCount;
    table.pilePoints += facts.points;
    table.top = rank;
    return;
  }
  const bool pisti = table.pileCount == 1 && rank == table.top;
  const int gained = pisti ? (rank == kJackRank ? kJackPistiPoints : kPistiPoints) : table.pilePoints + facts.points;
  (sign > 0 ? table.ownGain : table.otherGain) += gained;
  (sign > 0 ? table.ownTaken : table.otherTaken) += table.pileCount + 1;
  table.lastTaker = sign;
  table.pileCount = 0;
  table.pilePoints = 0;
  table.top = -1;
}

// The most cards the later hands of a deal take: five more pairs of four.
inline constexpr int kMostLaterCards = 40;

// One way the unseen cards may lie.
struct World {
  Hand other;
  int hiddenPoints = 0;  // of the face-down cards still under the pile
  std::array<std::int8_t, kMostLaterCards> later{};  // each pair of later hands: the expert's four, then the other's
  int laterCount = 0;
  OtherRule rule;  // how the other side plays in this world
};

// What holds for the whole choice.
struct Setting {
  const WinOdds* odds = nullptr;
  int ownScore = 0, otherScore = 0, target = 51;
  bool ownOpensHands = false;  // the expert throws first in each pair of hands of this deal
};

// The expert's throw in a play-out: a card that takes the pile (by rank first; a jack only on a pile
// worth it), else the card the other hand cannot take, the fewest points first.
int ExpertRuleThrow(const Table& table, const Hand& own, const Hand& other);

// What each side has gained in the deal once it ends from `table`: the last pile to the last taker
// and the most-cards bonus added.
Table DealEnd(Table table);

// The chance of winning the match once the deal ends from `table`: the odds at the scores it leaves.
double DealEndOdds(const Setting& setting, const Table& table);

// Plays the rest of the deal out in `world` from `table`, the hands as they are, and values its end.
double PlayOut(const Setting& setting, const World& world, Table table, Hand own, Hand other, bool ownTurn,
               Draws& draws);

// The deal's last hands, searched exactly: the expert at its best, the other side's throws weighed
// by its rule. No cards may be left to deal.
double ExactValue(const Setting& setting, const OtherRule& rule, const Table& table, const Hand& own,
                  const Hand& other, bool ownTurn);

}  // namespace game::expert
