/*
 * Builds the lists of picture paths to paint before a screen opens. ArtAfter maps the screen now
 * shown to the one that follows it, and OpeningArt names that screen's pictures. The settings are
 * read on each call, so a list returned earlier does not follow a later change of avatar, theme or
 * card color.
 */
#include "app/screen_art.h"

#include "game/table/table_looks.h"
#include "game/profile/player_profile_manager.h"

namespace app {

std::vector<std::string> OpeningArt(std::string_view screen, const game::GameContext& context) {
  const game::PlayerPrefs& prefs = context.prefs;
  if (screen == "Splash") return {"UI/SplashBg", "UI/LogoBurst", "UI/Logo"};
  if (screen == "Lobby") {
    // The first launch opens with the tutorial's offer over the lobby.
    return {"UI/FeltBg",     "UI/Logo",        "UI/TopBar",      "UI/AvatarFrame", "UI/StatPlate", "UI/IconPisti",
            "UI/IconTrophy", "UI/LevelBarBg",  "UI/LevelStar",   "UI/ButtonPlay", "UI/ButtonRound",
            "UI/IconGear",   "UI/IconStats",   "UI/PanelSmall",  "UI/ButtonRed",  "UI/ButtonGreen",
            game::AvatarPath(prefs.GetPlayerAvatar())};
  }
  if (screen == "Game") {
    const std::string theme = prefs.GetBoardTheme();
    // The theme's text ends two of the paths, and the banner's ending follows the language:
    // UI/AdBannerTR for Turkish, UI/AdBannerENG otherwise.
    return {"UI/FeltBg",       "UI/DeckStack",         "UI/AvatarFrame",    "UI/ButtonRound",
            "Images/GameThemes/CardContainer" + theme, "Images/GameThemes/PlayerBar" + theme,
            game::CardBackPath(prefs.GetCardColor()),  "UI/CardSlot",
            "UI/IndicatorOut", "UI/IndicatorIn",       "UI/PistiIcon",
            "UI/ScorePlate",   "UI/TakenPlate",        "UI/MiddlePlate",
            "UI/ThreeCardIconBlue", "UI/PistiBadge",   "UI/IconMenu",
            "UI/GreenPoint",   std::string("UI/AdBanner") + (prefs.Turkish() ? "TR" : "ENG"),
            game::AvatarPath(prefs.GetPlayerAvatar())};
  }
  return {};
}

std::vector<std::string> ArtAfter(std::string_view shown, const game::GameContext& context) {
  // A screen seen before keeps its pictures through the next one, so only first visits need this.
  if (shown.empty()) return OpeningArt("Splash", context);
  // The chain ends at "Game": that name, like one not listed here, gives an empty list.
  if (shown == "Splash") return OpeningArt("Lobby", context);
  if (shown == "Lobby") return OpeningArt("Game", context);
  return {};
}

}  // namespace app
