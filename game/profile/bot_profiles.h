#pragma once
// The bot's profile before every match: a Turkish first name with its avatar from one of two fixed
// lists, and a level at or a little above the player's, rising with the player's win streak.

#include <string>
#include <vector>

#include "engine/random.h"

namespace game {

// Entries are "name-avatar": 15 male names with avatars 1 to 10, then 16 female names with 11 to 20.
const std::vector<std::string>& BotListA();
const std::vector<std::string>& BotListB();

struct BotProfile {
  std::string name;
  std::string avatar;
  std::string rank;
};

// r = Range(0, 100) picks list A when r ≥ 71 (29 in 100), else list B; the entry is Range(0, size).
// The rank is L = currentLevel when winStreak is 0, else Range(L, min(L + 5 × winStreak, 999)).
BotProfile PickBotProfile(int currentLevel, int winStreak, engine::Random& random);

}  // namespace game
