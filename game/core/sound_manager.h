#pragma once
// SoundManager plays every sound effect, silent while "Master Volume" is 0.

#include <string_view>

#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class SoundManager : public GameController {
 public:
  using GameController::GameController;
  void ThrowingCard();
  void GottenBySound();
  void MadePisti();
  void WinGameSound();
  void YouLoseSound();
  void LevelUpSound();

 private:
  // Read from the preferences on each call; the stored volume only switches sound on or off and
  // does not scale the clips.
  bool SoundOn() const { return Prefs().GetGameVolume() != 0; }
  void Play(std::string_view clip, float volume);
};

}  // namespace game
