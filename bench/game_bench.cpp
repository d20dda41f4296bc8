// In-process figures: a headless frame of an idle screen and of the busiest moment of a match,
// painting the first Game screen's pictures, and whole simulated matches.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/app.h"
#include "app/simulation.h"
#include "art/catalog.h"
#include "engine/headless/headless_backend.h"

namespace {

std::filesystem::path BenchFolder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  return dir;
}

app::AppConfig Config(const char* folder) {
  app::AppConfig config;
  config.dataDir = BenchFolder(folder);
  config.deviceLanguage = "en_US";
  config.seed = 11;
  config.echoLog = false;
  return config;
}

void BM_IdleLobbyFrame(benchmark::State& state) {
  app::App game(Config("pisti-bench-idle"));
  engine::headless::HeadlessBackend backend(game.GetEngine());
  game.Begin();
  backend.Advance(5);  // splash, lobby, its popups settled
  for (auto _ : state) backend.StepFrames(1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleLobbyFrame);

// Whether a pişti badge is on the table: its spot holds the template and a copy that plays.
bool PistiBadgeShown(engine::Engine& engine) {
  const engine::Node* spot = engine.Current() ? engine.Current()->GetScene().Find("PistiCollector") : nullptr;
  return spot && spot->Children().size() > 1;
}

// The frames of a pişti in greedy autoplayed matches (captures, the badge, floating "+N" labels),
// one after another; the frames between two pişti are stepped untimed. Matches go on by "Play Again".
void BM_BusyMatchFrame(benchmark::State& state) {
  app::AppConfig config = Config("pisti-bench-busy");
  config.autoplay = "greedy";
  config.autoplayPressesPopups = true;
  app::App game(config);
  engine::headless::HeadlessBackend backend(game.GetEngine());
  engine::Engine& engine = game.GetEngine();
  game.Begin();
  backend.Advance(3);
  engine.TapNode("PlayButton");
  double tweens = 0;
  long long pisti = 0;
  bool inPisti = false;
  for (auto _ : state) {
    const double giveUp = engine.Time() + 600;
    while (!PistiBadgeShown(engine) && engine.Time() < giveUp) {
      backend.StepFrames(1);
      inPisti = false;
    }
    if (!PistiBadgeShown(engine)) {
      state.SkipWithError("no pişti in ten minutes of play");
      break;
    }
    if (!inPisti) ++pisti;
    inPisti = true;
    const auto start = std::chrono::steady_clock::now();
    backend.StepFrames(1);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    tweens += static_cast<double>(engine.Current()->GetTweens().Count());
  }
  state.counters["tweens"] = benchmark::Counter(tweens, benchmark::Counter::kAvgIterations);
  state.counters["pisti"] = static_cast<double>(pisti);
}
BENCHMARK(BM_BusyMatchFrame)->UseManualTime();

void BM_PaintFirstGameScreen(benchmark::State& state) {
  const art::Catalog catalog = art::MakeGameArt();
  const char* paths[] = {
      "UI/FeltBg", "Images/GameThemes/CardContainerBrown", "Images/GameThemes/PlayerBarBrown",
      "Images/Cards/BackofCards/BlueBack", "Images/Avatars/1", "Images/Avatars/14", "UI/ScorePlate",
      "UI/MiddlePlate", "UI/PistiIcon", "UI/TakenPlate", "UI/CountDown", "UI/IndicatorOut", "UI/IndicatorIn",
      "UI/DeckStack", "UI/ThreeCardIconBlue", "UI/ButtonRound", "UI/IconMenu", "UI/AdBannerENG", "UI/AvatarFrame",
      "Images/Cards/Classic/D03", "Images/Cards/Classic/C10", "Images/Cards/Classic/H13", "Images/Cards/Classic/S12",
      "Images/Cards/Classic/D09"};
  const float density = static_cast<float>(state.range(0)) / 100.f;
  for (auto _ : state) {
    for (const char* path : paths) benchmark::DoNotOptimize(catalog.Paint(path, density));
  }
}
BENCHMARK(BM_PaintFirstGameScreen)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SimulatedMatch(benchmark::State& state) {
  app::SimOptions options;
  options.matches = 1;
  options.seed = 5;
  for (auto _ : state) benchmark::DoNotOptimize(app::Simulate(options));
}
BENCHMARK(BM_SimulatedMatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
