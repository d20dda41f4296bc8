#include "game/opponent/expert_win_odds.h"

#include <algorithm>
#include <cmath>

namespace game::expert {

namespace {

// The curve is followed this many spreads out from the mean; beyond it a deal is too rare to count.
constexpr double kSpreads = 4;

struct Outcome {
  int own, other;
  double chance;
};

// The deal's outcomes in whole points, none negative, without the one that brings nobody anything.
std::vector<Outcome> Outcomes(const DealSpread& d) {
  std::vector<Outcome> outcomes;
  const int ownMost = static_cast<int>(std::ceil(d.ownMean + kSpreads * d.ownSpread));
  const int otherMost = static_cast<int>(std::ceil(d.otherMean + kSpreads * d.otherSpread));
  const double r = d.correlation;
  double total = 0;
  for (int x = 0; x <= ownMost; ++x) {
    for (int y = 0; y <= otherMost; ++y) {
      if (x == 0 && y == 0) continue;
      const double u = (x - d.ownMean) / d.ownSpread, v = (y - d.otherMean) / d.otherSpread;
      const double q = (u * u - 2 * r * u * v + v * v) / (1 - r * r);
      if (q > kSpreads * kSpreads) continue;
      const double chance = std::exp(-q / 2);
      outcomes.push_back({x, y, chance});
      total += chance;
    }
  }
  for (Outcome& o : outcomes) o.chance /= total;
  return outcomes;
}

}  // namespace

WinOdds::WinOdds(const DealSpread& deal) {
  const std::vector<Outcome> outcomes = Outcomes(deal);
  double ahead = 0, behind = 0;
  for (const Outcome& o : outcomes) {
    if (o.own > o.other) ahead += o.chance;
    if (o.own < o.other) behind += o.chance;
  }
  tied_ = ahead + behind > 0 ? ahead / (ahead + behind) : 0.5;

  const int n = kLongestTarget;
  odds_.assign(static_cast<std::size_t>(n * n), 0.0);
  // Every outcome moves the scores up, so each score pair needs only pairs further along.
  for (int a = n - 1; a >= 0; --a) {
    for (int b = n - 1; b >= 0; --b) {
      double odds = 0;
      for (const Outcome& o : outcomes) odds += o.chance * At(a + o.own, b + o.other, n);
      odds_[static_cast<std::size_t>(a * n + b)] = odds;
    }
  }
}

const WinOdds& FairOdds() {
  static const WinOdds odds(kFairDeals);
  return odds;
}

const WinOdds& PlayersOddsAgainstTheBot() {
  static const WinOdds odds(kPlayersDealsAgainstTheBot);
  return odds;
}

}  // namespace game::expert
