/*
 * Finds out, by reading two pixels back, whether the back buffer survives a present. FrameDrawn
 * stores the points and FrameStarts compares them with what the buffer holds a frame later, so the
 * two calls must enclose each present. Once enough matches have followed each other both return at
 * once, and no pixels are read until Lost resets the count.
 */
#include "engine/sdl/kept_frame.h"

#include <SDL_opengl.h>

#include <cstring>
#include <string>

namespace engine::sdl {

namespace {

// Mesa's software rasterisers, which present by copying the back buffer to the window.
bool CopiesOnPresent(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
  if (!name) return false;
  const std::string renderer_name(name);
  return renderer_name.find("llvmpipe") != std::string::npos || renderer_name.find("softpipe") != std::string::npos;
}

}  // namespace

KeptFrame::KeptFrame(SDL_Renderer* renderer) : renderer_(renderer), eligible_(renderer && CopiesOnPresent(renderer)) {}

bool KeptFrame::Read(Points& points) const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width < 4 || height < 4) return false;
  // The middle of the picture and a point above and left of it: inside the letterboxed screen.
  const SDL_Rect at[2] = {{width / 2, height / 2, 1, 1}, {width / 3, height / 3, 1, 1}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (SDL_RenderReadPixels(renderer_, &at[i], SDL_PIXELFORMAT_ARGB8888, &points[i], 4) != 0) return false;
    // Drops the alpha byte, so that opaque black compares as 0 in the test for a lit point.
    points[i] &= 0xFFFFFFu;
  }
  return true;
}

void KeptFrame::FrameStarts() {
  if (!eligible_ || Kept() || !haveLast_) return;
  Points now{};
  const bool lit = last_[0] != 0 || last_[1] != 0;
  // One mismatch, failed read or all-black pair sets the count back to 0, since the matches must
  // be consecutive.
  confirmed_ = Read(now) && now == last_ && lit ? confirmed_ + 1 : 0;
}

void KeptFrame::FrameDrawn() {
  if (!eligible_ || Kept()) return;
  haveLast_ = Read(last_);
}

void KeptFrame::Lost() {
  confirmed_ = 0;
  haveLast_ = false;
}

}  // namespace engine::sdl
