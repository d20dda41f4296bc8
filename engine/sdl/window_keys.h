#pragma once
// The keys of a real keyboard that the game answers. F11 and Alt+Enter both mean full screen.

#include <SDL.h>

#include <optional>

#include "engine/keys.h"

namespace engine::sdl {

std::optional<Key> KeyFromEvent(const SDL_KeyboardEvent& event);

}  // namespace engine::sdl
