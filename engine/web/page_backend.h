#pragma once
// The game in a web page: an SDL window on the page's canvas, driven one animation frame at a time
// by the browser (there is no loop of our own to sleep in). The page sizes the canvas; touches
// and the mouse become taps (only the first finger down counts), keys go to the game, and the
// page's back button arrives as the Back key. Each frame's time in the game is measured so the
// page can tell how long its frames took.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_handles.h"

namespace engine::web {

struct PageOptions {
  // The canvas's size in CSS pixels; the renderer works in device pixels.
  int width = 540;
  int height = 960;
  // Game seconds per real second (a test may play a match faster than a person would).
  double speed = 1.0;
};

class PageBackend {
 public:
  PageBackend(Engine& engine, PageOptions options);
  ~PageBackend();
  PageBackend(const PageBackend&) = delete;
  PageBackend& operator=(const PageBackend&) = delete;

  // False when the canvas gave no renderer (no WebGL and no 2D context); the reason is in the log.
  bool Ready() const { return scene_ != nullptr; }
  // One animation frame: input, game time since the last frame, and a drawing if anything changed.
  // `nowSeconds` is the page's clock.
  void Frame(double nowSeconds);
  // The page's canvas now has this size in CSS pixels.
  void Resize(int width, int height);
  void PaintAhead(const std::vector<std::string>& paths) {
    if (scene_) scene_->PaintAhead(paths);
  }
  // How long the last frame's work took, in milliseconds, and whether it drew.
  double LastFrameMs() const { return lastFrameMs_; }
  bool LastFrameDrew() const { return lastFrameDrew_; }
  // The name of the screen the last drawn frame showed ("" before the first drawing).
  const std::string& DrawnScreenName() const { return drawnScreenName_; }

 private:
  void Handle(const SDL_Event& event);
  void Draw();
  float OutputDensity() const;

  Engine& engine_;
  double speed_;
  bool videoReady_ = false;
  sdl::WindowHandle window_;
  sdl::RendererHandle renderer_;
  std::unique_ptr<sdl::SceneRenderer> scene_;
  double lastNow_ = -1;
  bool needsDraw_ = true;
  bool textInputOn_ = false;
  int fingersDown_ = 0;
  unsigned long long drawnVersion_ = 0;
  unsigned long long drawnHash_ = 0;
  const Screen* drawnScreen_ = nullptr;
  unsigned long long drawnScreens_ = 0;
  std::string drawnScreenName_;
  double lastFrameMs_ = 0;
  bool lastFrameDrew_ = false;
};

}  // namespace engine::web
