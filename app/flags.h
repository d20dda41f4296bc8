#pragma once
// Command-line flags of `pisti` and `pisti-sim`. Both take `--flag value` and `--flag=value`, list
// every flag under --help (-h) and tell their version under --version. A bad flag or value is
// reported by name and the program exits with status 2.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/chance.h"

namespace app {

struct GameOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> deviceLanguage;
  std::optional<std::uint64_t> seed;
  std::optional<game::MatchNumber> deal;  // the first match's number
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::filesystem::path> trace;
  int width = 540, height = 960;
  bool sizeAsked = false;  // --size was given
  std::optional<std::string> autoplay;  // "random" or "greedy"
  std::optional<std::filesystem::path> exportArt;
  bool version = false;
  bool help = false;
};

struct SimOptions {
  long long matches = 0;
  std::optional<std::uint64_t> seed;
  std::optional<game::MatchNumber> deal;  // every match plays this number's deals
  int difficulty = 0;
  std::string length = "51";
  std::string player = "greedy";
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> dataDir;
  bool rulesOnly = false;  // the same matches on the match model alone, without the screens
  std::optional<int> worlds;  // the expert's worlds a choice; unset, the game's own
  bool version = false;
  bool help = false;
};

// The most worlds `--worlds` takes: far past what a choice can afford in a person's time.
inline constexpr int kMostWorlds = 100000;

// Both return nullopt with `error` set for a bad command line. `args` leaves out the program name.
std::optional<GameOptions> ParseGameFlags(const std::vector<std::string>& args, std::string& error);
std::optional<SimOptions> ParseSimFlags(const std::vector<std::string>& args, std::string& error);

// The full help, one entry for every flag the parser knows.
std::string GameUsage();
std::string SimUsage();

}  // namespace app
