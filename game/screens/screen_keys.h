#pragma once
// What the keyboard closes and confirms on each screen, by the names of the scene's objects.

#include "engine/screen.h"
#include "game/core/app_state.h"
#include "game/core/context.h"

namespace game {

// The lobby: its popups; Esc with nothing open does nothing (no accidental quit).
void AddLobbyKeys(engine::Screen& screen, GameContext& context);
// A table (the match or the tutorial): its popups, Esc opens the menu, and the player's hand.
void AddTableKeys(engine::Screen& screen, GameContext& context, TableState& table);
void AddTutorialKeys(engine::Screen& screen, GameContext& context, TableState& table);

}  // namespace game
