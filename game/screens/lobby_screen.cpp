// The lobby: the player's profile and progress, the play button, and the popups over it (settings,
// statistics, avatars, the tutorial offer and the level-up celebration).

#include "game/core/sound_manager.h"
#include "game/lobby/general_game_settings.h"
#include "game/lobby/landing_page_manager.h"
#include "game/lobby/stats_manager.h"
#include "game/profile/avatars.h"
#include "game/profile/game_stats_manager.h"
#include "game/profile/level_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/screens/lobby_screen_parts.h"
#include "game/screens/screen_keys.h"
#include "game/screens/screens.h"

namespace game {

void BuildLobbyScreen(engine::Screen& screen, GameContext& context) {
  engine::Engine& engine = screen.GetEngine();
  engine::Node& root = screen.GetScene().Root();

  // Started in this order: the statistics are loaded before the lobby's own start reads them.
  screen.Add<SoundManager>(context);
  screen.Add<GameStatsManager>(context);
  screen.Add<PlayerProfileManager>(context);
  auto& level = screen.Add<LevelManager>(context);
  auto& avatars = screen.Add<AvatarManager>(context);
  auto& settings = screen.Add<GeneralGameSettings>(context);
  screen.Add<LandingPopupManager>(context);
  auto& landing = screen.Add<LandingPageManager>(context);
  auto& stats = screen.Add<StatsManager>(context);

  // Popups later in the tree draw above earlier ones: the avatar popup opens over the settings.
  lobby_ui::BuildMainView(engine, root, landing, level, settings);
  lobby_ui::BuildSettingsPopup(engine, root, settings);
  lobby_ui::BuildStatsPopup(engine, root, stats);
  lobby_ui::BuildAvatarPopup(engine, root, avatars);
  lobby_ui::BuildTutorialOffer(engine, root, landing);
  lobby_ui::BuildLevelUpPopup(engine, root, landing);
  AddLobbyKeys(screen, context);

  avatars.closing.Listen([&settings] { settings.SettingsTranslations(); });
  level.levelReached.Listen([&screen, &landing](int reached) { screen.StartRoutine(landing.LevelUpToggle(reached)); });
}

}  // namespace game
