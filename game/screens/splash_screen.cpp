// The splash screen: the logo over its spinning burst, the version and a copyright line. It also
// holds the preference gateway, the statistics and profile holders and the analytics start.

#include "engine/build.h"
#include "game/core/sound_manager.h"
#include "game/profile/game_stats_manager.h"
#include "game/profile/player_prefs_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/profile/splash_manager.h"
#include "game/screens/screens.h"
#include "game/services/review_controller.h"

namespace game {

namespace build = engine::build;

void BuildSplashScreen(engine::Screen& screen, GameContext& context) {
  engine::Engine& engine = screen.GetEngine();
  engine::Node& root = screen.GetScene().Root();
  const engine::Color cream{1.f, 0.96f, 0.86f, 1};

  engine::Node& bg = build::Picture(engine, root, "SplashBg", "UI/SplashBg", 0, 0);
  bg.layer = "Background";
  engine::Node& burst = build::Picture(engine, root, "logoBurst", "UI/LogoBurst", 0, 1.1f);
  engine::Node& logo = build::Picture(engine, root, "Logo", "UI/Logo", 0, 1.1f);
  logo.layer = "UI";
  engine::Node& version = build::Label(root, "versionTxt", "", 40, cream, 0, -3.9f);
  engine::Node& copyright = build::Label(root, "copyright", "", 30, cream.WithAlpha(0.75f), 0, -4.4f, 5.4f, false);
  version.layer = copyright.layer = "UI";

  // The gateway starts first so the first-launch defaults exist before anything reads them.
  screen.Add<PlayerProfileManager>(context);
  screen.Add<PlayerPrefsManager>(context);
  screen.Add<GameStatsManager>(context);
  auto& splash = screen.Add<SplashManager>(context);
  splash.versionTxt = &version;
  splash.copyright = &copyright;
  splash.logoBurst = &burst;
  screen.Add<AnalyticManager>(context);
}

}  // namespace game
