/*
 * Turns requested seconds into whole engine steps of a fixed length and carries the remainder to
 * the next call, so short waits add up instead of being lost. Screenshots draw the current scene
 * through a renderer built on first use and kept.
 */
#include "engine/headless/headless_backend.h"

#include <cmath>

#include "engine/render/offscreen.h"

namespace engine::headless {

HeadlessBackend::HeadlessBackend(Engine& engine) : engine_(engine) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::Advance(double seconds) {
  // A wait the clock cannot keep (not finite, or frames beyond counting) moves nothing.
  if (!std::isfinite(seconds) || seconds <= 0 || seconds > kLongestAdvance) return;
  owed_ += seconds;
  // The 1e-6 keeps rounding from costing a frame: a quotient of 2.9999999 still counts as 3.
  const auto frames = static_cast<long long>(std::floor(owed_ / kFrameSeconds + 1e-6));
  owed_ -= static_cast<double>(frames) * kFrameSeconds;
  // That allowance can take slightly more than was owed.
  if (owed_ < 0) owed_ = 0;
  StepFrames(frames);
}

void HeadlessBackend::StepFrames(long long frames) {
  for (long long i = 0; i < frames; ++i) engine_.Step(static_cast<float>(kFrameSeconds));
}

bool HeadlessBackend::Screenshot(const std::filesystem::path& file) {
  if (!engine_.Current()) return false;
  if (!offscreen_) offscreen_ = std::make_unique<sdl::OffscreenRenderer>(engine_.GetResources(), engine_.GetLog());
  if (engine_.ScreensLoaded() != shotScreens_) {
    offscreen_->ScreenChanged();
    shotScreens_ = engine_.ScreensLoaded();
  }
  return offscreen_->Screenshot(engine_.Current()->GetScene(), engine_.Focused(), file);
}

}  // namespace engine::headless
