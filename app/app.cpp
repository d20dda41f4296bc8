/*
 * Builds one run from its AppConfig and takes it down again. The constructor wires the store, the
 * engine, the shared context, the services, the trace and the automatic player together, mostly
 * through bare pointers and references to members of the App, so the order of its steps matters.
 * Begin then starts the ads and loads the first screen.
 */
#include "app/app.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/device.h"
#include "game/opponent/expert.h"
#include "game/screens/screens.h"
#include "game/services/ads_manager.h"
#include "game/services/desktop_analytics.h"
#include "game/services/house_ads.h"
#include "game/services/house_review.h"

namespace app {

std::uint64_t SystemSeed() {
  std::random_device device;
  // The cast comes before the shift so that the first draw has room in the upper 32 bits; the
  // second fills the lower ones.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

App::App(AppConfig config) : config_(std::move(config)), log_(config_.echoLog), art_(art::MakeGameArt()) {
  log_.SetEchoErrors(config_.echoErrors);
  std::error_code ec;
  if (!config_.dataDir.empty()) std::filesystem::create_directories(config_.dataDir, ec);
  if (config_.prefsInMemory) prefs_ = std::make_unique<engine::MemoryPreferences>();
  else prefs_ = engine::OpenPreferences(config_.dataDir / "preferences.db", log_);

  engine::DeviceFacts device{config_.deviceLanguage, engine::AppVersion(), config_.dataDir};
  engine_ = std::make_unique<engine::Engine>(engine::EngineServices{*prefs_, log_, &art_, device, config_.seed});
  context_ = std::make_unique<game::GameContext>(*engine_, state_, game::Chance(config_.seed, config_.matchNumberSeed));
  state_.matchNumber.next = config_.firstDeal;

  adNetwork_ = std::make_unique<game::HouseAdNetwork>(*engine_, log_);
  ads_ = std::make_unique<game::AdsManager>(*adNetwork_, log_);
  ads_->onScreenCovered = [engine = engine_.get()](bool covered) { engine->HoldClock(covered); };
  review_ = std::make_unique<game::HouseReviewService>(*engine_);
  analytics_ = std::make_unique<game::DesktopAnalytics>(log_);
  context_->ads = ads_.get();
  context_->review = review_.get();
  context_->analytics = analytics_.get();

  if (config_.trace) {
    // Cleared first, so that a failed open cannot be explained with an older error's text.
    errno = 0;
    traceFile_.open(*config_.trace, std::ios::out | std::ios::trunc);
    if (traceFile_) {
      context_->trace.SetSink(&traceFile_);
    } else {
      traceProblem_ = "cannot write the trace " + config_.trace->string() + (errno ? ": " + std::string(std::strerror(errno)) : "");
    }
  }
  context_->expertWorlds = config_.expertWorlds;
  if (config_.autoplay) {
    autoplayer_ = std::make_unique<Autoplayer>(*engine_, state_, *config_.autoplay, config_.seed + 1,
                                               config_.autoplayPressesPopups,
                                               config_.expertWorlds.value_or(game::kExpertWorlds));
  }
  game::RegisterScreens(*engine_, *context_);
}

// Members go in reverse order of declaration: without the explicit reset the context and services,
// declared after engine_, would be gone before the screens that use them.
App::~App() {
  // However the run ends (the window closed, the script's quit), a match already decided is
  // recorded before anything goes.
  engine_->Close();
  // Screens go first: their controllers reach the services and the context.
  engine_.reset();
}

std::string App::TraceProblem() {
  // A stream's failure sticks, so this flush also reports a write that failed earlier. The first
  // problem found is kept.
  if (traceProblem_.empty() && config_.trace && !traceFile_.flush())
    traceProblem_ = "the trace " + config_.trace->string() + " could not be written in full";
  return traceProblem_;
}

void App::Begin() {
  ads_->Start();
  engine_->LoadScreen("Splash");
}

}  // namespace app
