#pragma once
// The automatic player: throws the player's cards through their own touch handlers as soon as the
// table would accept a throw, and closes the three face-down cards it took after a look at them.
// In the simulator it also presses "New Deck" and "Play Again" and closes house ads; in the game
// (`--autoplay`) those stay with the person or the script.

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "game/core/app_state.h"
#include "game/opponent/expert.h"
#include "game/opponent/opponent_styles.h"

namespace app {

// The card the policy picks from the player's hand of `match` ("random" or "greedy"); nullopt for an
// empty hand. A policy named after an opponent style that can take the player's seat ("expert") is that
// style's play on the player's side, from what the player may know. The simulator's table and its
// rules-only run both choose here.
// `otherBot` is the bot across the table whose rule is public (game::FacedBot), `expertWorlds` the
// worlds the expert plays out a choice.
std::optional<game::Card> AutoplayChoice(const std::string& policy, const game::MatchState& match, int winStreak,
                                         int& pistiChances, engine::Random& random, int otherBot = -1,
                                         int expertWorlds = game::kExpertWorlds);

class Autoplayer {
 public:
  // `expertWorlds` bounds the worlds the "expert" policy plays out a choice.
  Autoplayer(engine::Engine& engine, game::AppState& state, std::string policy, std::uint64_t seed,
             bool pressesPopups, int expertWorlds = game::kExpertWorlds);

 private:
  engine::Routine Play();
  void PressWhenShown(const char* name, double& shownSince, double delay);
  void PressAfterFrames(const char* name, long long& shownSince, long long frames);

  engine::Engine& engine_;
  game::AppState& state_;
  std::string policy_;
  int pistiChances_ = 0;
  engine::Random random_;
  bool pressesPopups_;
  int expertWorlds_;
};

}  // namespace app
