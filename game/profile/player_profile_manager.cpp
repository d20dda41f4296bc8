/*
 * Fills the shared profile state with the player's stored name and avatar and with a freshly drawn
 * opponent. Both ranks depend on the current level, so that must be worked out first.
 */
#include "game/profile/player_profile_manager.h"

#include "game/profile/bot_profiles.h"
#include "game/profile/level_manager.h"
#include "game/profile/levels.h"

namespace game {

void PlayerProfileManager::SetPlayerDetails() {
  ProfileState& profile = State().profile;
  profile.playerName = Prefs().GetPlayerName();
  profile.playerAvatar = Prefs().GetPlayerAvatar();
  // The bars and popups show levels as the lobby does, up to 999.
  profile.playerRank = ShownLevel(State().level.currentLevel);
}

void PlayerProfileManager::PickBot() {
  // The draw gets the uncapped level: at level 1200 the bot's rank is "1200", and it is cut to
  // "999" only when shown below.
  const BotProfile bot = PickBotProfile(State().level.currentLevel, State().stats.winStreak, Rng());
  ProfileState& profile = State().profile;
  profile.opponentName = bot.name;
  profile.opponentAvatar = bot.avatar;
  profile.opponentRank = ShownLevel(ParseWholeNumber(bot.rank));
}

void PlayerProfileManager::SetPlayerAvatar(const std::string& userAvatar, engine::Node* chosenPicture) {
  SetSprite(chosenPicture, AvatarPath(userAvatar));
}

void PlayerProfileManager::SetPlayerName(const std::string& userName, engine::Node* chosenPicture) {
  // A missing node, or one without a text part, is skipped.
  if (chosenPicture && chosenPicture->text) chosenPicture->text->text = userName;
}

}  // namespace game
