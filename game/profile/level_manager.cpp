/*
 * Turns the mirrored pişti and win counts into a level and shows it in the lobby. The widget
 * update and the level-up check both recalculate first, so each works from the counters as they
 * stand. The check runs as a delayed routine and either announces the level or lets the lobby go
 * on.
 */
#include "game/profile/level_manager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/utf8.h"

namespace game {

namespace {
constexpr float kDigitsPerLevel = 10.f;
}  // namespace

int ParseWholeNumber(std::string_view text) {
  text = engine::Trim(text);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12a" stops at the letter and gives 0, as does a number too
  // large for int.
  if (text.empty() || error != std::errc{} || stop != end) return 0;
  return value;
}

LevelProgress LevelManager::Recalculate() {
  pistiCount = State().stats.pistiGeneral;
  winCount = State().stats.winGeneral;
  const LevelProgress progress = CalculateLevel(pistiCount, winCount);
  State().level.currentLevel = progress.currentLevel;
  return progress;
}

void LevelManager::CalculateUserLevel() {
  const LevelProgress progress = Recalculate();
  FillLevelBar(std::to_string(progress.digit));
  if (levelNextContainer) levelNextContainer->SetActive(!progress.atCap);
  if (levelActiveBar) levelActiveBar->SetActive(!progress.atCap);
  if (levelEndBar) levelEndBar->SetActive(progress.atCap);
  SetText(levelNow, progress.levelNow);
  if (!progress.atCap) SetText(levelNext, progress.levelNext);
}

void LevelManager::FillLevelBar(std::string_view fillRate) {
  if (!levelBar || !levelBar->image) return;
  // A digit of 7 fills 0.7 of the bar; the clamp keeps 12 at full and -3 at empty.
  const float amount = std::clamp(static_cast<float>(ParseWholeNumber(fillRate)) / kDigitsPerLevel, 0.f, 1.f);
  Tw().Fill(*levelBar, amount, kFillSeconds);
}

engine::Routine LevelManager::ForLevelAnimation() {
  co_await engine::Wait{kCheckDelaySeconds};
  const int level = Recalculate().currentLevel;
  const bool due = level > State().stats.lastLevel && level >= kFirstCelebratedLevel && level <= kLastCelebratedLevel;
  if (!due || !levelReached.Heard()) {
    State().lobby.levelPassed = true;
    co_return;
  }
  levelReached(level);
  // Stored only once a listener was told, so an unheard level stays due for a later check.
  Prefs().SetLastLevel(level);
}

}  // namespace game
