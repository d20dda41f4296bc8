#include "game/opponent/expert_other_side.h"

#include <algorithm>
#include <bit>

#include "game/opponent/bot_choice.h"

namespace game::expert {

namespace {

// The bot's chance draws run from 1 to 99; a bound of b lets b of them through.
constexpr double kBotDraws = 99;
constexpr long long kSafeBoundPerWin = 10;
constexpr long long kExposedBound = 50;

// The card a side takes the pile with by the taking rule: one of the top card's rank, else a jack,
// drawn among those it holds, since which of them comes first in its hand is not known; -1 for an
// empty pile or when it holds neither.
int TakingIndex(const Hand& hand, int top, Draws& draws) {
  if (top < 0) return -1;
  std::array<int, kMaxHand> same{}, jacks{};
  int sames = 0, jackCount = 0;
  for (int i = 0; i < hand.size; ++i) {
    const int rank = hand.Rank(i);
    if (rank == top) same[static_cast<std::size_t>(sames++)] = i;
    else if (rank == kJackRank) jacks[static_cast<std::size_t>(jackCount++)] = i;
  }
  if (sames > 0) return same[static_cast<std::size_t>(sames == 1 ? 0 : draws.Below(sames))];
  if (jackCount > 0) return jacks[static_cast<std::size_t>(jackCount == 1 ? 0 : draws.Below(jackCount))];
  return -1;
}

// The chance of `card` under the taking rule when the pile holds its top `top`: 1 over the cards of
// the kind taken (the top's rank, else jacks), 0 for a card of another kind; -1 when nothing takes.
double TakingChance(const Hand& hand, int card, int top) {
  if (top < 0) return -1;
  const int rank = RankOfCard(card);
  const int same = hand.CountOfRank(top);
  if (same > 0) return rank == top ? 1.0 / same : 0;
  const int jacks = hand.CountOfRank(kJackRank);
  if (jacks > 0) return rank == kJackRank ? 1.0 / jacks : 0;
  return -1;
}

double BotPlainChance(const OtherRule& rule, const Hand& hand, int card, unsigned expertRanks) {
  int pool = 0, safe = 0, sameRank = 0;
  unsigned poolRanks = 0;
  const int rank = RankOfCard(card);
  for (int i = 0; i < hand.size; ++i) {
    const int r = hand.Rank(i);
    if (r == kJackRank) continue;
    ++pool;
    poolRanks |= RankBit(r);
    if ((expertRanks & RankBit(r)) == 0) ++safe;
    if (r == rank) ++sameRank;
  }
  if (pool == 0) return 1.0 / hand.size;
  if (rank == kJackRank) return 0;
  const bool exposed = (expertRanks & RankBit(rank)) != 0;
  const double anyPlain = 1.0 / pool;
  const double safePart = safe > 0 ? (exposed ? 0 : 1.0 / safe) : anyPlain;
  const int exposedRanks = std::popcount(poolRanks & expertRanks);
  // One card of each rank the expert can take is offered: the first in hand order, which is any of them.
  const double exposedPart =
      exposedRanks > 0 ? rule.exposedChance * (exposed ? 1.0 / (exposedRanks * sameRank) : 0) +
                             (1 - rule.exposedChance) * anyPlain
                       : anyPlain;
  return rule.safeChance * safePart + (1 - rule.safeChance) * exposedPart;
}

double TakerChance(const Hand& hand, int card, int top) {
  if (hand.size == 1) return 1;
  const double taking = TakingChance(hand, card, top);
  if (taking >= 0) return taking;
  int pool = 0;
  for (int i = 0; i < hand.size; ++i) pool += hand.Rank(i) == kJackRank ? 0 : 1;
  if (pool == 0) return 1.0 / hand.size;
  return RankOfCard(card) == kJackRank ? 0 : 1.0 / pool;
}

}  // namespace

OtherRule BotRule(int difficulty, int winStreak) {
  OtherRule rule;
  rule.bot = true;
  const long long safeBound =
      difficulty == kCompetitiveDifficulty ? kSafeBoundPerWin * std::max(winStreak, 0) : 0;
  rule.safeChance = static_cast<double>(std::min<long long>(safeBound, 99)) / kBotDraws;
  rule.exposedChance = static_cast<double>(std::max(kExposedBound - safeBound, 0LL)) / kBotDraws;
  return rule;
}

OtherRule PersonRule(double wander) {
  OtherRule rule;
  rule.wander = std::clamp(wander, 0.0, 1.0);
  return rule;
}

double ThrowChance(const OtherRule& rule, const Hand& hand, int card, int top, unsigned expertRanks) {
  if (hand.size <= 0) return 0;
  if (!rule.bot) return (1 - rule.wander) * TakerChance(hand, card, top) + rule.wander / hand.size;
  if (hand.size == 1) return 1;
  const double taking = TakingChance(hand, card, top);
  if (taking >= 0) return taking;
  return BotPlainChance(rule, hand, card, expertRanks);
}

int OtherThrow(const OtherRule& rule, const Hand& hand, int top, unsigned expertRanks, Draws& draws) {
  if (hand.size <= 1) return 0;
  if (!rule.bot && rule.wander > 0 && draws.Unit() < rule.wander) return draws.Below(hand.size);
  const int taking = TakingIndex(hand, top, draws);
  if (taking >= 0) return taking;
  std::array<int, kMaxHand> pool{}, safe{};
  int pools = 0, safes = 0;
  unsigned poolRanks = 0;
  for (int i = 0; i < hand.size; ++i) {
    const int r = hand.Rank(i);
    if (r == kJackRank) continue;
    pool[static_cast<std::size_t>(pools++)] = i;
    poolRanks |= RankBit(r);
    if ((expertRanks & RankBit(r)) == 0) safe[static_cast<std::size_t>(safes++)] = i;
  }
  if (pools == 0) return draws.Below(hand.size);
  if (rule.bot) {
    if (rule.safeChance > 0 && draws.Unit() < rule.safeChance) {
      return safes > 0 ? safe[static_cast<std::size_t>(draws.Below(safes))]
                       : pool[static_cast<std::size_t>(draws.Below(pools))];
    }
    // One card of each rank the expert can take is offered: a rank drawn, then one card of it.
    const unsigned offered = poolRanks & expertRanks;
    if (offered != 0 && draws.Unit() < rule.exposedChance) {
      int nth = draws.Below(std::popcount(offered));
      unsigned ranks = offered;
      while (nth-- > 0) ranks &= ranks - 1;
      const int rank = std::countr_zero(ranks);
      std::array<int, kMaxHand> ofRank{};
      int count = 0;
      for (int k = 0; k < pools; ++k) {
        if (hand.Rank(pool[static_cast<std::size_t>(k)]) == rank) ofRank[static_cast<std::size_t>(count++)] = pool[static_cast<std::size_t>(k)];
      }
      return ofRank[static_cast<std::size_t>(count == 1 ? 0 : draws.Below(count))];
    }
  }
  return pool[static_cast<std::size_t>(draws.Below(pools))];
}

}  // namespace game::expert
