#include "engine/sdl/window_backend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/sdl/window_keys.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace engine::sdl {

namespace {

// A frame that took longer than this (a dragged window, a slow machine) moves the game no further.
constexpr double kLongestFrame = 0.1;
// While nothing is due the loop still looks up at least this often.
constexpr int kLongestSleepMs = 1000;
// A second into each screen, once what the screen before left has been freed, the freed memory
// goes back to the system.
constexpr int kFramesBeforeGivingBack = 60;

// Pictures, their textures and the screens' objects come and go by megabytes; the allocator keeps
// what they freed among blocks still in use, and over an evening of matches the process would grow
// by that. Handing it back costs under a millisecond, once a screen.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// The renderer draws through OpenGL. A window made without it would be destroyed and made again
// once the renderer is, which costs start-up time and flashes a window on some desktops; so it is
// made for OpenGL from the start, and plainly only where OpenGL cannot be had (the renderer then
// falls back to drawing in software).
WindowHandle MakeWindow(const std::string& title, int x, int y, int width, int height, Uint32 flags) {
  if (SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags | SDL_WINDOW_OPENGL)) {
    return WindowHandle(window);
  }
  return WindowHandle(SDL_CreateWindow(title.c_str(), x, y, width, height, flags));
}

RendererHandle CreateRenderer(SDL_Window* window) {
  const Uint32 choices[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                            SDL_RENDERER_SOFTWARE};
  for (const Uint32 flags : choices) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return RendererHandle(renderer);
  }
  return nullptr;
}

// Sanitizer builds only: Mesa's drivers are unloaded before LeakSanitizer looks, and what their
// globals held then shows as leaks of an unknown module. Kept loaded, it stays reachable.
void KeepGraphicsDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  for (const char* library : {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                              "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_NODELETE);
  }
#endif
}

}  // namespace

