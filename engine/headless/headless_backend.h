#pragma once
// The headless backend: no window and no sound device; fixed 1/60 s frames as fast as the machine
// allows; screenshots rendered in software.

#include <memory>

#include "engine/driver.h"
#include "engine/engine.h"

namespace engine::sdl {
class OffscreenRenderer;
}

namespace engine::headless {

class HeadlessBackend : public Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // The longest single advance: a year of game time, far beyond any script's wait.
  static constexpr double kLongestAdvance = 365.0 * 86400;

  explicit HeadlessBackend(Engine& engine);
  ~HeadlessBackend() override;
  Engine& GetEngine() override { return engine_; }
  void Advance(double seconds) override;
  // Runs exactly `frames` frames.
  void StepFrames(long long frames);
  bool Screenshot(const std::filesystem::path& file) override;

 private:
  Engine& engine_;
  double owed_ = 0;  // game time asked for but not yet stepped (less than a frame)
  std::unique_ptr<sdl::OffscreenRenderer> offscreen_;
  unsigned long long shotScreens_ = 0;  // screens loaded when the last screenshot was taken
};

}  // namespace engine::headless
