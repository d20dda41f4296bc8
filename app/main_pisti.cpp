// pisti: the game. A window by default; --headless for scripts and tests.

#include <malloc.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/app.h"
#include "app/flags.h"
#include "app/mains.h"
#include "app/screen_art.h"
#include "art/export.h"
#include "engine/device.h"
#include "engine/headless/headless_backend.h"
#include "engine/instance_lock.h"
#include "engine/script.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/window_backend.h"

namespace {

// Blocks at least this big are mapped on their own and go back to the system when freed.
constexpr int kLargestHeapBlock = 256 * 1024;

int RunScriptFile(const std::string& script, engine::Driver& driver, bool& quit) {
  std::ifstream file;
  if (script != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(script, ec)) {
      std::fprintf(stderr, "pisti: the script %s is a folder, not a file\n", script.c_str());
      return 2;
    }
    file.open(script, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "pisti: cannot read script %s: %s\n", script.c_str(), std::strerror(errno));
      return 2;
    }
  }
  engine::ScriptStop stopped;
  quit = engine::RunScript(script == "-" ? std::cin : file, driver, &stopped);
  if (stopped.ExitStatus() == 0) return 0;
  std::fprintf(stderr, "pisti: the script stops: %s\n", stopped.message.c_str());
  return stopped.ExitStatus();
}

}  // namespace

int app::GameMain(int argc, char** argv) {
  // Pictures come and go in blocks of megabytes: left to itself the allocator raises the size it
  // maps separately after each such block is freed, then keeps the next ones in the heap for good.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  // A file-size limit makes a write fail, which the store survives, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  const auto options = app::ParseGameFlags(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "pisti: %s\nRun 'pisti --help' for every flag.\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::GameUsage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("pisti %s\n", engine::AppVersion().c_str());
    return 0;
  }
  if (options->exportArt) {
    const art::Catalog catalog = art::MakeGameArt();
    const art::ExportResult exported = art::ExportAll(catalog, *options->exportArt, 1.f);
    if (exported.failed == 0) {
      std::printf("exported %d sprites to %s\n", exported.written, options->exportArt->c_str());
      return 0;
    }
    std::fprintf(stderr, "pisti: could not write %s; stopped after %d of %zu sprites\n",
                 exported.firstProblem.c_str(), exported.written, catalog.Paths().size());
    return 1;
  }
  if (options->headless && !options->script) {
    std::fprintf(stderr, "pisti: --headless runs a --script\nRun 'pisti --help' for every flag.\n");
    return 2;
  }

  app::AppConfig config;
  config.dataDir = options->dataDir.value_or(engine::DefaultDataFolder());
  config.deviceLanguage = options->deviceLanguage.value_or(engine::SystemLanguageFromEnvironment());
  config.seed = options->seed.value_or(app::SystemSeed());
  config.matchNumberSeed = options->seed.value_or(app::ClockSeed());
  config.firstDeal = options->deal;
  config.trace = options->trace;
  config.autoplay = options->autoplay;

  // One game window per data folder: a second one would play on the same progress.
  std::optional<engine::InstanceLock> windowLock;
  if (!options->headless) {
    std::error_code ignored;
    std::filesystem::create_directories(config.dataDir, ignored);
    windowLock.emplace(config.dataDir / "pisti.lock");
    if (windowLock->Result() == engine::InstanceLock::Outcome::kTaken) {
      // Started again from the menu, say: the open game comes to the front instead.
      const bool shown = engine::AskToShow(config.dataDir / "pisti.lock");
      std::fprintf(stderr, "pisti: the game is already open on %s%s\n", config.dataDir.c_str(),
                   shown ? "; its window is brought to the front" : "");
      return 1;
    }
    if (windowLock->Result() == engine::InstanceLock::Outcome::kUnavailable)
      std::fprintf(stderr, "pisti: cannot tell whether the game is already open (%s: %s)\n",
                   (config.dataDir / "pisti.lock").c_str(), windowLock->Problem().c_str());
  }
  app::App game(config);
  if (const std::string problem = game.TraceProblem(); !problem.empty()) {
    std::fprintf(stderr, "pisti: %s\n", problem.c_str());
    return 1;
  }
  // A run whose trace was cut short has not done what it was asked.
  const auto finished = [&game](int status) {
    if (const std::string problem = game.TraceProblem(); !problem.empty()) {
      std::fprintf(stderr, "pisti: %s\n", problem.c_str());
      return status == 0 ? 1 : status;
    }
    return status;
  };

  if (options->headless) {
    engine::headless::HeadlessBackend backend(game.GetEngine());
    game.Begin();
    bool quit = false;
    return finished(RunScriptFile(*options->script, backend, quit));
  }

  engine::sdl::WindowOptions windowOptions;
  windowOptions.width = options->width;
  windowOptions.height = options->height;
  windowOptions.sizeAsked = options->sizeAsked;
  windowOptions.firstPictures = app::ArtAfter("", game.Context());
  engine::sdl::WindowBackend window(game.GetEngine(), windowOptions);
  if (!window.Ready()) {
    std::fprintf(stderr, "pisti: no window could be opened (see the log above); try --headless\n");
    return 1;
  }
  // A later start on this folder asks this window to come to the front.
  std::optional<engine::ShowRequests> showRequests;
  if (windowLock && windowLock->Result() == engine::InstanceLock::Outcome::kHeld) {
    showRequests.emplace(config.dataDir / "pisti.lock", [&window] { window.RequestShow(); });
    if (!showRequests->Watching())
      game.GetLog().Info("A second start cannot bring this window forward: " + showRequests->Problem());
  }
  // Each screen's arrival starts the painting of what the next one shows first.
  game.GetEngine().OnScreenLoaded(
      [&window, &game](engine::Screen& screen) { window.PaintAhead(app::ArtAfter(screen.Name(), game.Context())); });
  engine::sdl::SdlAudio audio(game.Sounds(), game.GetLog());
  game.GetEngine().SetAudioOutput(&audio);
  game.Begin();
  bool quit = false;
  if (options->script) {
    if (const int status = RunScriptFile(*options->script, window, quit); status != 0) {
      game.GetEngine().SetAudioOutput(nullptr);
      return finished(status);
    }
  }
  if (!quit && !window.QuitRequested()) window.Run();
  game.GetEngine().SetAudioOutput(nullptr);
  return finished(0);
}
