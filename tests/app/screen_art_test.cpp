// The pictures the window paints ahead for each screen are the ones the screen shows as it opens:
// a whole run in memory, from the splash through the lobby to a table, compared frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "app/app.h"
#include "app/screen_art.h"

namespace {

std::set<std::string> ShownPictures(engine::Engine& engine) {
  std::set<std::string> shown;
  for (const engine::Node* node : engine.Current()->GetScene().DrawOrder()) {
    if (node->image && node->image->fill > 0 && node->image->sprite.valid && !node->image->sprite.path.empty()) {
      shown.insert(node->image->sprite.path);
    }
  }
  return shown;
}

TEST(ScreenArt, EachScreenOpensWithThePicturesPaintedAheadForIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("screen_art_test_" + std::to_string(::getpid()));
  app::AppConfig config;
  config.dataDir = folder;
  config.deviceLanguage = "en_US";
  config.prefsInMemory = true;
  config.echoLog = false;
  app::App game(config);
  engine::Engine& engine = game.GetEngine();
  std::map<std::string, std::set<std::string>> firstFrames;
  std::map<std::string, std::vector<std::string>> ahead;
  // As the window does: the splash's before it loads, then the next screen's as each one loads.
  ahead["Splash"] = app::ArtAfter("", game.Context());
  engine.OnScreenLoaded([&](engine::Screen& screen) {
    for (const std::string& path : app::ArtAfter(screen.Name(), game.Context())) ahead["after " + screen.Name()].push_back(path);
  });
  game.Begin();
  firstFrames["Splash"] = ShownPictures(engine);
  // The splash gives way to the lobby, whose tutorial offer is declined; then "Play".
  const auto runTo = [&](const std::string& screen) {
    for (int frame = 0; frame < 2000 && engine.CurrentName() != screen; ++frame) engine.Step(1.f / 60);
    ASSERT_EQ(engine.CurrentName(), screen);
    firstFrames[screen] = ShownPictures(engine);
  };
  runTo("Lobby");
  for (int frame = 0; frame < 60; ++frame) engine.Step(1.f / 60);
  engine.TapNode("LogoutNo");
  for (int frame = 0; frame < 60; ++frame) engine.Step(1.f / 60);
  engine.TapNode("PlayButton");
  runTo("Game");

  const std::map<std::string, std::vector<std::string>> expected{
      {"Splash", ahead["Splash"]}, {"Lobby", ahead["after Splash"]}, {"Game", ahead["after Lobby"]}};
  for (const auto& [screen, painted] : expected) {
    ASSERT_EQ(painted, app::OpeningArt(screen, game.Context())) << screen;
    const std::set<std::string>& shown = firstFrames[screen];
    for (const std::string& path : painted) EXPECT_TRUE(shown.count(path)) << screen << " does not open with " << path;
    for (const std::string& path : shown) {
      // The opponent's face is drawn by lot as the table opens.
      const bool byLot = screen == "Game" && path.rfind("Images/Avatars/", 0) == 0;
      const bool listed = std::find(painted.begin(), painted.end(), path) != painted.end();
      EXPECT_TRUE(listed || byLot) << screen << " opens with " << path << ", which is not painted ahead";
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
