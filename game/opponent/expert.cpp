#include "game/opponent/expert.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/model/card_code.h"
#include "game/opponent/expert_search.h"

namespace game {

namespace {

using expert::CardIndex;
using expert::Hand;
using expert::kDeckSize;
using expert::kMaxHand;

// How many sampled worlds the search plays at most, by how far the deal has gone: most in its first
// three hands, where the most is unseen and a throw's worth is hardest to tell, fewer in the fourth,
// fewest in the fifth and in a last hand with too many possible other hands to walk them all. The
// counts are what a simulated match can afford and still run at more than half the speed of one
// against the relaxed bot; half as many worlds again early on won a third of a point more against a
// greedy player and cost that margin.
constexpr int kEarlyWorlds = 64;
constexpr int kMiddleWorlds = 48;
constexpr int kLateWorlds = 32;
int SampledWorlds(int cardsLeftToDeal) {
  constexpr int kHandsOfBothSides = 8;
  if (cardsLeftToDeal >= 3 * kHandsOfBothSides) return kEarlyWorlds;
  return cardsLeftToDeal >= 2 * kHandsOfBothSides ? kMiddleWorlds : kLateWorlds;
}
// After at least `kFewestWorlds` worlds a throw drops out of the race once the leader beats it by
// more than `kLeadMargin` points beyond `kLeadSpreads` times the spread of the difference; the search
// stops when one throw is left.
constexpr int kFewestWorlds = 6;
constexpr double kLeadMargin = 0.5;
constexpr double kLeadSpreads = 2.5;
// In the last hands every possible other hand is walked when there are at most this many.
constexpr long long kMaxExactWorlds = 64;
// When the other hand follows from what has been seen, or nearly (at most this many hands are
// possible), both sides are played at their best; otherwise the other side is played as people do.
constexpr long long kMaxBestPlayWorlds = 4;
// How likely a side is to leave a pile it could take, or to take it with a jack while holding its
// rank: people and bots alike seldom do.
constexpr double kPassLikelihood = 0.15;
// A sampled world that fits the other side's throws badly is drawn again at most this many times.
constexpr int kRedraws = 8;

long long Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long long c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// The distinct throws of a hand: cards of one rank and of the same points play alike, so only the
// first of them in hand order is searched.
std::vector<int> DistinctThrows(const Hand& hand) {
  std::vector<int> throws;
  unsigned keys = 0;
  for (int i = 0; i < hand.size; ++i) {
    const unsigned key = 1u << expert::ThrowKey(hand.cards[static_cast<std::size_t>(i)]);
    if (keys & key) continue;
    keys |= key;
    throws.push_back(i);
  }
  return throws;
}

// Everything the search needs that holds for the whole choice.
struct Position {
  Hand own;
  std::vector<int> middleCards;  // face-up middle cards
  int hiddenInMiddle = 0;
  std::vector<int> unseen;       // cards it has not seen: the other hand, the deck, the face-down ones
  std::array<int, expert::kRanks> unseenRanks{};  // the unseen cards counted by rank
  int otherHandSize = 0;
  std::vector<int> untakenTops;   // ranks of piles the other side left lying in these hands
  std::vector<int> jackTakenTops;  // ranks of piles it took with a jack
  bool bestPlay = false;           // the other hand is known, or nearly
  expert::Setting setting;
  // The cards left for later hands once a world has placed the other hand and the face-down cards:
  // as many in every world.
  int poolSize = 0;
  expert::TakeChances takeChances{};

