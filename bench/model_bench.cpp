// The match model's cost: one throw applied to a copy of a table (what a search pays per step), and
// the play-out of a whole deal from its first throw, as the expert's worlds and the rules-only
// simulator run it. A search affords several hundred play-outs of about twenty throws per choice in
// a millisecond only while a throw stays around a hundred nanoseconds.

#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "game/model/match.h"

namespace {

game::MatchState FreshDeal(std::uint64_t seed) {
  engine::Random dealStream(seed);
  game::MatchEvents events;
  return game::StartMatch({}, dealStream, events);
}

// The first card of the seat on turn that takes the pile, else its first card.
game::Card SimpleThrow(const game::MatchState& state) {
  const game::Hand legal = game::LegalThrows(state);
  if (!state.middle.empty()) {
    for (const game::Card card : legal) {
      if (game::SameRank(card, state.middle.back()) || card.IsJack()) return card;
    }
  }
  return legal.front();
}

void BM_ModelApplyOnACopy(benchmark::State& bench) {
  const game::MatchState start = FreshDeal(3);
  const game::Card card = game::LegalThrows(start).front();
  game::MatchEvents events;
  for (auto _ : bench) {
    game::MatchState copy = start;
    events.clear();
    game::Apply(copy, card, events);
    benchmark::DoNotOptimize(copy);
    benchmark::DoNotOptimize(events);
  }
}
BENCHMARK(BM_ModelApplyOnACopy);

// One item is one throw.
void BM_ModelPlayOutADeal(benchmark::State& bench) {
  const game::MatchState start = FreshDeal(5);
  game::MatchEvents events;
  for (auto _ : bench) {
    game::MatchState state = start;
    while (!state.dealOver) {
      events.clear();
      game::Apply(state, SimpleThrow(state), events);
    }
    benchmark::DoNotOptimize(state);
  }
  bench.SetItemsProcessed(bench.iterations() * 48);
}
BENCHMARK(BM_ModelPlayOutADeal);

// One item is one match: deals from the stream until a side has won.
void BM_ModelWholeMatch(benchmark::State& bench) {
  engine::Random dealStream(9);
  game::MatchEvents events;
  for (auto _ : bench) {
    events.clear();
    game::MatchState state = game::StartMatch({}, dealStream, events);
    while (!state.Decided()) {
      events.clear();
      if (state.dealOver) game::StartNextDeal(state, dealStream, events);
      else game::Apply(state, SimpleThrow(state), events);
    }
    benchmark::DoNotOptimize(state);
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_ModelWholeMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
