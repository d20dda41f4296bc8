/*
 * Draws a scene with a software renderer into one surface that is reused for every picture, and
 * can write that surface out as a PNG. Setup runs surface, renderer, scene renderer, and a failure
 * at either of the first two leaves scene_ null, which makes later renders return null.
 */
#include "engine/render/offscreen.h"

#include "engine/png_file.h"

#include <string>
#include <system_error>

namespace engine::sdl {

OffscreenRenderer::OffscreenRenderer(const Resources& resources, Log& log) : log_(log) {
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    log_.Error(std::string("Screenshots are off: no software renderer: ") + SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(renderer_.get(), kReferenceWidth, kReferenceHeight);
  // A density of 1 makes one surface pixel of each reference pixel.
  scene_ = std::make_unique<SceneRenderer>(renderer_.get(), resources, log, 1.f);
}

const SDL_Surface* OffscreenRenderer::Render(const Scene& scene, const Node* focused) {
  if (!Ready()) return nullptr;
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  scene_->Draw(scene, focused);
  // SDL may queue draw commands; the flush makes them reach the surface before its pixels are
  // read.
  SDL_RenderFlush(renderer_.get());
  return surface_.get();
}

bool OffscreenRenderer::Screenshot(const Scene& scene, const Node* focused, const std::filesystem::path& file) {
  if (!Render(scene, focused)) return false;
  if (file.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  std::string why;
  // Surfaces that need locking have valid pixels only between these two calls.
  if (SDL_MUSTLOCK(surface_.get())) SDL_LockSurface(surface_.get());
  const bool written =
      WritePngFile(surface_->pixels, surface_->w, surface_->h, static_cast<std::size_t>(surface_->pitch), file, &why);
  if (SDL_MUSTLOCK(surface_.get())) SDL_UnlockSurface(surface_.get());
  if (!written) log_.Error("Screenshot failed: " + file.string() + ": " + why);
  return written;
}

}  // namespace engine::sdl
