#pragma once
// Pictures of a scene at the 1080x1920 reference size without a window: SDL's software renderer
// drawing into a surface, saved as PNG. Needs neither a display nor SDL's video subsystem.

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/log.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_handles.h"
#include "engine/resources.h"
#include "engine/scene.h"

namespace engine::sdl {

class OffscreenRenderer {
 public:
  OffscreenRenderer(const Resources& resources, Log& log);

  bool Ready() const { return scene_ != nullptr; }
  // Draws the scene over black; the surface (ARGB8888) stays valid until the next call.
  const SDL_Surface* Render(const Scene& scene, const Node* focused);
  // Renders and writes a PNG, creating missing folders; logs and returns false on failure.
  bool Screenshot(const Scene& scene, const Node* focused, const std::filesystem::path& file);
  const SceneRenderer* Renderer() const { return scene_.get(); }
  // A new screen is up: pictures the last two screens never drew are freed.
  void ScreenChanged() {
    if (scene_) scene_->ScreenChanged();
  }

 private:
  Log& log_;
  // Declared so that the scene's textures go before the renderer, and the renderer before its surface.
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace engine::sdl
