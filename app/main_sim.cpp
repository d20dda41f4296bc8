// pisti-sim: plays many whole matches through the real Game screen, as fast as the machine
// allows, and prints what happened as one JSON object.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/app.h"
#include "app/flags.h"
#include "app/mains.h"
#include "app/rules_only.h"
#include "app/simulation.h"
#include "engine/device.h"

int app::SimMain(int argc, char** argv) {
  // A file-size limit makes a write fail, which the store survives, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  const auto options = app::ParseSimFlags(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "pisti-sim: %s\nRun 'pisti-sim --help' for every flag.\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::SimUsage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("pisti-sim %s\n", engine::AppVersion().c_str());
    return 0;
  }
  const app::SimResult result = options->rulesOnly ? app::SimulateRulesOnly(*options) : app::Simulate(*options);
  if (!result.ok) {
    std::fprintf(stderr, "pisti-sim: %s\n", result.error.c_str());
    return 1;
  }
  std::puts(app::SimResultJson(result).c_str());
  return 0;
}
