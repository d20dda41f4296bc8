#pragma once
// What stood still: the longest run of quads at the bottom of a frame that the frame before drew
// the same, composed once into a texture the size of the screen. Each frame copies that texture
// (one opaque fill, no blending) and draws the rest on top; the run grows by drawing onto the
// texture and starts again when something in it changes. While cards fly over the table only
// the cards and what lies above them are filled again.
//
// A run that covers little (less than the screen's worth of pixels) is not worth the copy: then
// the frame is drawn as it is.

#include <SDL.h>

#include <vector>

#include "engine/render/quad.h"
#include "engine/render/sdl_handles.h"

namespace engine::sdl {

class StillLayer {
 public:
  void Draw(SDL_Renderer* renderer, const std::vector<Quad>& quads);
  // The texture's pixels are gone (the renderer lost its targets): compose afresh.
  void Forget() { held_.clear(); }
  // Not needed for a while: the texture goes too, and comes back when drawn again.
  void Release() {
    held_.clear();
    previous_.clear();
    texture_.reset();
  }

  // How many quads the texture holds, for tests and figures.
  std::size_t Held() const { return held_.size(); }
  std::size_t Bytes() const { return texture_ ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4 : 0; }

 private:
  bool FitTexture(SDL_Renderer* renderer);

  std::vector<Quad> previous_;  // the last frame's quads
  std::vector<Quad> held_;      // the quads composed into the texture, bottom first
  TextureHandle texture_;
  int width_ = 0;
  int height_ = 0;
  float scaleX_ = 1;
  float scaleY_ = 1;
};

}  // namespace engine::sdl
