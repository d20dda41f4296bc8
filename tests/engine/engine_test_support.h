#pragma once
// A bare engine with one empty screen, stepped by hand at 60 frames a second.

#include <functional>

#include "engine/engine.h"

namespace enginetest {

class EngineFixture {
 public:
  explicit EngineFixture(std::function<void(engine::Screen&)> build = {})
      : engine_(engine::EngineServices{prefs_, log_, nullptr, {}, 7}) {
    engine_.RegisterScreen("Test", [build](engine::Screen& s) {
      if (build) build(s);
    });
    engine_.LoadScreen("Test");
  }
  engine::Engine& Engine() { return engine_; }
  engine::Screen& Screen() { return *engine_.Current(); }
  engine::Scene& Scene() { return Screen().GetScene(); }
  engine::Tweens& Tweens() { return Screen().GetTweens(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(1.f / 60);
  }

 private:
  engine::MemoryPreferences prefs_;
  engine::Log log_;
  engine::Engine engine_;
};

}  // namespace enginetest
