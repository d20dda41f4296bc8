/*
 * Binds each screen name to the builder that fills the screen.
 */
#include "game/screens/screens.h"

namespace game {

void RegisterScreens(engine::Engine& engine, GameContext& context) {
  // Each lambda holds the context by reference, so the context must outlive every later call.
  engine.RegisterScreen("Splash", [&context](engine::Screen& s) { BuildSplashScreen(s, context); });
  engine.RegisterScreen("Lobby", [&context](engine::Screen& s) { BuildLobbyScreen(s, context); });
  engine.RegisterScreen("Game", [&context](engine::Screen& s) { BuildGameScreen(s, context); });
  engine.RegisterScreen("Tutorial", [&context](engine::Screen& s) { BuildTutorialScreen(s, context); });
}

}  // namespace game
