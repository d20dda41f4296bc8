// Which folder may include which: the folders stand in layers, and a folder includes only its own
// files and the folders of lower layers, never one of its own layer or above. There is no list of
// exceptions: where a lower folder must let a higher one know something (the bot named a card, the
// match is decided, the player leaves the table), it says so through a signal that the screen
// builder connects.
//
// Where new work goes, read from the layers: a rule of the game (a 2-vs-2 table's seats, an undo of
// the last throw, a hint) in game/model; a new opponent style as a row of game/opponent's style table;
// how a table looks and moves in game/table; the order of a match's moments in game/match; a new
// screen in game/screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Layer {
  std::string_view folder;
  int level;  // a folder builds on folders of lower levels; folders of one level stay apart
  std::string_view holds;
};

// The platform, lowest first. The engine knows no art and no game; its two backends stay apart.
constexpr Layer kPlatform[] = {
    {"engine", 0, "the scene, routines, tweens, the store, the random source"},
    {"engine/render", 1, "drawing the engine's scene"},
    {"art", 1, "the sprites and sounds, painted and made by code"},
    {"engine/sdl", 2, "the window backend"},
    {"engine/headless", 2, "the headless backend and its screenshots"},
    {"engine/web", 3, "the web page's backend, which reads keys as the window does"},
};

// The game, lowest first. Every game folder builds on the engine's own folder, never on a backend
// or the art.
constexpr Layer kGame[] = {
    {"game/model", 0, "the rules of the match as plain values"},
    {"game/core", 1, "the controller base, the state that outlives screens, preferences, history, trace, signals"},
    {"game/services", 2, "ads, the review prompt and analytics over small service interfaces"},
    {"game/opponent", 3, "the opponent's styles and their choices, the turn countdown"},
    {"game/profile", 4, "statistics, levels, profiles and avatars, the recorder of a decided match"},
    {"game/table", 5, "how the table looks and moves: layout, three cards, pişti effect, result popups"},
    {"game/match", 6, "the match's moments: throws, captures, scoring, deals, its end"},
    {"game/lobby", 7, "the lobby, the settings, the in-game menu"},
    {"game/tutorial", 7, "the scripted tutorial and its copies of the table controllers"},
    {"game/screens", 8, "the builders of the screens, which connect the controllers' signals"},
};

std::optional<int> LevelIn(const auto& layers, std::string_view folder) {
  for (const Layer& layer : layers) {
    if (layer.folder == folder) return layer.level;
  }
  return std::nullopt;
}

bool Allowed(std::string_view from, std::string_view to) {
  if (from == to) return true;
  // The programs and the benchmarks put it all together.
  if (from == "app") return to != "bench";
  if (from == "bench") return true;
  if (const auto below = LevelIn(kPlatform, to), above = LevelIn(kPlatform, from); below && above) {
    return *below < *above;
  }
  if (const auto above = LevelIn(kGame, from)) {
    if (to == "engine") return true;
    const auto below = LevelIn(kGame, to);
    return below && *below < *above;
  }
  return false;
}

// "engine/sdl" for engine/sdl/window_backend.cpp, "engine" for engine/node.h, "art" for art/paint.h.
std::string FolderOf(std::string_view path) {
  const std::size_t first = path.find('/');
  if (first == std::string_view::npos) return std::string(path);
  const std::string_view top = path.substr(0, first);
  const std::size_t second = path.find('/', first + 1);
  if ((top == "engine" || top == "game") && second != std::string_view::npos) return std::string(path.substr(0, second));
  return std::string(top);
}

struct Include {
  std::string file;     // the including file, from the top of the tree
  std::string include;  // what it includes, as written
};

std::vector<std::string> WrongWayIncludes(const std::vector<Include>& includes) {
  std::vector<std::string> wrong;
  for (const Include& i : includes) {
    const std::string from = FolderOf(i.file), to = FolderOf(i.include);
    if (!Allowed(from, to)) wrong.push_back(i.file + " includes " + i.include + " (" + from + " -> " + to + ")");
  }
  return wrong;
}

