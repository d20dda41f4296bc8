#pragma once
// What changed between two frames, as rectangles of reference pixels: the boxes of the quads that
// only one of the two frames draws, once the longest run of quads both draw in the same order is
// matched. Outside these boxes both frames draw the same quads in the same order, so the same
// pixels: a screen that still holds the first frame needs only the boxes drawn again.

#include <SDL.h>

#include <vector>

#include "engine/render/quad.h"

namespace engine::sdl {

// Whole reference pixels, widened by `margin` on every side, within the 1080x1920 screen; boxes
// that overlap are merged, and a change over most of the screen comes back as the whole screen.
std::vector<SDL_Rect> ChangedAreas(const std::vector<Quad>& before, const std::vector<Quad>& after, float margin);
// Whether any pixel the quad draws may lie inside `area`.
bool Touches(const Quad& quad, const SDL_Rect& area);
// Whether the quad is drawn opaque over every pixel of `area`.
bool Covers(const Quad& quad, const SDL_Rect& area);
// The first quad of the list drawn within `area` that nothing below shows through: the highest
// one that covers the area, or 0.
std::size_t LowestSeen(const std::vector<Quad>& quads, const SDL_Rect& area);

}  // namespace engine::sdl
