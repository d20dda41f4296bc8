#pragma once
// The player's level grows by one for every ten pişti plus wins: 0–9 is level 1, 10–19 level 2, and so
// on. The lobby shows levels up to 999; from level 1000 on it shows "999" and a full bar.

#include <string>
#include <string_view>

namespace game {

// The highest level any label shows; levels past it show as this.
inline constexpr int kHighestShownLevel = 999;
// A level as the labels show it: "999" from there on.
std::string ShownLevel(long long level);

// What the lobby's level widget shows.
struct LevelProgress {
  int currentLevel;       // (pişti + wins) / 10 + 1
  int digit;              // (pişti + wins) mod 10: the bar is digit / 10 full
  std::string levelNow;   // the level, or "999" at the cap
  std::string levelNext;  // the level + 1, or "" at the cap
  bool atCap;             // level 1000 or more
};

LevelProgress CalculateLevel(long long pisti, long long wins);

// The lobby's short number: 1000 to 999999 as thousands with the tenths cut ("12.3 K", "1 K"), with
// "B" in place of "K" in Turkish; every other number in plain digits.
std::string ScoreTextCalculation(long long score, std::string_view language);

}  // namespace game
