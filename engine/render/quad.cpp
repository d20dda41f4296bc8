/*
 * Works on a frame's quads in drawing order, later ones on top. It compares them, measures the box
 * each one fills, removes those hidden under opaque ones and issues the SDL calls for the rest.
 * Hiding and measuring share the same box calculation, so a rotated quad is judged by its full
 * extent.
 */
#include "engine/render/quad.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Enough for the felt, a board and the popups; smaller covers rarely hide anything whole.
constexpr std::size_t kCoversKept = 12;

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

struct Box {
  float left, top, right, bottom;
  float Area() const { return (right - left) * (bottom - top); }
  // Shared edges count as inside, so a quad exactly the size of its cover is hidden.
  bool Inside(const Box& other) const {
    return left >= other.left && top >= other.top && right <= other.right && bottom <= other.bottom;
  }
};

// The upright box around the quad as drawn, rotation included.
Box Bounds(const Quad& quad) {
  const SDL_FRect& d = quad.destination;
  if (quad.angle == 0) return {d.x, d.y, d.x + d.w, d.y + d.h};
  const double radians = quad.angle * 3.14159265358979323846 / 180.0;
  const float c = static_cast<float>(std::abs(std::cos(radians)));
  const float s = static_cast<float>(std::abs(std::sin(radians)));
  // Half the extent of the turned rectangle: 100x20 at 90 degrees gives halfW 10 and halfH 50,
  // before the slack.
  const float halfW = (d.w * c + d.h * s) / 2, halfH = (d.w * s + d.h * c) / 2;
  const float cx = d.x + d.w / 2, cy = d.y + d.h / 2;
  // A hair wider, so that rounding never shrinks it inside a cover it pokes out of.
  constexpr float kSlack = 0.5f;
  return {cx - halfW - kSlack, cy - halfH - kSlack, cx + halfW + kSlack, cy + halfH + kSlack};
}

}  // namespace

SDL_FRect DrawnBounds(const Quad& quad) {
  const Box box = Bounds(quad);
  return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

// Textures are compared by id, not by pointer. Floats are compared exactly: the smallest shift
// counts as a change. The source counts only when cropped, as it is unused otherwise.
bool SamePixels(const Quad& a, const Quad& b) {
  return a.textureId == b.textureId && a.cropped == b.cropped &&
         (!a.cropped || (a.source.x == b.source.x && a.source.y == b.source.y && a.source.w == b.source.w &&
                         a.source.h == b.source.h)) &&
         SameRect(a.destination, b.destination) && a.angle == b.angle && a.flip == b.flip && a.r == b.r &&
         a.g == b.g && a.b == b.b && a.a == b.a && a.blend == b.blend && a.nearest == b.nearest;
}

std::size_t CommonStart(const std::vector<Quad>& a, const std::vector<Quad>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && SamePixels(a[i], b[i])) ++i;
  return i;
}

void DropHidden(std::vector<Quad>& quads) {
  std::vector<Box> covers;
  std::vector<bool> hidden(quads.size(), false);
  bool any = false;
  // From the top down, so `covers` holds only quads drawn after this one. Each must hide the box
  // alone; two covers that hide it together do not count.
  for (std::size_t i = quads.size(); i-- > 0;) {
    const Box box = Bounds(quads[i]);
    if (std::any_of(covers.begin(), covers.end(), [&](const Box& cover) { return box.Inside(cover); })) {
      hidden[i] = any = true;
      // A hidden quad need not become a cover: whatever lies inside it also lies inside the one
      // hiding it.
      continue;
    }
    if (!quads[i].Covers()) continue;
    if (covers.size() < kCoversKept) {
      covers.push_back(box);
    } else {
      auto smallest = std::min_element(covers.begin(), covers.end(),
                                       [](const Box& x, const Box& y) { return x.Area() < y.Area(); });
      // When full, the smallest cover gives way to a larger one. Forgetting a cover can only leave
      // a hidden quad in the list, never drop a visible one.
      if (smallest->Area() < box.Area()) *smallest = box;
    }
  }
  if (!any) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    // Moves the kept quads forward in place; `kept` never passes `i`, so nothing unread is
    // overwritten and the drawing order holds.
    if (!hidden[i]) quads[kept++] = quads[i];
  }
  quads.resize(kept);
}

void DrawQuads(SDL_Renderer* renderer, const std::vector<Quad>& quads, std::size_t from, std::size_t to,
               float mirrorHeight) {
  for (std::size_t i = from; i < to && i < quads.size(); ++i) DrawQuad(renderer, quads[i], mirrorHeight);
}

void DrawQuad(SDL_Renderer* renderer, const Quad& q, float mirrorHeight) {
  // The sampling is the texture's own state, not the queued draw's: what is queued with the
  // other one goes out first.
  const SDL_ScaleMode wanted = q.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  // Stands as the assumed mode if the query fails.
  SDL_ScaleMode current = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(q.texture, &current);
  if (current != wanted) {
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(q.texture, wanted);
  }
  // Blend, colour and alpha belong to the texture too, so they are set for every quad; one sharing
  // the texture may have left other values.
  SDL_SetTextureBlendMode(q.texture, q.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(q.texture, q.r, q.g, q.b);
  SDL_SetTextureAlphaMod(q.texture, q.a);
  const SDL_Rect* source = q.cropped ? &q.source : nullptr;
  if (mirrorHeight > 0) {
    SDL_FRect mirrored = q.destination;
    // Measured from the other edge: with height 1920, a quad at y 100 and 50 high moves to 1770.
    mirrored.y = mirrorHeight - q.destination.y - q.destination.h;
    // Toggled, not set: a quad already flipped vertically comes out unflipped. Mirroring also
    // reverses the sense of rotation, hence the negated angle below.
    const auto flip = static_cast<SDL_RendererFlip>(q.flip ^ SDL_FLIP_VERTICAL);
    SDL_RenderCopyExF(renderer, q.texture, source, &mirrored, -q.angle, nullptr, flip);
  } else if (q.Upright()) {
    SDL_RenderCopyF(renderer, q.texture, source, &q.destination);
  } else {
    SDL_RenderCopyExF(renderer, q.texture, source, &q.destination, q.angle, nullptr, q.flip);
  }
}

}  // namespace engine::sdl
