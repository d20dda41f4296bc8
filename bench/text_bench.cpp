// What a screen's first frame spends on its labels: every text of a busy screen laid out and drawn
// into textures by a label cache that has forgotten them, as after a screen change, at a small and
// at the full window. The fonts stay open from one round to the next, as they do in the game.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/headless/headless_backend.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/text_cache.h"
#include "game/tutorial/tutorial_texts.h"

namespace {

struct Label {
  std::string text;
  float size;
  bool bold;
  engine::TextAlign align;
};

std::vector<Label> ActiveLabels(engine::Engine& engine) {
  std::vector<Label> labels;
  for (const engine::Node* node : engine.Current()->GetScene().DrawOrder()) {
    if (node->text && !node->text->text.empty()) {
      labels.push_back({node->text->text, node->text->size, node->text->bold, node->text->align});
    }
  }
  return labels;
}

// The labels of the lobby with its settings popup open, or of a match in its first deal.
std::vector<Label> ScreenLabels(bool match) {
  app::AppConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "pisti-bench-text";
  std::filesystem::remove_all(config.dataDir);
  config.deviceLanguage = "tr_TR";
  config.seed = 3;
  config.echoLog = false;
  app::App game(config);
  engine::headless::HeadlessBackend backend(game.GetEngine());
  game.Begin();
  backend.Advance(5);
  game.GetEngine().TapNode(match ? "PlayButton" : "SettingsButton");
  backend.Advance(match ? 4 : 2);
  std::vector<Label> labels = ActiveLabels(game.GetEngine());
  std::filesystem::remove_all(config.dataDir);
  return labels;
}

void DrawLabels(benchmark::State& state, bool match) {
  const std::vector<Label> labels = ScreenLabels(match);
  const float density = static_cast<float>(state.range(0)) / 100.f;
  engine::sdl::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  engine::sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::Log log;
  engine::sdl::TextureIds ids;
  engine::sdl::TextCache cache(renderer.get(), log, ids);
  for (auto _ : state) {
    // Two screen changes without drawing forget every label.
    cache.ScreenChanged();
    cache.ScreenChanged();
    if (cache.Size() != 0) {
      state.SkipWithError("the cache kept labels across two screens");
      break;
    }
    for (const Label& label : labels) {
      const int pixels = std::max(1, static_cast<int>(label.size * density + 0.5f));
      benchmark::DoNotOptimize(cache.Get(label.text, pixels, label.bold, label.align));
    }
  }
  state.counters["labels"] = static_cast<double>(labels.size());
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(labels.size()));
}

void BM_SettingsLabels(benchmark::State& state) { DrawLabels(state, false); }
BENCHMARK(BM_SettingsLabels)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_MatchLabels(benchmark::State& state) { DrawLabels(state, true); }
BENCHMARK(BM_MatchLabels)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The tutorial's line breaking, measured and evened out, for every one of its texts in both languages.
void BM_TutorialLineBreaks(benchmark::State& state) {
  std::vector<std::string_view> texts;
  for (const char* label : {"state01", "state02", "state03", "state04", "state05", "state06", "state07", "state08",
                            "state09", "state10", "state12", "state13", "state16", "state17", "state19", "state19B"}) {
    if (const game::TutorialText* text = game::FindTutorialText(label)) {
      texts.push_back(text->turkish);
      texts.push_back(text->english);
    }
  }
  for (auto _ : state) {
    for (std::string_view text : texts) benchmark::DoNotOptimize(game::BreakLines(text, {46, true}, 815));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_TutorialLineBreaks)->Unit(benchmark::kMillisecond);

}  // namespace
