// Interim lobby: the play button only, until the full lobby is built.

#include "game/profile/game_stats_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/screens/build.h"
#include "game/screens/screens.h"

namespace game {

void BuildLobbyScreen(engine::Screen& screen, GameContext& context) {
  engine::Engine& engine = screen.GetEngine();
  engine::Node& root = screen.GetScene().Root();
  engine::Node& bg = build::Picture(engine, root, "landingBg", "UI/FeltBg", 0, 0);
  bg.layer = "Background";
  bg.image->color = engine::Color::Rgb255(24, 105, 18);
  screen.Add<GameStatsManager>(context);
  auto& profile = screen.Add<PlayerProfileManager>(context);
  engine::Node& play = build::Picture(engine, root, "PlayButton", "UI/ButtonPlay", 0, -1.5f);
  build::Label(play, "Txt", context.prefs.Turkish() ? "OYNA" : "PLAY", 80, engine::Color{1, 1, 1, 1}, 0, 0);
  build::MakeButton(play, [&profile, &engine] {
    profile.SetPlayerDetails();
    profile.PickBot();
    engine.LoadScreen("Game");
  });
}

}  // namespace game
