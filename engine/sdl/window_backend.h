#pragma once
// The game in a desktop window: real time, vsync, mouse, touch and keys, the platform's text input.
// It draws only when something changed and sleeps on input while nothing is due, so an idle table
// costs no CPU; minimised or hidden it draws nothing at all and holds its sound. The window can be
// resized (the portrait picture stays letterboxed), goes full screen on F11 or Alt+Enter, and
// opens where it was last closed.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_handles.h"
#include "engine/sdl/frame_stats.h"
#include "engine/sdl/kept_frame.h"
#include "engine/sdl/window_place.h"

namespace engine::sdl {

struct WindowOptions {
  int width = 540;
  int height = 960;
  // The size came from the command line: it wins over the size the window last had.
  bool sizeAsked = false;
  std::string title = "Pişti";
  std::string iconSprite = "UI/AppIcon";
  // Pictures of the first screen, painted on worker threads while the window opens.
  std::vector<std::string> firstPictures;
};

class WindowBackend : public Driver {
 public:
  WindowBackend(Engine& engine, WindowOptions options = {});
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // False when no window could be opened (no display); the reason is in the log.
  bool Ready() const { return scene_ != nullptr; }
  Engine& GetEngine() override { return engine_; }
  // The game loop, until the window is closed.
  void Run();
  // The same loop for `seconds` of game time, which in a window passes in real time.
  void Advance(double seconds) override;
  bool Screenshot(const std::filesystem::path& file) override;
  bool QuitRequested() const override { return quitRequested_; }
  // Full screen is the window's own key; every other key goes to the game.
  void PressKey(Key key) override;
  bool FullScreen() const { return fullScreen_; }
  // Paints the pictures a coming screen will show once the current frame is shown, so that the
  // coming screen's first frame finds them.
  void PaintAhead(const std::vector<std::string>& paths) {
    if (scene_) scene_->PaintAhead(paths);
  }
  float Density() const { return scene_ ? scene_->Density() : 0.f; }
  // Brings the window to the front, restored if minimised: another start of the game asked for
  // it. Safe to call from any thread; the window acts on it in its loop.
  void RequestShow();

 private:
  void Loop(std::optional<double> gameSeconds);
  void Handle(const SDL_Event& event);
  void TapAtLogical(float x, float y);
  void SyncTextInput();
  void Draw();
  void KeepFrameRate(Uint64 frameStart, bool presented) const;
  double SecondsSince(Uint64 counter) const;
  bool SceneChanged() const;
  // Place, full screen, icon and minimising (window_manage.cpp).
  WindowPlace OpeningPlace(const WindowOptions& options) const;
  // The density the window will most likely open at, before there is a display to ask.
  float LikelyDensity(const WindowOptions& options) const;
  void SetIcon(const std::string& sprite);
  void ToggleFullScreen();
  void OnWindowEvent(const SDL_WindowEvent& event);
  void SleepWhileHidden();
  void MatchDensity();
  void SavePlace();
  void Show();

  Engine& engine_;
  bool videoReady_ = false;
  // Declared so that textures go before their renderer and the renderer before its window.
  WindowHandle window_;
  RendererHandle renderer_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  std::optional<KeptFrame> kept_;
  // Frame timing for benchmarks; null (and free) unless PISTI_FRAME_STATS is set.
  std::unique_ptr<FrameStats> stats_ = FrameStats::FromEnvironment();
  bool vsync_ = false;
  bool quitRequested_ = false;
  bool textInputOn_ = false;
  bool needsDraw_ = true;
  bool fullScreen_ = false;
  bool hidden_ = false;
  Uint32 showEvent_ = static_cast<Uint32>(-1);  // the event type of RequestShow
  WindowPlace plainPlace_;  // the size and place the window has when it is not full screen
  unsigned long long drawnVersion_ = 0;
  const Screen* drawnScreen_ = nullptr;
  unsigned long long drawnScreens_ = 0;
  int framesOnScreen_ = 0;  // drawn since the screen came
  unsigned long long shotScreens_ = 0;
  unsigned long long timedScreens_ = 0;  // the screens whose first frame the stats have seen
  unsigned long long drawnHash_ = 0;
};

}  // namespace engine::sdl
