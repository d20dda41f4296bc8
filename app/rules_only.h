#pragma once
// The simulator's matches on the match model alone: no screen, no scene, no time. Every choice is made
// by the same functions from the same random streams, drawn in the same order, as the matches played
// through the Game screen, so the counts come out the same; only the game time is not kept.

#include "app/flags.h"
#include "app/simulation.h"

namespace app {

SimResult SimulateRulesOnly(const SimOptions& options);

}  // namespace app
