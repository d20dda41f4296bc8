// In-process figures: a headless frame of an idle screen and of the busiest moment of a match,
// painting the first Game screen's pictures, and whole simulated matches.

#include <benchmark/benchmark.h>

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

// Frames around the first pişti of a greedy autoplayed match: captures, a badge, floating labels.
void BM_BusyMatchFrame(benchmark::State& state) {
  app::AppConfig config = Config("pisti-bench-busy");
  config.autoplay = "greedy";
  config.autoplayPressesPopups = true;
  app::App game(config);
  engine::headless::HeadlessBackend backend(game.GetEngine());
  game.Begin();
  backend.Advance(3);
  game.GetEngine().TapNode("PlayButton");
  const auto& score = game.State().score;
  while (score.playerPistiScore + score.opponentPistiScore == 0 && game.GetEngine().Time() < 600) {
    backend.StepFrames(1);
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Keep the measured frames inside busy moments: step to the next capture animation.
    while (!game.State().logic.animProtection && game.GetEngine().Time() < 1200) backend.StepFrames(1);
    state.ResumeTiming();
    backend.StepFrames(1);
  }
}
BENCHMARK(BM_BusyMatchFrame);

void BM_PaintFirstGameScreen(benchmark::State& state) {
  const art::Catalog catalog = art::MakeGameArt();
  const char* paths[] = {
      "UI/FeltBg", "Images/GameThemes/CardContainerBrown", "Images/GameThemes/PlayerBarBrown",
      "Images/Cards/BackofCards/BlueBack", "Images/Avatars/1", "Images/Avatars/14", "UI/ScorePlate",
      "UI/MiddlePlate", "UI/PistiIcon", "UI/TakenPlate", "UI/CountDown", "UI/IndicatorOut", "UI/IndicatorIn",
      "UI/DeckStack", "UI/ThreeCardIcon", "UI/ButtonRound", "UI/IconMenu", "UI/AdBanner", "UI/AvatarFrame",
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
