// The expert's thinking time for one choice, on the positions that cost it most: the first throw of a
// deal (four different cards, the face-down cards still under the pile, sampled worlds), a throw onto
// an empty pile in the middle of a deal, and the last hands, where every possible other hand is played
// to the deal's end. Each must stay well under 5 ms on one core.

#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "game/opponent/expert.h"

namespace {

game::ExpertView FirstThrowOfADeal() {
  game::ExpertView view;
  view.side = "opponent";
  view.hand = {"C05", "D08", "H12", "S13"};
  view.middle = {"H03"};
  view.hiddenInMiddle = 3;
  view.seen = {"H03"};
  view.otherHandSize = 4;
  view.cardsLeftToDeal = 40;
  return view;
}

game::ExpertView EmptyPileMidDeal() {
  game::ExpertView view;
  view.side = "opponent";
  view.hand = {"C02", "D07", "H09", "S11"};
  view.seen = {"H03", "C04", "D04", "S06", "H06", "C10", "D12", "S12", "H01", "C13", "D13", "S08",
               "H08", "C09", "D02", "S03", "H05", "C07", "D06", "S04"};
  view.otherHandSize = 4;
  view.cardsLeftToDeal = 16;
  view.ownScore = 12;
  view.otherScore = 20;
  view.ownTaken = 10;
  view.otherTaken = 14;
  view.lastTaken = "player";
  return view;
}

// The last hands of a deal: the other side took the face-down cards, so its four cards are four of the
// seven this side has not seen (35 possible hands).
game::ExpertView LastHands() {
  game::ExpertView view;
  view.side = "opponent";
  view.hand = {"C02", "D07", "H09", "S11"};
  const char* gone[] = {"C01", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10", "C11", "C12",
                        "C13", "D01", "D02", "D03", "D04", "D05", "D06", "D08", "D10", "D11", "D12",
                        "D13", "H01", "H02", "H03", "H04", "H05", "H06", "H07", "H08", "H10", "H11",
                        "H12", "H13", "S01", "S02", "S03", "S04", "S05", "S06"};
  for (const char* code : gone) view.seen.push_back(code);
  view.middle = {"H05", "S06"};
  view.otherHandSize = 4;
  view.cardsLeftToDeal = 0;
  view.ownScore = 40;
  view.otherScore = 44;
  view.ownTaken = 20;
  view.otherTaken = 22;
  view.lastTaken = "player";
  return view;
}

void Choose(benchmark::State& state, const game::ExpertView& view) {
  engine::Random random(5);
  for (auto _ : state) benchmark::DoNotOptimize(game::ExpertChoice(view, random));
  state.SetItemsProcessed(state.iterations());
}

void BM_ExpertFirstThrowOfADeal(benchmark::State& state) { Choose(state, FirstThrowOfADeal()); }
void BM_ExpertEmptyPileMidDeal(benchmark::State& state) { Choose(state, EmptyPileMidDeal()); }
void BM_ExpertLastHands(benchmark::State& state) { Choose(state, LastHands()); }

BENCHMARK(BM_ExpertFirstThrowOfADeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpertEmptyPileMidDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpertLastHands)->Unit(benchmark::kMicrosecond);

}  // namespace