  // How many of the other side's throws a hand it might hold would contradict.
  int Misfits(const Hand& other) const {
    int misfits = 0;
    auto holds = [&](int rank) {
      for (int i = 0; i < other.size; ++i) {
        if (expert::RankOfCard(other.cards[static_cast<std::size_t>(i)]) == rank) return true;
      }
      return false;
    };
    for (int top : untakenTops) misfits += holds(top) || holds(expert::kJackRank) ? 1 : 0;
    for (int top : jackTakenTops) misfits += holds(top) ? 1 : 0;
    return misfits;
  }
};

double FitWeight(int misfits) { return std::pow(kPassLikelihood, misfits); }

Position ReadPosition(const ExpertView& view) {
  Position p;
  std::bitset<kDeckSize> known;
  for (const std::string& code : view.hand) {
    const int card = CardIndex(code);
    if (card < 0 || known[static_cast<std::size_t>(card)] || p.own.size >= kMaxHand) continue;
    known.set(static_cast<std::size_t>(card));
    p.own.cards[static_cast<std::size_t>(p.own.size++)] = static_cast<std::int8_t>(card);
  }
  for (const std::string& code : view.middle) {
    const int card = CardIndex(code);
    if (card < 0) continue;
    p.middleCards.push_back(card);
    known.set(static_cast<std::size_t>(card));
  }
  for (const std::string& code : view.seen) {
    const int card = CardIndex(code);
    if (card >= 0) known.set(static_cast<std::size_t>(card));
  }
  for (int card = 0; card < kDeckSize; ++card) {
    if (known[static_cast<std::size_t>(card)]) continue;
    p.unseen.push_back(card);
    ++p.unseenRanks[static_cast<std::size_t>(expert::RankOfCard(card))];
  }
  for (const std::string& code : view.otherLeftUntaken) {
    if (CardIndex(code) >= 0) p.untakenTops.push_back(expert::RankOfCard(CardIndex(code)));
  }
  for (const std::string& code : view.otherTookWithJack) {
    if (CardIndex(code) >= 0) p.jackTakenTops.push_back(expert::RankOfCard(CardIndex(code)));
  }
  p.hiddenInMiddle = std::max(view.hiddenInMiddle, 0);
  p.otherHandSize = std::clamp(view.otherHandSize, 0, kMaxHand);

  expert::Setting& s = p.setting;
  s.dealOver = view.cardsLeftToDeal <= 0;
  s.ownScore = view.ownScore;
  s.otherScore = view.otherScore;
  s.target = view.target;
  // Hands alternate from the side that opened them, and the next hands open from the same side.
  s.ownOpensNext = p.own.size == p.otherHandSize;
  const int unseen = static_cast<int>(p.unseen.size());
  p.poolSize = unseen - std::min(unseen, p.otherHandSize + p.hiddenInMiddle);
  p.takeChances = expert::TakeChancesFor(p.poolSize);
  return p;
}

// The table as it lies before the throw, with the face-down cards of this world under the pile.
expert::Table StartTable(const Position& p, const ExpertView& view, int hiddenPoints) {
  expert::Table t;
  t.pileCount = static_cast<int>(p.middleCards.size()) + p.hiddenInMiddle;
  for (int card : p.middleCards) t.pilePoints += expert::PointsOfCard(card);
  t.pilePoints += hiddenPoints;
  t.top = p.middleCards.empty() ? -1 : expert::RankOfCard(p.middleCards.back());
  t.ownTaken = view.ownTaken;
  t.otherTaken = view.otherTaken;
  t.lastTaker = view.lastTaken.empty() ? 0 : view.lastTaken == view.side ? 1 : -1;
  return t;
}

// Adds each throw's value in one world to `totals`.
void ScoreWorld(const Position& p, const ExpertView& view, const std::vector<int>& throws, const Hand& other,
                int hiddenPoints, const std::array<int, expert::kRanks>& pool, double weight,
                std::uint64_t seed, std::vector<double>& totals) {
  const expert::Table start = StartTable(p, view, hiddenPoints);
  expert::Search search(p.setting, pool, p.poolSize, p.takeChances, p.bestPlay);
  for (std::size_t i = 0; i < throws.size(); ++i) {
    // Every throw meets the same replies of the other side in this world.
    search.Reseed(seed);
    const int index = throws[i];
    expert::Table next = start;
    expert::Throw(next, p.own.cards[static_cast<std::size_t>(index)], 1);
    totals[i] += weight * search.Value(next, p.own.Without(index), other, false);
  }
}

// The other hand of a world: the first unseen cards in `order`.
Hand OtherHand(const Position& p, const std::vector<int>& order) {
  Hand other;
  for (std::size_t i = 0; i < order.size() && other.size < p.otherHandSize; ++i) {
    other.cards[static_cast<std::size_t>(other.size++)] = static_cast<std::int8_t>(order[i]);
  }
  return other;
}

// Splits the unseen cards of a world into the other hand (`other`, its first cards), the face-down
// middle cards and the rest, which later hands will be dealt from.
void PlayWorld(const Position& p, const ExpertView& view, const std::vector<int>& throws,
               const std::vector<int>& order, const Hand& other, double weight, std::uint64_t seed,
               std::vector<double>& totals) {
  std::array<int, expert::kRanks> pool = p.unseenRanks;
  int hiddenPoints = 0;
  const int placed = static_cast<int>(order.size()) - p.poolSize;
  for (int i = 0; i < placed; ++i) {
    const int card = order[static_cast<std::size_t>(i)];
    --pool[static_cast<std::size_t>(expert::RankOfCard(card))];
    if (i >= other.size) hiddenPoints += expert::PointsOfCard(card);
  }
  ScoreWorld(p, view, throws, other, hiddenPoints, pool, weight, seed, totals);
}

// Walks every way the unseen cards can make the other hand, each once.
void PlayEveryWorld(const Position& p, const ExpertView& view, const std::vector<int>& throws,
                    std::vector<double>& totals) {
  const int n = static_cast<int>(p.unseen.size());
  const int k = p.otherHandSize;
  std::vector<int> pick(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) pick[static_cast<std::size_t>(i)] = i;
  std::vector<int> order;
  std::uint64_t seed = 0;
  for (;;) {
    order.clear();
    std::vector<bool> taken(static_cast<std::size_t>(n), false);
    for (int i : pick) {
      order.push_back(p.unseen[static_cast<std::size_t>(i)]);
      taken[static_cast<std::size_t>(i)] = true;
    }
    for (int i = 0; i < n; ++i) {
      if (!taken[static_cast<std::size_t>(i)]) order.push_back(p.unseen[static_cast<std::size_t>(i)]);
    }
    const Hand other = OtherHand(p, order);
    PlayWorld(p, view, throws, order, other, FitWeight(p.Misfits(other)), ++seed, totals);
    int i = k - 1;
    while (i >= 0 && pick[static_cast<std::size_t>(i)] == n - k + i) --i;
    if (i < 0) break;
    ++pick[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j) pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
  }
}

// How the throws still in the running stand after some worlds. They meet the same worlds, so they
// are compared world by world: what differs between two of them is the throw, not the luck of the
// world. The sums are kept as the worlds come in, so a comparison costs the same after any number.
class Race {
 public:
  explicit Race(std::size_t throws) {
    for (std::size_t t = 0; t < throws; ++t) running_.push_back(t);
  }
  const std::vector<std::size_t>& Running() const { return running_; }
  double Total(std::size_t t) const { return sums_[t]; }

