#pragma once
// What every controller of the game reaches: the engine, the state that outlives screens, the
// preference gateway, the platform services and the trace.

#include <optional>

#include "engine/engine.h"
#include "game/core/app_state.h"
#include "game/core/chance.h"
#include "game/core/player_prefs.h"
#include "game/core/trace.h"
#include "game/core/match_history.h"

namespace game {

class AdsManager;
class ReviewService;
class AnalyticsService;

struct GameContext {
  GameContext(engine::Engine& engine, AppState& state, Chance chance = Chance{})
      : engine(engine),
        state(state),
        prefs(engine.Prefs(), &engine.GetLog()),
        chance(std::move(chance)),
        history(engine.Prefs(), engine.GetLog()) {}
  engine::Engine& engine;
  AppState& state;
  PlayerPrefs prefs;
  Chance chance;
  MatchHistory history;
  Trace trace;
  // How many worlds the expert plays out a choice; unset, the game's own number.
  std::optional<int> expertWorlds;
  // Platform services; the app fills them (house implementations on the desktop, fakes in tests).
  AdsManager* ads = nullptr;
  ReviewService* review = nullptr;
  AnalyticsService* analytics = nullptr;
};

}  // namespace game
