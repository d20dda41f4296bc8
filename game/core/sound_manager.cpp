/*
 * Plays one or more clips at fixed volumes for each game event. Every public method looks at the
 * stored volume first and leaves when sound is off. The plain methods start their clips together,
 * while the routines check once at the start and then keep playing across their waits.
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

void SoundManager::SoloCoinSound() {
  if (SoundOn()) Play("coinsSolo", 1);
}

void SoundManager::CoinsGatheringSound() {
  if (SoundOn()) Play("coinsGathering", 1);
}

void SoundManager::CoinsThrownSound() {
  if (SoundOn()) Play("coinsThrown", 1);
}

void SoundManager::ExplosionSound() {
  if (SoundOn()) Play("explosionSound", 1);
}

void SoundManager::WinRewardSound() {
  if (!SoundOn()) return;
  Play("applause", 1);
  Play("taDaSound", 1);
}

engine::Routine SoundManager::WheelSoundFirst() {
  if (!SoundOn()) co_return;
  // A prize wheel slowing down in four steps: 37 ticks over 5.45 s.
  for (int tick = 0;; ++tick) {
    // Tested before each wait, so a flag raised during a wait still lets that one tick sound.
    if (State().sound.wheelEnd) break;
    if (tick >= 37) break;
    // Ticks 0-21 wait 0.1 s, 22-28 0.15 s, 29-32 0.2 s and 33-36 0.35 s: 2.2 + 1.05 + 0.8 + 1.4 =
    // 5.45 s.
    const double wait = tick <= 21 ? 0.1 : tick <= 28 ? 0.15 : tick <= 32 ? 0.2 : 0.35;
    co_await engine::Wait{wait};
    Play("wheelSound", 1);
  }
  // Lowered on the way out, or the next run would stop before its first tick.
  State().sound.wheelEnd = false;
}

engine::Routine SoundManager::WheelLightSound() {
  if (!SoundOn()) co_return;
  Play("applause", 1);
  for (int tilts = 0; tilts < 7; ++tilts) {
    co_await engine::Wait{0.3};
    Play("tiltSound", 1);
  }
}

engine::Routine SoundManager::SoloCoinForGiftSound() {
  if (!SoundOn()) co_return;
  Play("coinsSolo", 1);
  co_await engine::Wait{0.075};
  Play("coinsSolo", 1);
}

}  // namespace game
