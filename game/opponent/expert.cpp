#include "game/opponent/expert.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/opponent/expert_search.h"
#include "game/opponent/expert_worlds.h"

namespace game {

namespace {

using expert::CardIndex;
using expert::Hand;
using expert::kDeckSize;
using expert::kMaxHand;

// The distinct throws of a hand: cards of one rank and of the same points play alike, so only the
// first of them in hand order is searched.
std::vector<int> DistinctThrows(const Hand& hand) {
  std::vector<int> throws;
  unsigned keys = 0;
  for (int i = 0; i < hand.size; ++i) {
    const unsigned key = 1u << expert::ThrowKey(hand.Card(i));
    if (keys & key) continue;
    keys |= key;
    throws.push_back(i);
  }
  return throws;
}

}  // namespace

std::string ExpertChoice(const ExpertView& view, engine::Random& random, int worlds) {
  if (view.hand.empty()) return "";
  const expert::Position p = expert::PositionOf(view);
  // A hand the search cannot read (codes it does not know, more cards than a hand holds) is thrown in
  // hand order, as the table would take it.
  if (p.own.size == 0 || p.own.size != static_cast<int>(view.hand.size())) return view.hand.front();

  const std::vector<int> throws = DistinctThrows(p.own);
  // Hand indices match view.hand because every code was read.
  auto codeOf = [&](int index) { return view.hand[static_cast<std::size_t>(index)]; };
  if (throws.size() == 1) return codeOf(throws.front());
  // A pişti is always taken: ten points (25 with a jack on a jack), and the other side must open
  // onto the empty pile.
  if (p.middleCount == 1 && p.start.pileCount == 1) {
    for (const int index : throws) {
      if (p.own.Rank(index) == p.start.top) return codeOf(index);
    }
  }

  const std::uint64_t seed = static_cast<std::uint64_t>(random.Range(1, std::numeric_limits<int>::max()));
  const std::vector<double> values = expert::WeighThrows(p, throws, std::max(worlds, 1), seed);
  std::size_t best = 0;
  for (std::size_t i = 1; i < throws.size(); ++i) {
    if (values[i] > values[best] + 1e-12) best = i;
  }
  return codeOf(throws[best]);
}

}  // namespace game