WindowBackend::WindowBackend(Engine& engine, WindowOptions options) : engine_(engine) {
  Log& log = engine_.GetLog();
  // Opening a window and its OpenGL context takes a while: the first screen's pictures are painted
  // meanwhile, at the density the window will most likely have (if not, they are painted again).
  std::unique_ptr<SpritePainter> early;
  if (!options.firstPictures.empty()) {
    early = std::make_unique<SpritePainter>(engine_.GetResources(), LikelyDensity(options));
    for (const std::string& path : options.firstPictures) early->Request(path);
  }
  videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoReady_) {
    log.Error(std::string("No window: ") + SDL_GetError());
    return;
  }
  // With no display SDL settles for a driver whose windows nobody sees; only take it when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    log.Error("No window: no display to show it on");
    return;
  }
  KeepGraphicsDriversLoaded();
  plainPlace_ = OpeningPlace(options);
  fullScreen_ = plainPlace_.fullScreen;
  const int x = plainPlace_.position ? plainPlace_.position->first : SDL_WINDOWPOS_CENTERED;
  const int y = plainPlace_.position ? plainPlace_.position->second : SDL_WINDOWPOS_CENTERED;
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = MakeWindow(options.title, x, y, plainPlace_.width, plainPlace_.height, flags);
  if (window_) {
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
    renderer_ = CreateRenderer(window_.get());
  }
  if (!renderer_) {
    log.Error(std::string("No window: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_RenderSetLogicalSize(renderer_.get(), kReferenceWidth, kReferenceHeight);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
  if (stats_) {
    stats_->Describe(std::string("renderer ") + info.name + (vsync_ ? " (vsync)" : "") + ", output " +
                     std::to_string(outputWidth) + "x" + std::to_string(outputHeight));
  }
  // Pictures are made for the letterboxed screen as big as the window shows it.
  const float density = DensityFor(outputWidth, outputHeight);
  scene_ = std::make_unique<SceneRenderer>(renderer_.get(), engine_.GetResources(), log, density, true, std::move(early));
  kept_.emplace(renderer_.get());
  // Presses count as taps, the wheel and a held pointer's motion scroll lists; a mouse that only
  // moves would just wake the loop, so its motion is heard only while its button is down.
  for (const Uint32 type : {SDL_MOUSEMOTION, SDL_FINGERUP}) SDL_EventState(type, SDL_IGNORE);
  SDL_StopTextInput();  // SDL starts with text input on; it is on only while a field is focused
  SetIcon(options.iconSprite);
  showEvent_ = SDL_RegisterEvents(1);
}

WindowBackend::~WindowBackend() {
  if (window_) SavePlace();
  offscreen_.reset();
  scene_.reset();
  renderer_.reset();
  window_.reset();
  if (videoReady_) ReleaseSdlSubsystems(SDL_INIT_VIDEO);
}

void WindowBackend::Run() { Loop(std::nullopt); }

void WindowBackend::Advance(double seconds) {
  if (seconds > 0) Loop(seconds);
}

bool WindowBackend::Screenshot(const std::filesystem::path& file) {
  if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(engine_.GetResources(), engine_.GetLog());
  if (engine_.ScreensLoaded() != shotScreens_) {
    offscreen_->ScreenChanged();
    shotScreens_ = engine_.ScreensLoaded();
  }
  if (Screen* screen = engine_.Current()) return offscreen_->Screenshot(screen->GetScene(), engine_.Focused(), file);
  return offscreen_->Screenshot(Scene(), nullptr, file);
}

bool WindowBackend::SceneChanged() const {
  const Screen* screen = engine_.Current();
  return screen && const_cast<Screen*>(screen)->GetScene().VisualHash() != drawnHash_;
}

double WindowBackend::SecondsSince(Uint64 counter) const {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowBackend::Loop(std::optional<double> gameSeconds) {
  if (!Ready()) return;
  const double until = gameSeconds ? engine_.Time() + *gameSeconds : std::numeric_limits<double>::infinity();
  Uint64 lastStep = SDL_GetPerformanceCounter();
  while (!quitRequested_ && engine_.Time() < until) {
    if (hidden_) {
      // Minimised or hidden: no frames and no game time until the window is back.
      SleepWhileHidden();
      lastStep = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const bool busy = engine_.Busy();
    SDL_Event event;
    bool woken = false;
    if (!busy && !needsDraw_) {
      // Nothing moves: sleep until input comes or the next routine is due.
      const double due = std::min(engine_.NextWakeTime(), until) - engine_.Time();
      const double ms = std::clamp(std::ceil(due * 1000.0), 1.0, static_cast<double>(kLongestSleepMs));
      woken = SDL_WaitEventTimeout(&event, static_cast<int>(ms)) == 1;
    }
    double dt = SecondsSince(lastStep);
    lastStep = SDL_GetPerformanceCounter();
    // After a sleep the whole slept time passes at once: nothing was animating, and routines only
    // look at deadlines. A running animation never jumps more than one long frame.
    if (busy) dt = std::min(dt, kLongestFrame);
    const double wakeBefore = engine_.NextWakeTime();
    if (stats_) stats_->UpdateStarts();
    engine_.Step(static_cast<float>(dt));
    if (stats_) {
      stats_->UpdateEnds();
      if (engine_.ScreensLoaded() != timedScreens_) stats_->ScreenArrives(engine_.CurrentName());
      timedScreens_ = engine_.ScreensLoaded();
    }
    // Input, a running animation and a screen change move the version. A routine (one that runs
    // every frame too) may have changed anything or only looked at the clock: compare fingerprints.
    const bool routineDue = busy || engine_.Time() >= wakeBefore;
    const bool changed = needsDraw_ || engine_.Version() != drawnVersion_ || engine_.Current() != drawnScreen_ ||
                         (routineDue && SceneChanged());
    if (changed) Draw();
    if (stats_) {
      Screen* screen = engine_.Current();
      stats_->FrameEnds(changed, screen ? &screen->GetScene() : nullptr, screen ? screen->GetTweens().Count() : 0);
    }
    // Input is handled after the step, so what it starts begins with a short frame; what it
    // changes is drawn by the next one.
    const unsigned long long versionBeforeInput = engine_.Version();
    if (woken) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    if (engine_.Version() != versionBeforeInput) needsDraw_ = true;
    SyncTextInput();
    if (engine_.Busy() || needsDraw_) KeepFrameRate(frameStart, changed);
  }
}

void WindowBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED) {
        needsDraw_ = true;
      }
      // A new size or a window shown again may come with other buffers; an exposed window is only
      // shown again from the one it has.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        kept_->Lost();
      }
      OnWindowEvent(event.window);
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture went with the device: start the caches afresh.
      scene_ = std::make_unique<SceneRenderer>(renderer_.get(), engine_.GetResources(), engine_.GetLog(),
                                               scene_->Density(), true);
      kept_->Lost();
      needsDraw_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      scene_->TargetsLost();
      kept_->Lost();
      needsDraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A touch also arrives as a mouse press made up by SDL; the finger event stands for it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      TapAtLogical(static_cast<float>(event.button.x), static_cast<float>(event.button.y));  // already logical
      SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0) break;
      const auto x = static_cast<float>(event.motion.x), y = static_cast<float>(event.motion.y);  // logical
      engine_.Drag(ToWorld(x - static_cast<float>(event.motion.xrel), y - static_cast<float>(event.motion.yrel)),
                   ToWorld(x, y));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      int wx = 0, wy = 0;
      SDL_GetMouseState(&wx, &wy);
      float x = 0, y = 0;
      SDL_RenderWindowToLogical(renderer_.get(), wx, wy, &x, &y);
      const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      engine_.Wheel(ToWorld(x, y), notches);
      break;
    }
    case SDL_FINGERMOTION: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int width = 0, height = 0;
      SDL_GetWindowSize(window_.get(), &width, &height);
      float fromX = 0, fromY = 0, toX = 0, toY = 0;
      SDL_RenderWindowToLogical(renderer_.get(), static_cast<int>(std::lround((event.tfinger.x - event.tfinger.dx) * width)),
                                static_cast<int>(std::lround((event.tfinger.y - event.tfinger.dy) * height)), &fromX, &fromY);
      SDL_RenderWindowToLogical(renderer_.get(), static_cast<int>(std::lround(event.tfinger.x * width)),
                                static_cast<int>(std::lround(event.tfinger.y * height)), &toX, &toY);
      engine_.Drag(ToWorld(fromX, fromY), ToWorld(toX, toY));
      break;
    }
    case SDL_FINGERDOWN: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // a mouse press dressed as a touch
      // Finger positions are shares of the window, not logical coordinates.
      int width = 0, height = 0;
      SDL_GetWindowSize(window_.get(), &width, &height);
      float x = 0, y = 0;
      SDL_RenderWindowToLogical(renderer_.get(), static_cast<int>(std::lround(event.tfinger.x * width)),
                                static_cast<int>(std::lround(event.tfinger.y * height)), &x, &y);
      TapAtLogical(x, y);
      break;
    }
    case SDL_TEXTINPUT:
      engine_.TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) engine_.Backspace();
      if (const auto key = KeyFromEvent(event.key)) PressKey(*key);
      break;
    default:
      if (event.type == showEvent_) Show();
      break;
  }
}

