/*
 * Draws a bot in up to three steps from one random source: a list, an entry of that list, then a
 * level near the player's. The lists are built on first use and handed out by reference, and the
 * chosen entry is split into name and avatar.
 */
#include "game/profile/bot_profiles.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kListAFrom = 71;
constexpr long long kLevelsPerWin = 5;
constexpr long long kRankCap = 999;
}  // namespace

const std::vector<std::string>& BotListA() {
  static const std::vector<std::string> list = {"Nadir-1",  "Mustafa-2",  "Selami-3", "Murat-4", "Turgay-5",
                                                "Salih-6",  "Doruk-7",    "Çağrı-8",  "Yahya-9", "Riza-10",
                                                "Mehmet-1", "Çağlayan-2", "Bora-3",   "Raşit-4", "Cem-5"};
  return list;
}

const std::vector<std::string>& BotListB() {
  static const std::vector<std::string> list = {
      "Pınar-11",  "Seray-12", "Büşra-13", "Deniz-14", "Serap-15",  "Melisa-16", "Hasret-17", "Dilara-18",
      "Songül-19", "Begüm-20", "Eylem-11", "Sevgi-12", "Hatice-13", "Ceren-14",  "Canan-15",  "Funda-16"};
  return list;
}

BotProfile PickBotProfile(int currentLevel, int winStreak, engine::Random& random) {
  const std::vector<std::string>& list = random.Range(0, 100) >= kListAFrom ? BotListA() : BotListB();
  const std::string& entry =
      list.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size()))));

  // When the cap lies at or below the player's level (level 999 and above, or no streak) the bot
  // simply takes the player's level, without a draw.
  const long long low = currentLevel;
  // The product is worked out in 64 bits, so a huge streak cannot overflow. Level 10 with a streak
  // of 3 gives 25, and the draw then yields 10 to 24.
  const long long high = std::min(low + kLevelsPerWin * winStreak, kRankCap);
  const int rank = high > low ? random.Range(currentLevel, static_cast<int>(high)) : currentLevel;

  // The first hyphen splits the entry, so a name must not contain one.
  const std::size_t hyphen = entry.find('-');
  return {entry.substr(0, hyphen), entry.substr(hyphen + 1), std::to_string(rank)};
}

}  // namespace game
