#include "game/profile/splash_manager.h"

#include "engine/device.h"
#include "game/profile/game_stats_manager.h"
#include "game/profile/legacy_scores.h"

namespace game {

void SplashManager::Start() {
  CheckOldData();
  SetText(versionTxt, "V." + Eng().Device().version);
  // The preference gateway has stored the language by now, from the device on a first launch.
  SetText(copyright, Prefs().Turkish() ? kCopyrightTR : kCopyright);
  StartRoutine(DirectLanding());
  StartRoutine(LogoBurstAnim());
}

void SplashManager::CheckOldData() {
  const engine::Files& files = Eng().GetFiles();
  if (!files.Exists(kLegacyScoreFile)) return;
  // The old scores are taken over once; a file that could not be deleted, or that came back, is
  // only deleted again. A store that already counts more (this version has been played, and its
  // history shows more) keeps its counts: the larger of the two stays.
  if (!Prefs().OldScoresMoved()) {
    const LegacyScores scores = ParseLegacyScores(files.ReadAllLines(kLegacyScoreFile));
    engine::PreferenceChanges moved;
    if (scores.pistiCount) moved.AtLeast(PlayerPrefs::PISTI_GENERAL, *scores.pistiCount);
    if (scores.winCount) moved.AtLeast(PlayerPrefs::WIN_GENERAL, *scores.winCount);
    Prefs().Commit(moved.SetInt(PlayerPrefs::OLD_SCORES_MOVED, 1));
    if (auto* stats = TryGet<GameStatsManager>()) stats->SetAllStats();
  }
  if (!files.Delete(kLegacyScoreFile)) Log().Error("Could not delete the old score file");
}

engine::Routine SplashManager::DirectLanding() {
  co_await engine::Wait{kLandingSeconds};
  Tw().KillAll();
  Eng().LoadScreen("Lobby");
}

engine::Routine SplashManager::LogoBurstAnim() {
  if (!logoBurst) co_return;
  Tw().Rotate(*logoBurst, 0.5f, 0.05f).SetLoops(-1, engine::LoopType::Incremental);
  while (logoBurst->ActiveInHierarchy()) {
    auto& pulse = Tw().MakeSequence();
    pulse.Append(Tw().FadeImage(*logoBurst, 0.5f, 1.2f));
    pulse.Append(Tw().FadeImage(*logoBurst, 1.f, 1.2f));
    co_await engine::Wait{2.4};
  }
}

}  // namespace game
