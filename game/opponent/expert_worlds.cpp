#include "game/opponent/expert_worlds.h"

#include <algorithm>

namespace game::expert {

namespace {

// Where the other side's throws say something, this many hands are drawn for each world played, and
// the worlds are drawn from them in proportion to how well each explains those throws.
constexpr int kCandidatesPerWorld = 3;
// In the deal's last hands every possible other hand is searched exactly when there are at most
// this many.
constexpr long long kMostExactWorlds = 70;

long long Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long long c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// How likely the other hand `other` makes the other side's throws in these hands under `rule`.
double Likelihood(const Position& p, const OtherRule& rule, const Hand& other) {
  double likelihood = 1;
  for (const Evidence& e : p.evidence) {
    Hand then = other;
    for (int i = 0; i < e.thrownSince.size && then.size < kMaxHand; ++i) then.Add(e.thrownSince.Card(i));
    likelihood *= ThrowChance(rule, then, e.card, e.top, e.ownRanks);
    if (likelihood == 0) break;
  }
  return likelihood;
}

// How likely a hand is, and for a person how likely each way of playing is with it.
struct Fit {
  double weight = 1;
  std::array<double, kPersonKinds> kinds{};
};
Fit FitOf(const Position& p, const Hand& other) {
  Fit fit;
  if (p.otherIsBot) {
    fit.weight = p.evidence.empty() ? 1 : Likelihood(p, p.botRule, other);
    return fit;
  }
  fit.weight = 0;
  for (int k = 0; k < kPersonKinds; ++k) {
    const auto i = static_cast<std::size_t>(k);
    fit.kinds[i] = p.personKinds[i] * (p.evidence.empty() ? 1 : Likelihood(p, PersonKind(k), other));
    fit.weight += fit.kinds[i];
  }
  return fit;
}

// The other side's rule in one world: the bot's, or one way of playing drawn for a person.
OtherRule DrawnRule(const Position& p, const Fit& fit, Draws& draws) {
  if (p.otherIsBot) return p.botRule;
  double u = draws.Unit() * fit.weight;
  for (int k = 0; k < kPersonKinds; ++k) {
    u -= fit.kinds[static_cast<std::size_t>(k)];
    if (u < 0) return PersonKind(k);
  }
  return PersonKind(kPersonKinds - 1);
}

// A person's rule at the mean of the ways of playing: a throw's chance is the same mixture.
OtherRule MeanRule(const Position& p, const Fit& fit) {
  if (p.otherIsBot) return p.botRule;
  double wander = 0;
  for (int k = 0; k < kPersonKinds; ++k) {
    wander += fit.kinds[static_cast<std::size_t>(k)] * kPersonWanders[static_cast<std::size_t>(k)];
  }
  return PersonRule(fit.weight > 0 ? wander / fit.weight : 1);
}

// The pile before the throw, with this world's face-down cards under it.
Table StartTable(const Position& p, int hiddenPoints) {
  Table table = p.start;
  table.pilePoints += hiddenPoints;
  return table;
}

// The cards rules out of the other hand by the bot's throws: a bot that did not take a pile by rank
// holds none of its rank, and one that took it with neither holds no jack either.
unsigned RuledOutRanks(const Position& p) {
  if (!p.otherIsBot) return 0;
  unsigned ruled = 0;
  for (const Evidence& e : p.evidence) {
    const int rank = RankOfCard(e.card);
    if (e.top < 0 || p.otherHandSize + e.thrownSince.size < 2 || rank == e.top) continue;
    ruled |= RankBit(e.top);
    if (rank != kJackRank) ruled |= kJackBit;
  }
  return ruled;
}

// Every possible other hand, each searched exactly.
std::vector<double> WeighExactly(const Position& p, const std::vector<int>& throws) {
  const int n = static_cast<int>(p.unseen.size());
  const int k = p.otherHandSize;
  std::vector<int> pick(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) pick[static_cast<std::size_t>(i)] = i;
  std::vector<double> totals(throws.size(), 0.0), plain(throws.size(), 0.0);
  double weights = 0;
  for (;;) {
    Hand other;
    int restPoints = 0;
    for (int i = 0, next = 0; i < n; ++i) {
      const int card = p.unseen[static_cast<std::size_t>(i)];
      if (next < k && pick[static_cast<std::size_t>(next)] == i) {
        other.Add(card);
        ++next;
      } else {
        restPoints += PointsOfCard(card);
      }
    }
    const Fit fit = FitOf(p, other);
    const OtherRule rule = MeanRule(p, fit);
    const Table start = StartTable(p, p.hidden > 0 ? restPoints : 0);
    for (std::size_t t = 0; t < throws.size(); ++t) {
      Table next = start;
      Throw(next, p.own.Card(throws[t]), 1);
      const double value = ExactValue(p.setting, rule, next, p.own.Without(throws[t]), other, false);
      totals[t] += fit.weight * value;
      plain[t] += value;
    }
    weights += fit.weight;
    int i = k - 1;
    while (i >= 0 && pick[static_cast<std::size_t>(i)] == n - k + i) --i;
    if (i < 0) break;
    ++pick[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j) pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
  }
  // Throws no hand explains (a rule the other side does not follow) leave every hand alike.
  return weights > 0 ? totals : plain;
}

// Draws a hand of `k` cards from `pool` (shuffled in place as it goes).
Hand DrawHand(std::vector<int>& pool, int k, Draws& draws) {
  Hand hand;
  const int n = static_cast<int>(pool.size());
  for (int i = 0; i < k && i < n; ++i) {
    const int j = i + draws.Below(n - i);
    std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
    hand.Add(pool[static_cast<std::size_t>(i)]);
  }
  return hand;
}

// The rest of a world around its other hand: the face-down cards and the later hands, dealt at random.
void PlaceTheRest(const Position& p, World& world, std::vector<int>& rest, Draws& draws) {
  rest.clear();
  for (int card : p.unseen) {
    if (world.other.IndexOf(card) < 0) rest.push_back(card);
  }
  const int n = static_cast<int>(rest.size());
  const int placed = std::min(n, p.hidden + p.later);
  for (int i = 0; i < placed; ++i) {
    const int j = i + draws.Below(n - i);
    std::swap(rest[static_cast<std::size_t>(i)], rest[static_cast<std::size_t>(j)]);
  }
  world.hiddenPoints = 0;
  for (int i = 0; i < std::min(p.hidden, n); ++i) world.hiddenPoints += PointsOfCard(rest[static_cast<std::size_t>(i)]);
  world.laterCount = std::max(0, placed - p.hidden);
  for (int i = 0; i < world.laterCount; ++i) {
    world.later[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(rest[static_cast<std::size_t>(p.hidden + i)]);
  }
}

// Plays every throw out in each world.
std::vector<double> WeighSampled(const Position& p, const std::vector<int>& throws, int worlds, Draws& draws) {
  const std::vector<World> drawn = DrawWorlds(p, worlds, draws);
  std::vector<double> totals(throws.size(), 0.0);
  for (const World& world : drawn) {
    const Table start = StartTable(p, world.hiddenPoints);
    const std::uint64_t replies = draws.Next();
    for (std::size_t t = 0; t < throws.size(); ++t) {
      // Every throw meets the same replies of the other side in this world.
      Draws playDraws(replies);
      Table next = start;
      Throw(next, p.own.Card(throws[t]), 1);
      totals[t] += PlayOut(p.setting, world, next, p.own.Without(throws[t]), world.other, false, playDraws);
    }
  }
  for (double& value : totals) value /= static_cast<double>(drawn.size());
  return totals;
}

}  // namespace

std::vector<World> DrawWorlds(const Position& p, int worlds, Draws& draws) {
  worlds = std::max(worlds, 1);
  const unsigned ruled = RuledOutRanks(p);
  std::vector<int> pool;
  for (int card : p.unseen) {
    if ((ruled & RankBit(RankOfCard(card))) == 0) pool.push_back(card);
  }
  if (static_cast<int>(pool.size()) < p.otherHandSize) pool = p.unseen;

  const int candidates = p.evidence.empty() ? worlds : worlds * kCandidatesPerWorld;
  std::vector<Hand> hands(static_cast<std::size_t>(candidates));
  std::vector<Fit> fits(static_cast<std::size_t>(candidates));
  double total = 0;
  for (int c = 0; c < candidates; ++c) {
    hands[static_cast<std::size_t>(c)] = DrawHand(pool, p.otherHandSize, draws);
    fits[static_cast<std::size_t>(c)] = FitOf(p, hands[static_cast<std::size_t>(c)]);
    total += fits[static_cast<std::size_t>(c)].weight;
  }
  // Throws no hand explains (a rule the other side does not follow) leave every hand alike.
  if (total <= 0) {
    for (Fit& fit : fits) {
      fit.weight = 1;
      fit.kinds = p.personKinds;
      if (p.otherIsBot) fit.kinds.fill(0);
    }
    total = candidates;
  }

  std::vector<World> drawn(static_cast<std::size_t>(worlds));
  std::vector<int> rest;
  // The worlds are drawn from the candidates in one sweep, each in proportion to its weight.
  const double step = total / worlds;
  double mark = draws.Unit() * step, reached = 0;
  int c = -1;
  for (World& world : drawn) {
    while (c + 1 < candidates && reached <= mark) reached += fits[static_cast<std::size_t>(++c)].weight;
    mark += step;
    world.other = hands[static_cast<std::size_t>(c)];
    world.rule = DrawnRule(p, fits[static_cast<std::size_t>(c)], draws);
    PlaceTheRest(p, world, rest, draws);
  }
  return drawn;
}

std::vector<double> WeighThrows(const Position& p, const std::vector<int>& throws, int worlds, std::uint64_t seed) {
  const long long hands = Choose(static_cast<int>(p.unseen.size()), p.otherHandSize);
  if (p.later == 0 && hands > 0 && hands <= kMostExactWorlds) return WeighExactly(p, throws);
  Draws draws(seed);
  return WeighSampled(p, throws, worlds, draws);
}

}  // namespace game::expert
