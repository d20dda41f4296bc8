/*
 * Dresses the table from the player's preferences and fills both info bars from the profile state.
 * Start runs each class's method once; a setting or profile changed later shows only when that
 * method is called again.
 */
#include "game/table/theme_manager.h"

#include "game/table/three_card_manager.h"

#include <array>
#include <string>
#include <utility>

#include "game/table/table_looks.h"
#include "game/profile/player_profile_manager.h"

namespace game {

namespace {
// The five table colours of "Game Bg", opaque.
const std::array<std::pair<std::string_view, engine::Color>, 5> kGameBgColors{{
    {"Green", engine::Color::Rgb255(24, 105, 18)},
    {"Blue", engine::Color::Rgb255(29, 89, 157)},
    {"Red", engine::Color::Rgb255(151, 40, 58)},
    {"Gold", engine::Color::Rgb255(170, 108, 0)},
    {"Black", engine::Color::Rgb255(50, 54, 68)},
}};
}  // namespace

// The name must match exactly, including case: "Green" is found, "green" gives nullopt.
std::optional<engine::Color> GameBgColor(std::string_view bg) {
  for (const auto& [name, color] : kGameBgColors) {
    if (name == bg) return color;
  }
  return std::nullopt;
}

void ThemeManager::PickRoomTheme() {
  PickGameBg();
  // Each picture reads its setting anew.
  SetSprite(playerCardContainer, "Images/GameThemes/CardContainer" + Prefs().GetBoardTheme());
  SetSprite(opponentCardContainer, "Images/GameThemes/CardContainer" + Prefs().GetBoardTheme());
  SetSprite(playerInfoBar, "Images/GameThemes/PlayerBar" + Prefs().GetBoardTheme());
  SetSprite(opponentInfoBar, "Images/GameThemes/PlayerBar" + Prefs().GetBoardTheme());
  SetSprite(cardPlaceholder, CardBackPath(Prefs().GetCardColor()));
  SetSprite(playerCollection, CardBackPath(Prefs().GetCardColor()));
  SetSprite(opponentCollection, CardBackPath(Prefs().GetCardColor()));
  // Uses the card colour like the backs above, through the same path helper as the three-card
  // overlay, so both markers match.
  SetSprite(threeCardIcon, ThreeCardIconPath(Prefs()));
}

void ThemeManager::PickGameBg() {
  // Only the background is skipped here; PickRoomTheme still sets the other pictures.
  if (!gameBg) return;
  const std::optional<engine::Color> color = GameBgColor(Prefs().GetGameBg());
  if (!color) return;  // an unknown value keeps the scene's own colour
  // The colour lives in the optional image, so one must exist before it is written.
  if (!gameBg->image) gameBg->image.emplace();
  gameBg->image->color = *color;
}

// Ranks get a prefix, so a rank of "7" reads "Lvl 7".
void InGamePlayerInfo::SetPlayerInformation() {
  const ProfileState& profile = State().profile;
  SetText(playerName, profile.playerName);
  SetText(opponentName, profile.opponentName);
  SetText(playerRank, "Lvl " + profile.playerRank);
  SetText(opponentRank, "Lvl " + profile.opponentRank);
  SetSprite(playerAvatar, AvatarPath(profile.playerAvatar));
  SetSprite(opponentAvatar, AvatarPath(profile.opponentAvatar));
}

}  // namespace game
