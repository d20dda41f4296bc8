/*
 * Turns game events into engine clips at fixed volumes, sometimes two at once; each public method
 * reads the stored volume as it is called, so a changed setting counts from the next sound on.
 */
#include "game/core/sound_manager.h"

namespace game {

void SoundManager::Play(std::string_view clip, float volume) { Eng().PlaySound(clip, volume); }

void SoundManager::ThrowingCard() {
  if (SoundOn()) Play("throwingCard", 0.2f);
}

void SoundManager::GottenBySound() {
  if (SoundOn()) Play("cardLanded", 0.4f);
}

void SoundManager::MadePisti() {
  if (SoundOn()) Play("madePisti", 0.2f);
}

void SoundManager::WinGameSound() {
  if (!SoundOn()) return;
  Play("applause", 1);
  Play("winGame", 1);
}

void SoundManager::YouLoseSound() {
  if (SoundOn()) Play("applause", 1);
}

void SoundManager::LevelUpSound() {
  if (!SoundOn()) return;
  Play("applause", 1);
  Play("winGame", 0.2f);
}

}  // namespace game
