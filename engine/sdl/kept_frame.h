#pragma once
// Whether the window's back buffer still holds the last frame when the next one starts, so that
// a frame need only draw what changed. No SDL renderer promises it; Mesa's software OpenGL
// (llvmpipe, softpipe), which fills every pixel on the CPU and where a full frame costs the most,
// presents by copying the back buffer out and leaves it as it was. On those alone it is checked:
// over the first frames drawn whole, two points of each frame are read back before its present
// and again before the next frame draws anything; it holds once three frames in a row find what
// the last one left (and that was not black, which a fresh buffer shows too). Anything that may
// give the window other buffers (a new size, full screen, lost targets) starts the check again.

#include <SDL.h>

#include <array>
#include <cstdint>

namespace engine::sdl {

class KeptFrame {
 public:
  explicit KeptFrame(SDL_Renderer* renderer);

  // The frame may draw only what changed over the last one.
  bool Kept() const { return eligible_ && confirmed_ >= kFramesToConfirm; }
  // Before anything of a frame is drawn, and after all of it, before its present.
  void FrameStarts();
  void FrameDrawn();
  // The back buffer may be another one from now on.
  void Lost();

 private:
  static constexpr int kFramesToConfirm = 3;
  using Points = std::array<std::uint32_t, 2>;
  bool Read(Points& points) const;

  SDL_Renderer* renderer_;
  bool eligible_ = false;
  int confirmed_ = 0;
  bool haveLast_ = false;
  Points last_{};
};

}  // namespace engine::sdl