  // The values of the running throws in one more world, in the order of Running().
  void Add(const std::vector<double>& world) {
    ++worlds_;
    for (std::size_t r = 0; r < running_.size(); ++r) {
      const std::size_t t = running_[r];
      sums_[t] += world[r];
      for (std::size_t q = 0; q < running_.size(); ++q) products_[t][running_[q]] += world[r] * world[q];
    }
  }

  // Drops every throw that trails the leader by more than chance explains; true when one is left.
  bool Settled() {
    std::size_t leader = running_.front();
    for (std::size_t t : running_) {
      if (sums_[t] > sums_[leader]) leader = t;
    }
    std::size_t kept = 0;
    const double n = worlds_;
    for (std::size_t r = 0; r < running_.size(); ++r) {
      const std::size_t t = running_[r];
      if (t == leader) {
        running_[kept++] = t;
        continue;
      }
      const double mean = (sums_[leader] - sums_[t]) / n;
      const double squares = (products_[leader][leader] + products_[t][t] - 2 * products_[leader][t]) / n;
      const double spread = std::sqrt(std::max(squares - mean * mean, 0.0) / n);
      if (mean - kLeadSpreads * spread >= kLeadMargin) continue;
      running_[kept++] = t;
    }
    running_.resize(kept);
    return running_.size() == 1;
  }

