#pragma once
// PlayerPrefsManager: the preference gateway's screen object. At its start it writes the
// first-launch defaults (once per installation), counts the start and asks for 60 frames a second.

#include "game/core/game_controller.h"

namespace game {

class PlayerPrefsManager : public GameController {
 public:
  using GameController::GameController;
  void Start() override;

  static constexpr int kTargetFrameRate = 60;

 private:
  // The defaults of a first launch and the profile that shows them.
  void FirstLaunch();
};

}  // namespace game
