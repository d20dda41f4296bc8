#include "engine/web/page_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/sdl/window_keys.h"

namespace engine::web {

namespace {

// A frame that took longer than this (a tab in the background, a slow phone) moves the game no
// further, so that an animation never jumps.
constexpr double kLongestFrame = 0.1;
// Pictures are painted again for a new canvas size only when it differs this much from what they
// were made for: turning a phone repaints, the address bar sliding away does not.
constexpr float kDensitySlack = 1.25f;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

PageBackend::PageBackend(Engine& engine, PageOptions options) : engine_(engine), speed_(options.speed) {
  Log& log = engine_.GetLog();
  videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoReady_) {
    log.Error(std::string("No canvas: ") + SDL_GetError());
    return;
  }
  window_.reset(SDL_CreateWindow("Pişti", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, options.width,
                                 options.height, SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) {
    log.Error(std::string("No canvas: ") + SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(renderer_.get(), sdl::kReferenceWidth, sdl::kReferenceHeight);
  scene_ = std::make_unique<sdl::SceneRenderer>(renderer_.get(), engine_.GetResources(), log, OutputDensity());
  // Only presses and the lifting of a finger matter; motion would just wake the frame.
  for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_FINGERMOTION}) {
    SDL_EventState(type, SDL_IGNORE);
  }
  SDL_StopTextInput();
}

PageBackend::~PageBackend() {
  scene_.reset();
  renderer_.reset();
  window_.reset();
  if (videoReady_) sdl::ReleaseSdlSubsystems(SDL_INIT_VIDEO);
}

float PageBackend::OutputDensity() const {
  int width = 0, height = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return std::max(0.05f, sdl::DensityFor(width, height));
}

void PageBackend::Resize(int width, int height) {
  if (!window_ || width <= 0 || height <= 0) return;
  SDL_SetWindowSize(window_.get(), width, height);
  const float density = OutputDensity();
  const float ratio = density / scene_->Density();
  if (ratio > kDensitySlack || ratio < 1.f / kDensitySlack) {
    scene_ = std::make_unique<sdl::SceneRenderer>(renderer_.get(), engine_.GetResources(), engine_.GetLog(), density);
  }
  needsDraw_ = true;
}

void PageBackend::Frame(double nowSeconds) {
  if (!Ready()) return;
  const auto started = std::chrono::steady_clock::now();
  double dt = lastNow_ < 0 ? 0.0 : std::max(0.0, nowSeconds - lastNow_);
  lastNow_ = nowSeconds;
  // Waiting for a routine, the game lets the whole time pass at once: routines only look at
  // deadlines. A running animation never moves more than one long frame.
  if (engine_.Busy()) dt = std::min(dt, kLongestFrame);
  const double wakeBefore = engine_.NextWakeTime();
  const bool busy = engine_.Busy();
  engine_.Step(static_cast<float>(dt * speed_));
  const bool routineDue = busy || engine_.Time() >= wakeBefore;
  Screen* screen = engine_.Current();
  const bool changed = needsDraw_ || engine_.Version() != drawnVersion_ || screen != drawnScreen_ ||
                       (routineDue && screen && screen->GetScene().VisualHash() != drawnHash_);
  if (changed) {
    Draw();
  } else {
    scene_->FrameSkipped();
  }
  lastFrameDrew_ = changed;
  // Input is handled after the step: what it starts begins with the next frame.
  const unsigned long long versionBeforeInput = engine_.Version();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (engine_.Version() != versionBeforeInput) needsDraw_ = true;
  const Node* focused = engine_.Focused();
  const bool typing = focused && focused->textField && !focused->textField->readOnly;
  if (typing != textInputOn_) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
    textInputOn_ = typing;
  }
  lastFrameMs_ = MillisecondsSince(started);
}

void PageBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      needsDraw_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      // The canvas lost its WebGL context and got a new one: every texture went with it.
      scene_ = std::make_unique<sdl::SceneRenderer>(renderer_.get(), engine_.GetResources(), engine_.GetLog(),
                                                    scene_->Density());
      needsDraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN: {
      // A touch also arrives as a mouse press made up by SDL; the finger event stands for it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      engine_.Tap(sdl::ToWorld(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    }
    case SDL_FINGERDOWN: {
      // A second finger while the first is down is a pinch or a palm, not a tap.
      if (++fingersDown_ > 1) break;
      int width = 0, height = 0;
      SDL_GetWindowSize(window_.get(), &width, &height);
      float x = 0, y = 0;
      SDL_RenderWindowToLogical(renderer_.get(), static_cast<int>(std::lround(event.tfinger.x * width)),
                                static_cast<int>(std::lround(event.tfinger.y * height)), &x, &y);
      engine_.Tap(sdl::ToWorld(x, y));
      break;
    }
    case SDL_FINGERUP:
      fingersDown_ = std::max(0, fingersDown_ - 1);
      break;
    case SDL_TEXTINPUT:
      engine_.TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) engine_.Backspace();
      // Full screen belongs to the browser (and the page's own control).
      if (const auto key = sdl::KeyFromEvent(event.key); key && *key != Key::FullScreen) engine_.PressKey(*key);
      break;
    default:
      break;
  }
}

void PageBackend::Draw() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  if (engine_.ScreensLoaded() != drawnScreens_) {
    scene_->ScreenChanged();
    drawnScreens_ = engine_.ScreensLoaded();
  }
  if (Screen* screen = engine_.Current()) scene_->Draw(screen->GetScene(), engine_.Focused());
  SDL_RenderPresent(renderer_.get());
  scene_->FrameShown();
  drawnVersion_ = engine_.Version();
  drawnScreen_ = engine_.Current();
  drawnHash_ = drawnScreen_ ? engine_.Current()->GetScene().VisualHash() : 0;
  drawnScreenName_ = engine_.CurrentName();
  needsDraw_ = false;
}

}  // namespace engine::web
