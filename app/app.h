#pragma once
// The App owns everything of one run: the log, the store, the art, the engine, the state that
// outlives screens, the platform services and the trace.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay.h"
#include "art/catalog.h"
#include "art/sounds.h"
#include "engine/engine.h"
#include "game/core/app_state.h"
#include "game/core/context.h"

namespace game {
class AdsManager;
class HouseAdNetwork;
class HouseReviewService;
class DesktopAnalytics;
}  // namespace game

namespace app {

struct AppConfig {
  std::filesystem::path dataDir;
  std::string deviceLanguage;
  std::uint64_t seed = 1;
  // Where fresh match numbers come from: the seed when one was given, else the clock.
  std::uint64_t matchNumberSeed = 1;
  // The match number of the first match (`--deal`); without it the first match takes a fresh one.
  std::optional<game::MatchNumber> firstDeal;
  std::optional<std::filesystem::path> trace;
  std::optional<std::string> autoplay;
  bool autoplayPressesPopups = false;  // the simulator's player also presses popup buttons
  bool echoLog = true;
  bool echoErrors = false;  // error lines reach stderr even when the log is quiet
  bool prefsInMemory = false;  // the store lives in memory only (the simulator without a data folder)
  std::optional<int> expertWorlds;  // the expert's worlds a choice (`--worlds`); unset, the game's own
};

class App {
 public:
  explicit App(AppConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  engine::Engine& GetEngine() { return *engine_; }
  game::GameContext& Context() { return *context_; }
  game::AppState& State() { return state_; }
  engine::Log& GetLog() { return log_; }
  const art::SoundBook& Sounds() const { return sounds_; }
  Autoplayer* GetAutoplayer() { return autoplayer_.get(); }
  // Loads the splash screen: the run begins.
  void Begin();
  // Why the trace that was asked for could not be opened or written so far; empty when all is well
  // (or none was asked for). Sends what is buffered on to the file first.
  std::string TraceProblem();

 private:
  AppConfig config_;
  engine::Log log_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  art::Catalog art_;
  art::SoundBook sounds_;
  std::unique_ptr<engine::Engine> engine_;
  game::AppState state_;
  std::unique_ptr<game::GameContext> context_;
  std::unique_ptr<game::HouseAdNetwork> adNetwork_;
  std::unique_ptr<game::AdsManager> ads_;
  std::unique_ptr<game::HouseReviewService> review_;
  std::unique_ptr<game::DesktopAnalytics> analytics_;
  std::ofstream traceFile_;
  std::string traceProblem_;
  std::unique_ptr<Autoplayer> autoplayer_;
};

// A fresh seed from the system, for runs without --seed.
std::uint64_t SystemSeed();
// A seed from the clock, for match numbers in runs without --seed.
std::uint64_t ClockSeed();

}  // namespace app