std::vector<Include> IncludesUnder(const std::filesystem::path& root) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const char* folder : {"app", "art", "bench", "engine", "game"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      const std::string file = entry.path().lexically_relative(root).generic_string();
      std::ifstream in(entry.path());
      std::string line;
      std::smatch match;
      while (std::getline(in, line)) {
        if (std::regex_search(line, match, kInclude)) found.push_back({file, match[1]});
      }
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(FolderRulesTest, EveryIncludeInTheTreeFollowsAnAllowedEdge) {
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
  const std::vector<Include> includes = IncludesUnder(root);
  ASSERT_GT(includes.size(), 100u) << "no sources found under " << root;
  const std::vector<std::string> wrong = WrongWayIncludes(includes);
  EXPECT_TRUE(wrong.empty()) << "includes along edges the folder table does not allow:\n" << Joined(wrong);
}

// A folder of the game that has no layer would be left out of the rules.
TEST(FolderRulesTest, EveryFolderOfTheGameHasItsLayer) {
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
  std::vector<std::string> missing;
  for (const auto& entry : std::filesystem::directory_iterator(root / "game")) {
    const std::string folder = "game/" + entry.path().filename().string();
    if (entry.is_directory() && !LevelIn(kGame, folder)) missing.push_back(folder);
  }
  EXPECT_TRUE(missing.empty()) << "folders without a layer:\n" << Joined(missing);
}

TEST(FolderRulesTest, WrongWayIncludesAreCaughtAndTheLayersBelowAreOpen) {
  struct Case {
    Include include;
    bool allowed;
  };
  const Case cases[] = {
      {{"engine/log.cpp", "game/core/app_state.h"}, false},               // the engine knows no game
      {{"engine/headless/headless_backend.cpp", "engine/sdl/window_backend.h"}, false},  // backends stay apart
      {{"engine/node.cpp", "art/paint.h"}, false},
      {{"engine/sdl/window_backend.h", "engine/render/scene_renderer.h"}, true},
      {{"game/core/context.h", "engine/sdl/window_backend.h"}, false},    // the game sees no backend
      {{"game/table/theme_manager.cpp", "art/paint.h"}, false},
      {{"game/core/context.h", "game/profile/player_prefs.h"}, false},    // the base uses no subsystem
      {{"game/services/house_ads.cpp", "game/screens/screens.h"}, false},  // nothing below includes a builder
      {{"game/match/capture_flow.cpp", "game/table/pisti_animation.h"}, true},  // the match directs the table
      {{"game/table/table_layout.cpp", "game/match/score_manager.h"}, false},  // and the table calls no match
      {{"game/match/throw_card_manager.cpp", "game/opponent/count_down_manager.h"}, true},
      {{"game/opponent/bot_manager.cpp", "game/match/deck_manager.h"}, false},
      {{"game/lobby/landing_page_manager.cpp", "game/profile/level_manager.h"}, true},
      {{"game/profile/level_manager.cpp", "game/lobby/landing_page_manager.h"}, false},
      {{"game/tutorial/card_tutorial.cpp", "game/lobby/in_game_settings.h"}, false},  // one level stays apart
      {{"game/lobby/in_game_settings.cpp", "game/tutorial/tutorial_manager.h"}, false},
      {{"game/screens/game_screen.cpp", "game/tutorial/card_tutorial.h"}, true},
      {{"game/lobby/in_game_settings.h", "game/core/game_controller.h"}, true},
      {{"game/match/deal_manager.cpp", "app/app.h"}, false},
      {{"app/main_pisti.cpp", "engine/sdl/window_backend.h"}, true},
      {{"game/match/table_deck.cpp", "game/model/rules.h"}, true},  // everything builds on the model
      {{"game/core/app_state.h", "game/model/card.h"}, true},
      {{"app/simulation.cpp", "game/model/match.h"}, true},
      {{"game/model/match.cpp", "game/core/app_state.h"}, false},  // the model builds on no other folder
      {{"game/model/deal.cpp", "game/match/turn_rules.h"}, false},
      {{"engine/random.cpp", "game/model/card.h"}, false},
      {{"game/newfolder/x.cpp", "game/core/app_state.h"}, false},  // a folder without a layer builds on nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrongWayIncludes({c.include}).empty(), c.allowed) << c.include.file << " -> " << c.include.include;
  }
}

// The model is pure: the standard library, the engine's random source and its own headers, nothing
// else, so it can be copied, searched and run without a scene, a screen or a window.
TEST(FolderRulesTest, ModelIncludesOnlyTheStandardLibraryAndTheRandomSource) {
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
  std::vector<std::string> wrong;
  std::size_t seen = 0;
  for (const Include& i : IncludesUnder(root)) {
    if (FolderOf(i.file) != "game/model") continue;
    ++seen;
    if (i.include != "engine/random.h" && !i.include.starts_with("game/model/")) {
      wrong.push_back(i.file + " includes " + i.include);
    }
  }
  EXPECT_GT(seen, 0u) << "no model sources found under " << root;
  EXPECT_TRUE(wrong.empty()) << Joined(wrong);
}

}  // namespace
