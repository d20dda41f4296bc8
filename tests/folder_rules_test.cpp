// Which folder may include which. Each layer uses only what lies below it: the engine knows nothing of
// the art or the game, every game folder builds on game/core, and the screens and the app put it all
// together. Beside that, the game's controllers reach each other across subsystems where a match needs
// them to work together (a throw lays out the hands and starts the next countdown, the bot queues its
// throw with the deck, a capture shows the pişti, the match end opens its popup); those pairs are listed
// below with what they call. An include along any edge not in the table fails the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Edge {
  std::string_view from;
  std::string_view to;
  std::string_view why;
};

constexpr std::string_view kGameSubsystems[] = {"game/match",   "game/opponent", "game/table",   "game/profile",
                                                "game/lobby",   "game/tutorial", "game/services"};

constexpr Edge kAllowedEdges[] = {
    // The engine and its backends.
    {"engine/render", "engine", "draws the engine's scene with SDL"},
    {"engine/sdl", "engine", "the window backend of the engine"},
    {"engine/sdl", "engine/render", "the window draws through the shared scene drawing"},
    {"engine/headless", "engine", "the headless backend of the engine"},
    {"engine/headless", "engine/render", "screenshots draw through the shared scene drawing"},
    {"art", "engine", "paints the sprites the engine asks for"},
    {"game/core", "engine", "the controller base and the state over the engine"},
    // Controllers that work together across subsystems.
    {"game/match", "game/table", "throws lay out hands; captures show the three cards and the pişti; the end opens "
                                 "the result popup"},
    {"game/match", "game/opponent", "the match start starts the bot; a throw starts the next countdown"},
    {"game/match", "game/profile", "the match start counts a match; the deck-end popup shows the profiles"},
    {"game/match", "game/services", "ads load at the match start and show at a deck end"},
    {"game/opponent", "game/match", "the bot and the countdown read the table and queue throws with the deck"},
    {"game/table", "game/match", "the layout reads the deck and books the middle's points"},
    {"game/table", "game/opponent", "a finished layout starts the countdown"},
    {"game/table", "game/profile", "the result popups record the statistics and show the profiles"},
    {"game/table", "game/services", "the result popups show ads and ask for a review"},
    {"game/profile", "game/lobby", "a new level opens the lobby's level-up popup; a chosen avatar refreshes the "
                                   "settings"},
    {"game/lobby", "game/profile", "the lobby and the settings show the statistics, level, profiles and avatars"},
    {"game/lobby", "game/match", "the settings and the in-game menu show the deal's number"},
    {"game/lobby", "game/services", "the lobby hides the banner"},
    {"game/lobby", "game/opponent", "the settings and the statistics name the opponent's styles"},
    {"game/profile", "game/opponent", "the statistics count per opponent style"},
    {"game/tutorial", "game/match", "the tutorial's copies of the table controllers share the match's table code"},
    {"game/tutorial", "game/table", "the tutorial lays out its table and celebrates its win as the match does"},
    {"game/tutorial", "game/profile", "the tutorial shows the player's profile"},
};

// The folders that put everything together may include any folder below them.
bool AssemblesEverything(std::string_view from, std::string_view to) {
  if (from == "game/screens") return to.starts_with("game/") || to == "engine";
  if (from == "app") return to != "bench" && to != "app";
  if (from == "bench") return to != "bench";
  return false;
}

// The match model is the bottom of the game: every folder of the game, the app and the benchmarks
// build on it, and it builds on nothing of the game, the scene or SDL (see ModelIncludes below).
bool IsModel(std::string_view folder) { return folder == "game/model"; }

bool Allowed(std::string_view from, std::string_view to) {
  if (from == to) return true;
  if (IsModel(from)) return to == "engine";
  if (IsModel(to)) return from.starts_with("game/") || from == "app" || from == "bench";
  if (AssemblesEverything(from, to)) return true;
  for (std::string_view subsystem : kGameSubsystems) {
    if (from == subsystem && (to == "engine" || to == "game/core")) return true;
  }
  for (const Edge& edge : kAllowedEdges) {
    if (edge.from == from && edge.to == to) return true;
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

TEST(FolderRulesTest, WrongWayIncludesAreCaughtAndTheLayersBelowAreOpen) {
  struct Case {
    Include include;
    bool allowed;
  };
  const Case cases[] = {
      {{"engine/log.cpp", "game/core/app_state.h"}, false},               // the engine knows no game
      {{"engine/headless/headless_backend.cpp", "engine/sdl/window_backend.h"}, false},  // backends stay apart
      {{"engine/node.cpp", "art/paint.h"}, false},
      {{"game/core/context.h", "game/profile/player_prefs.h"}, false},    // the base uses no subsystem
      {{"game/services/house_ads.cpp", "game/screens/screens.h"}, false},  // nothing below includes a builder
      {{"game/opponent/bot_choice.cpp", "game/lobby/in_game_settings.h"}, false},
      {{"game/match/deal.cpp", "app/app.h"}, false},
      {{"game/match/capture_flow.cpp", "game/table/pisti_animation.h"}, true},  // a listed controller pair
      {{"game/lobby/in_game_settings.h", "game/core/game_controller.h"}, true},
      {{"game/screens/game_screen.cpp", "game/tutorial/card_tutorial.h"}, true},
      {{"engine/sdl/window_backend.h", "engine/render/scene_renderer.h"}, true},
      {{"app/main_pisti.cpp", "engine/sdl/window_backend.h"}, true},
      {{"game/match/table_deck.cpp", "game/model/rules.h"}, true},  // everything builds on the model
      {{"game/core/app_state.h", "game/model/card.h"}, true},
      {{"app/simulation.cpp", "game/model/match.h"}, true},
      {{"game/model/match.cpp", "game/core/app_state.h"}, false},  // the model builds on no other folder
      {{"game/model/deal.cpp", "game/match/turn_rules.h"}, false},
      {{"engine/random.cpp", "game/model/card.h"}, false},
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
