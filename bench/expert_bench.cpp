// The expert's thinking time for one choice, on one core.
//
// BM_ExpertChoices times every choice of a fixed set of positions, read off real simulated matches
// (the player's side against the competitive bot, and both sides of matches against the expert,
// seeded, so the set is the same every run): its counters give the median and the 99th percentile
// over the positions, the figures a person waiting for the expert feels. The three named positions
// after it are the ones that cost the expert most, each timed on its own. The last two weigh what a
// play-out's steps cost on the search's own table against the match model's Apply.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include "app/app.h"
#include "engine/headless/headless_backend.h"
#include "engine/random.h"
#include "game/core/player_prefs.h"
#include "game/match/turn_rules.h"
#include "game/model/match.h"
#include "game/opponent/expert.h"
#include "game/opponent/expert_search.h"
#include "game/opponent/expert_view.h"

namespace {

// The views the expert chose from in `matches` matches at `difficulty`, both sides where the expert
// plays both; the matches themselves are played with a small world budget, to be quick.
std::vector<game::ExpertView> PositionsOfMatches(int difficulty, int matches, std::uint64_t seed) {
  app::AppConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "pisti-bench-expert";
  std::filesystem::remove_all(config.dataDir);
  config.prefsInMemory = true;
  config.deviceLanguage = "en_US";
  config.seed = seed;
  config.matchNumberSeed = seed;
  config.echoLog = false;
  config.autoplay = "expert";
  config.autoplayPressesPopups = true;
  config.expertWorlds = 40;
  app::App game(config);
  engine::Engine& engine = game.GetEngine();
  engine::headless::HeadlessBackend backend(engine);
  game.Begin();
  backend.Advance(3);
  game.Context().prefs.SetGameDif(difficulty);
  engine.TapNode("PlayButton");

  const game::AppState& state = game.State();
  std::vector<game::ExpertView> views;
  std::size_t lastThrows = static_cast<std::size_t>(-1);
  int played = 0;
  bool inMatch = false;
  while (played < matches && engine.Time() < 3600.0 * matches) {
    backend.StepFrames(1);
    if (state.logic.gameEnd) {
      if (inMatch) ++played;
      inMatch = false;
      continue;
    }
    inMatch = true;
    // One view per throw to come: the player's once the table takes its throw, the opponent's once
    // the last throw has settled, as the bot sees the table when it chooses.
    const bool playerTurn = state.turn.playerTurn == "1" && game::PlayerMayThrowNow(state);
    const bool opponentTurn = difficulty == 2 && state.turn.playerTurn == "2" && !state.deck.takenProtection &&
                              !state.deck.opponentTurnCards.empty();
    if (!playerTurn && !opponentTurn) continue;
    if (state.sight.throws.size() == lastThrows) continue;
    lastThrows = state.sight.throws.size();
    const std::string side = playerTurn ? "player" : "opponent";
    const game::ExpertView view = game::ExpertViewOf(state, side, 51, playerTurn && difficulty != 2 ? difficulty : -1);
    if (view.hand.size() > 1) views.push_back(view);
  }
  return views;
}

std::vector<game::ExpertView> FixedPositions() {
  std::vector<game::ExpertView> views = PositionsOfMatches(1, 4, 21);
  const std::vector<game::ExpertView> expert = PositionsOfMatches(2, 4, 22);
  views.insert(views.end(), expert.begin(), expert.end());
  return views;
}

// The time this thread has run, in microseconds: a choice's own cost on its core, whatever else the
// machine runs meanwhile.
double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_ExpertChoices(benchmark::State& state) {
  static const std::vector<game::ExpertView> positions = FixedPositions();
  std::vector<double> micros;
  for (auto _ : state) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      engine::Random random(i + 1);
      const double start = ThreadMicros();
      benchmark::DoNotOptimize(game::ExpertChoice(positions[i], random));
      micros.push_back(ThreadMicros() - start);
    }
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double share) { return micros[static_cast<std::size_t>(share * static_cast<double>(micros.size() - 1))]; };
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["median_us"] = at(0.5);
  state.counters["p90_us"] = at(0.9);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
  state.SetItemsProcessed(static_cast<std::int64_t>(micros.size()));
}
BENCHMARK(BM_ExpertChoices)->Iterations(3)->Unit(benchmark::kMillisecond);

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
// seven this side has not seen (35 possible hands), each searched exactly.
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

// Whole deals of random legal throws from the match model, to step again.
struct DealOfThrows {
  game::MatchState start;
  std::vector<game::Card> cards;
};

std::vector<DealOfThrows> RandomDeals() {
  std::vector<DealOfThrows> deals;
  for (std::uint64_t seed = 1; seed <= 64; ++seed) {
    engine::Random stream(seed);
    game::MatchEvents events;
    DealOfThrows deal{game::StartMatch({.target = 101, .fairDeals = true}, stream, events), {}};
    game::MatchState match = deal.start;
    game::expert::Draws draws(seed);
    while (!match.dealOver) {
      const game::Hand legal = game::LegalThrows(match);
      const game::Card card = legal[static_cast<std::size_t>(draws.Below(static_cast<int>(legal.size())))];
      deal.cards.push_back(card);
      events.clear();
      game::Apply(match, card, events);
    }
    deals.push_back(deal);
  }
  return deals;
}

void BM_ExpertPlayOutStepsOnItsOwnTable(benchmark::State& state) {
  const std::vector<DealOfThrows> deals = RandomDeals();
  std::int64_t throws = 0;
  for (auto _ : state) {
    for (const DealOfThrows& deal : deals) {
      game::expert::Table table;
      table.pileCount = static_cast<int>(deal.start.middle.size());
      table.pilePoints = deal.start.middlePoints;
      table.top = deal.start.middle.back().Rank();
      for (std::size_t i = 0; i < deal.cards.size(); ++i) {
        game::expert::Throw(table, deal.cards[i].index, (deal.start.dealOpener + i) % 2 == 0 ? 1 : -1);
      }
      benchmark::DoNotOptimize(game::expert::DealEnd(table));
      throws += static_cast<std::int64_t>(deal.cards.size());
    }
  }
  state.SetItemsProcessed(throws);
}

void BM_ExpertPlayOutStepsOnTheMatchModel(benchmark::State& state) {
  const std::vector<DealOfThrows> deals = RandomDeals();
  std::int64_t throws = 0;
  game::MatchEvents events;
  for (auto _ : state) {
    for (const DealOfThrows& deal : deals) {
      game::MatchState match = deal.start;
      for (const game::Card card : deal.cards) {
        events.clear();
        game::Apply(match, card, events);
      }
      benchmark::DoNotOptimize(match.score);
      throws += static_cast<std::int64_t>(deal.cards.size());
    }
  }
  state.SetItemsProcessed(throws);
}

BENCHMARK(BM_ExpertPlayOutStepsOnItsOwnTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpertPlayOutStepsOnTheMatchModel)->Unit(benchmark::kMicrosecond);

}  // namespace
