#pragma once
// SplashManager: the first screen of every run. It moves scores left by an older version of the
// app into the store, shows the version, animates the logo and opens the lobby after 2 s.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"

namespace game {

class SplashManager : public GameController {
 public:
  using GameController::GameController;
  void Start() override;
  void CheckOldData();

  engine::Node* versionTxt = nullptr;
  engine::Node* copyright = nullptr;
  engine::Node* logoBurst = nullptr;

  static constexpr double kLandingSeconds = kDurations.splash.landing;
  static constexpr const char* kLegacyScoreFile = "/user_score.xml";
  static constexpr const char* kCopyright = "© 2026 Pişti Studio. All rights reserved.";
  static constexpr const char* kCopyrightTR = "© 2026 Pişti Studio. Tüm hakları saklıdır.";

 private:
  engine::Routine DirectLanding();
  engine::Routine LogoBurstAnim();
};

}  // namespace game