void WindowBackend::TapAtLogical(float x, float y) { engine_.Tap(ToWorld(x, y)); }

void WindowBackend::SyncTextInput() {
  const Node* focused = engine_.Focused();
  const bool wanted = focused && focused->textField && !focused->textField->readOnly;
  if (wanted == textInputOn_) return;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  textInputOn_ = wanted;
}

void WindowBackend::Draw() {
  if (stats_) stats_->DrawStarts();
  kept_->FrameStarts();
  scene_->SetFrameKept(kept_->Kept());
  // A screen's frame clears to its own backdrop; with none there is only black.
  if (!engine_.Current() && !kept_->Kept()) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
  }
  if (engine_.ScreensLoaded() != drawnScreens_) {
    scene_->ScreenChanged();
    drawnScreens_ = engine_.ScreensLoaded();
    framesOnScreen_ = 0;
  }
  if (Screen* screen = engine_.Current()) scene_->Draw(screen->GetScene(), engine_.Focused());
  if (stats_) {
    stats_->SceneDrawn();
    stats_->TexturesHeld(scene_->Sprites().Bytes(), scene_->Texts().Bytes(), scene_->StillBytes());
  }
  kept_->FrameDrawn();
  SDL_RenderPresent(renderer_.get());
  if (stats_) stats_->Presented();
  scene_->FrameShown();
  if (++framesOnScreen_ == kFramesBeforeGivingBack) GiveBackFreedMemory();
  drawnVersion_ = engine_.Version();
  drawnHash_ = engine_.Current() ? engine_.Current()->GetScene().VisualHash() : 0;
  drawnScreen_ = engine_.Current();
  needsDraw_ = false;
}

void WindowBackend::KeepFrameRate(Uint64 frameStart, bool presented) const {
  const double period = 1.0 / std::max(1, engine_.TargetFrameRate());
  const double spent = SecondsSince(frameStart);
  // A present that waited for the display has already kept the pace; some drivers only say they do.
  if (presented && vsync_ && spent >= period / 2) return;
  if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
}

}  // namespace engine::sdl
