#pragma once
// The game's four screens. Each builder makes the screen's named objects, places them and creates
// its controllers; the controllers' start behaviours run after all of them exist.

#include "engine/screen.h"
#include "game/core/context.h"

namespace game {

void BuildSplashScreen(engine::Screen& screen, GameContext& context);
void BuildLobbyScreen(engine::Screen& screen, GameContext& context);
// Controllers are added so that their start behaviours run in this order: sound, scores, table
// theme and player bars, statistics and profiles, countdown, bot, throwing, capture logic, deck-end
// popup, layout, three-card viewer, pişti effect, end-of-match popups, in-game menu, review prompt,
// deal, and last DeckManager, whose start is the match start.
void BuildGameScreen(engine::Screen& screen, GameContext& context);
void BuildTutorialScreen(engine::Screen& screen, GameContext& context);

// Registers "Splash", "Lobby", "Game" and "Tutorial" with the engine.
void RegisterScreens(engine::Engine& engine, GameContext& context);

}  // namespace game
