#pragma once
// Back-to-back matches through the real screens, counted from the game's own events.

#include <string>

#include "app/flags.h"

namespace app {

struct SimResult {
  bool ok = true;
  std::string error;
  long long matches = 0, playerWins = 0, opponentWins = 0, deals = 0;
  long long playerPisti = 0, opponentPisti = 0, playerOpened = 0;
  double gameSeconds = 0, wallSeconds = 0;
};

SimResult Simulate(const SimOptions& options);
std::string SimResultJson(const SimResult& result);

}  // namespace app
