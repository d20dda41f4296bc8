#pragma once
// One textured rectangle of a frame, as the renderer will draw it, and the drawing of a run of
// them. Two quads that compare equal put the same pixels on the screen.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

struct Quad {
  SDL_Texture* texture = nullptr;
  std::uint64_t textureId = 0;
  SDL_Rect source{};  // used when `cropped`
  bool cropped = false;
  SDL_FRect destination{};  // reference pixels, before rotation about the centre
  double angle = 0;         // clockwise degrees
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  bool blend = true;     // false: an opaque texture at full alpha, copied over what lies beneath
  bool nearest = false;  // drawn upright at its own size: no filtering needed

  bool Upright() const { return flip == SDL_FLIP_NONE && angle == 0; }
  // Drawn over everything within its destination, hiding it whole.
  bool Covers() const { return !blend && Upright(); }
};

bool SamePixels(const Quad& a, const Quad& b);
// The upright box around the quad as drawn, rotation included (a hair wider when turned).
SDL_FRect DrawnBounds(const Quad& quad);
// Length of the longest run at the start of both lists that draws the same.
std::size_t CommonStart(const std::vector<Quad>& a, const std::vector<Quad>& b);
// Drops the quads that an opaque upright quad later in the list hides entirely.
void DropHidden(std::vector<Quad>& quads);
// Draws quads[from, to). With `mirrorHeight` above 0 each is drawn upside down within that height,
// as a texture target must be for its pixels to come out as the screen's once copied back with a
// vertical flip: the screen's rows run the other way, and edges that fall halfway between two
// pixels would otherwise land on the other one.
void DrawQuads(SDL_Renderer* renderer, const std::vector<Quad>& quads, std::size_t from, std::size_t to,
               float mirrorHeight = 0);
void DrawQuad(SDL_Renderer* renderer, const Quad& quad, float mirrorHeight = 0);

}  // namespace engine::sdl
