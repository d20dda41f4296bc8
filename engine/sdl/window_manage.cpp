// The window's own business: where it opens, full screen, its icon, what happens while it is
// minimised, and remembering its place for the next run.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sdl/window_backend.h"

namespace engine::sdl {

namespace {

// Pictures are repainted for a new size only when it differs this much from what they were made
// for, so that dragging a window's edge does not repaint them at every step.
constexpr float kDensitySlack = 1.25f;

// What each display leaves to windows: its bounds without the desktop's panels and docks.
std::vector<Rect> UsableAreas() {
  std::vector<Rect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
      displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

// Where the window's frame starts. A new window is placed by its frame while SDL reports where its
// inside starts; remembering the inside would creep it down by a title bar every run.
std::pair<int, int> FramePosition(SDL_Window* window, int x, int y) {
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) top = left = 0;
  return {x - left, y - top};
}

}  // namespace

WindowPlace WindowBackend::OpeningPlace(const WindowOptions& options) const {
  const std::string text = engine_.Prefs().GetString(kWindowPlaceKey);
  std::optional<WindowPlace> stored = ParseWindowPlace(text);
  if (!text.empty() && !stored) engine_.GetLog().Info("Window place '" + text + "' not understood; opening at the default");
  std::optional<std::pair<int, int>> asked;
  if (options.sizeAsked) asked = std::pair{options.width, options.height};
  return ChooseWindowPlace(stored, asked, UsableAreas(), WindowPlace{options.width, options.height, {}, false});
}

float WindowBackend::LikelyDensity(const WindowOptions& options) const {
  int width = options.width, height = options.height;
  const std::optional<WindowPlace> stored = ParseWindowPlace(engine_.Prefs().GetString(kWindowPlaceKey));
  if (!options.sizeAsked && stored && !stored->fullScreen) {
    width = stored->width;
    height = stored->height;
  }
  return DensityFor(width, height);
}

void WindowBackend::SetIcon(const std::string& sprite) {
  if (sprite.empty() || !engine_.GetResources().Source() || !engine_.GetResources().Source()->Has(sprite)) return;
  const Vec2 size = engine_.GetResources().Source()->NaturalSize(sprite);
  // 128 pixels is what window managers and task bars ask for at most.
  Bitmap icon = engine_.GetResources().Paint(sprite, size.x > 0 ? 128.f / size.x : 1.f);
  if (icon.Empty()) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void WindowBackend::RequestShow() {
  if (showEvent_ == static_cast<Uint32>(-1)) return;
  SDL_Event event{};
  event.type = showEvent_;
  SDL_PushEvent(&event);
}

void WindowBackend::Show() {
  if (!window_) return;
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window_.get());
  SDL_ShowWindow(window_.get());
  SDL_RaiseWindow(window_.get());
}

void WindowBackend::PressKey(Key key) {
  if (key == Key::FullScreen) {
    ToggleFullScreen();
    return;
  }
  engine_.PressKey(key);
}

void WindowBackend::ToggleFullScreen() {
  if (!window_) return;
  const bool want = !fullScreen_;
  if (SDL_SetWindowFullscreen(window_.get(), want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine_.GetLog().Info(std::string("Full screen refused: ") + SDL_GetError());
    return;
  }
  fullScreen_ = want;
  kept_->Lost();
  MatchDensity();
  needsDraw_ = true;
}

void WindowBackend::OnWindowEvent(const SDL_WindowEvent& event) {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  const bool plain = (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0;
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (plain && (event.data1 < kMinimumWidth || event.data2 < kMinimumHeight)) {
        // A window manager that ignores the size hint (or a tool resizing the window) went
        // below the smallest size: back up to it.
        SDL_SetWindowSize(window_.get(), std::max(event.data1, kMinimumWidth), std::max(event.data2, kMinimumHeight));
        break;
      }
      if (plain) SDL_GetWindowSize(window_.get(), &plainPlace_.width, &plainPlace_.height);
      MatchDensity();
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (plain) plainPlace_.position = FramePosition(window_.get(), event.data1, event.data2);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (!hidden_) engine_.SetSoundPaused(true);
      hidden_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      // Some window systems forget the size hint given before the window was first shown.
      SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
      [[fallthrough]];
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
      if (hidden_) engine_.SetSoundPaused(false);
      hidden_ = false;
      needsDraw_ = true;
      break;
    default:
      break;
  }
}

void WindowBackend::SleepWhileHidden() {
  SDL_Event event;
  // No timeout: nothing is drawn and no time passes until the window comes back or is closed.
  if (SDL_WaitEvent(&event) == 1) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
}

void WindowBackend::MatchDensity() {
  if (!scene_) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  const float density = DensityFor(w, h);
  const float ratio = density / scene_->Density();
  if (density <= 0 || (ratio <= kDensitySlack && ratio >= 1 / kDensitySlack)) return;
  scene_ = std::make_unique<SceneRenderer>(renderer_.get(), engine_.GetResources(), engine_.GetLog(), density, true);
  needsDraw_ = true;
}

void WindowBackend::SavePlace() {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  WindowPlace place = plainPlace_;
  if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0) {
    SDL_GetWindowSize(window_.get(), &place.width, &place.height);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    place.position = FramePosition(window_.get(), x, y);
  }
  place.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  const std::string text = FormatWindowPlace(place);
  if (engine_.Prefs().GetString(kWindowPlaceKey) != text) engine_.Prefs().SetString(kWindowPlaceKey, text);
}

}  // namespace engine::sdl