 private:
  std::vector<std::size_t> running_;
  int worlds_ = 0;
  std::array<double, kMaxHand> sums_{};
  std::array<std::array<double, kMaxHand>, kMaxHand> products_{};  // sums of value products, throw by throw
};

// Deals the unseen cards at random, world after world, dropping throws that clearly trail, until
// one throw is left or the stage's worlds have all been played. Throws dropped from the race keep
// no total, so the choice falls among the ones still running.
void PlaySampledWorlds(const Position& p, const ExpertView& view, const std::vector<int>& throws,
                       engine::Random& random, std::vector<double>& totals) {
  std::vector<int> order = p.unseen;
  const int n = static_cast<int>(order.size());
  const int dealt = std::min(n, p.otherHandSize + p.hiddenInMiddle);
  const int worlds = SampledWorlds(view.cardsLeftToDeal);
  Race race(throws.size());
  std::vector<int> running;
  std::vector<double> world;
  expert::Draws draws(static_cast<std::uint64_t>(random.Range(1, std::numeric_limits<int>::max())));
  for (int played = 0; played < worlds; ++played) {
    // Drawn again while it fits the other side's throws badly, so it is kept with the chance it fits.
    Hand other;
    for (int draw = 0; draw <= kRedraws; ++draw) {
      for (int i = 0; i < dealt; ++i) {
        const int j = i + draws.Below(n - i);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
      }
      other = OtherHand(p, order);
      const int misfits = p.Misfits(other);
      if (misfits == 0 || draws.Unit() < FitWeight(misfits)) break;
    }
    const std::uint64_t seed = draws.Next();
    running.clear();
    for (std::size_t t : race.Running()) running.push_back(throws[t]);
    world.assign(running.size(), 0.0);
    PlayWorld(p, view, running, order, other, 1.0, seed, world);
    race.Add(world);
    if (played + 1 >= kFewestWorlds && race.Settled()) break;
  }
  std::fill(totals.begin(), totals.end(), -std::numeric_limits<double>::infinity());
  for (std::size_t t : race.Running()) totals[t] = race.Total(t);
}

}  // namespace

std::string ExpertChoice(const ExpertView& view, engine::Random& random) {
  if (view.hand.empty()) return "";
  Position p = ReadPosition(view);
  // A hand the search cannot read (codes it does not know, more cards than a hand holds) is thrown in
  // hand order, as the table would take it.
  if (p.own.size == 0 || p.own.size != static_cast<int>(view.hand.size())) return view.hand.front();

  const std::vector<int> throws = DistinctThrows(p.own);
  auto codeOf = [&](int index) { return view.hand[static_cast<std::size_t>(index)]; };
  // Hand indices match view.hand because every code was read.
  if (throws.size() == 1) return codeOf(throws.front());
  // A pişti is always taken: ten points (25 with a jack on a jack), and the other side must open
  // onto the empty pile.
  if (p.middleCards.size() == 1 && p.hiddenInMiddle == 0) {
    for (const int index : throws) {
      const int card = p.own.cards[static_cast<std::size_t>(index)];
      if (expert::RankOfCard(card) == expert::RankOfCard(p.middleCards.front())) return codeOf(index);
    }
  }

  std::vector<double> totals(throws.size(), 0.0);
  const int unseen = static_cast<int>(p.unseen.size());
  const long long hands = unseen >= p.otherHandSize ? Choose(unseen, p.otherHandSize) : 0;
  if (p.setting.dealOver && hands > 0 && hands <= kMaxExactWorlds) {
    p.bestPlay = hands <= kMaxBestPlayWorlds;
    PlayEveryWorld(p, view, throws, totals);
  } else {
    PlaySampledWorlds(p, view, throws, random, totals);
  }

  std::size_t best = 0;
  for (std::size_t i = 1; i < throws.size(); ++i) {
    if (totals[i] > totals[best] + expert::kTieMargin) best = i;
  }
  return codeOf(throws[best]);
}

}  // namespace game
