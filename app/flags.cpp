/*
 * Turns a program's arguments into GameOptions or SimOptions, or into an error text. For each call
 * a new CLI::App is made, a Declare function ties every flag to a field of the options through a
 * small function that checks and stores the value, and Parse runs the library and turns its
 * exceptions into results. The usage functions declare the same flags and print the library's help
 * without parsing, so help and parser stay in step. The flag functions hold references to the
 * options, which must therefore live as long as the parser is used.
 */
#include "app/flags.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

#include "engine/script.h"
#include <iterator>

#include "game/opponent/expert.h"
#include "game/opponent/opponent_styles.h"

namespace app {

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are a leading space
// or plus sign, a value too big for T, and a minus sign when T is unsigned. After a refusal `out`
// may still have changed: "12x" leaves 12 in it.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The automatic player's own policies; the opponent styles that can take the player's seat join them.
constexpr std::string_view kOwnPolicies[] = {"random", "greedy"};

// Both the check of --player and its help text are made from this list, so a style that gains
// seatsThePlayer turns up in both.
std::vector<std::string> PlayerPolicies() {
  std::vector<std::string> policies(std::begin(kOwnPolicies), std::end(kOwnPolicies));
  for (const game::OpponentStyle& style : game::OpponentStyles()) {
    if (style.seatsThePlayer) policies.emplace_back(style.key);
  }
  return policies;
}

std::vector<std::string> StyleIds() {
  std::vector<std::string> ids;
  for (const game::OpponentStyle& style : game::OpponentStyles()) ids.push_back(std::to_string(style.storedId));
  return ids;
}

// "a|b|c" with `between` = `last` = "|", or "a, b or c".
std::string Listed(const std::vector<std::string>& words, std::string_view between, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // `last` goes before the final word only, so two words are joined by it alone and a single
    // word gets no separator.
    if (i > 0) text += i + 1 == words.size() ? last : between;
    text += words[i];
  }
  return text;
}

bool OneOf(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// "0 relaxed (default), 1 competitive, 2 expert (fair deals)".
std::string StylesExplained(int byDefault) {
  std::vector<std::string> parts;
  for (const game::OpponentStyle& style : game::OpponentStyles()) {
    parts.push_back(std::to_string(style.storedId) + " " + std::string(style.key) +
                    (style.storedId == byDefault ? " (default)" : "") + (style.fairDeals ? " (fair deals)" : ""));
  }
  return Listed(parts, ", ", ", ");
}

// Splits at the first small x. "540x960" gives 540 and 960; "540x960x2" leaves "960x2" for the
// height, which ParseInteger refuses, and "x960" fails on its empty width. Both limits are
// themselves allowed. Since w and h may be written before a refusal, the caller passes locals.
bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInteger(text.substr(0, x), w) && ParseInteger(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
         w <= 8192 && h <= 8192;
}

constexpr const char* kDealExpected = "a match number from 0 to 1073741823, or a deal code such as 7KQ-2MZ";

// A flag that takes one value. `take` returns false when the value is no good; the message then
// names the flag, the value and what it expects.
void ValueFlag(CLI::App& cli, const std::string& flag, const std::string& valueName, const std::string& help,
               const std::string& expected, std::function<bool(const std::string&)> take) {
  // The inner function outlives this call inside the parser, so it keeps its own copies of the
  // flag and the expected text. The ValidationError it throws is a ParseError, which Parse catches
  // and turns into the error text.
  cli.add_option_function<std::string>(
         flag,
         [flag, expected, take = std::move(take)](const std::string& value) {
           if (!take(value)) throw CLI::ValidationError(flag, "bad value '" + value + "' (expected " + expected + ")");
         },
         help)
      ->type_name(valueName);
}

// Reads into a local first, so a bad value leaves `out` as it was.
template <class T>
bool TakeInteger(const std::string& v, std::optional<T>& out) {
  T n{};
  if (!ParseInteger(v, n)) return false;
  out = n;
  return true;
}

bool TakeNonEmpty(const std::string& v, std::optional<std::filesystem::path>& out) {
  if (v.empty()) return false;
  out = v;
  return true;
}

bool TakeDeal(const std::string& v, std::optional<game::MatchNumber>& out) {
  // A bad value empties `out`, but the refusal also ends the parse, so no caller receives those
  // options.
  out = game::ParseMatchNumber(v);
  return out.has_value();
}

void Describe(CLI::App& cli, const std::string& version) {
  // Options take over these defaults when they are added, so Describe has to run before the first
  // flag is declared. TakeLast lets a flag be repeated: `--seed 1 --seed 2` runs with 2 instead of
  // failing.
  cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  cli.get_formatter()->column_width(30);
  cli.set_help_flag("-h,--help", "print this help and exit");
  // Answered before anything is required, so `pisti-sim --version` needs no --matches.
  cli.set_version_flag("--version", version, "print the version (" + version + ") and exit");
}

// The script's commands, as the interpreter knows them.
std::string ScriptCommands() {
  std::string text = "A script (--script) has one command a line:";
  for (const std::string_view verb : engine::kScriptVerbs) text += " " + std::string(verb) + ",";
  // Every verb was added with a comma behind it; the last comma becomes the full stop.
  text.back() = '.';
  return text;
}

void DeclareGameFlags(CLI::App& cli, GameOptions& o) {
  Describe(cli, PISTI_VERSION);
  ValueFlag(cli, "--data-dir", "DIR", "persistent data folder (preferences, old score file)", "a folder",
            [&o](const std::string& v) { return TakeNonEmpty(v, o.dataDir); });
  // Any text is accepted, even an empty one, which still counts as given and so takes the place of
  // the language from the environment in GameMain.
  ValueFlag(cli, "--device-language", "LANG",
            "the system language as the device reports it (tr, tr_TR.UTF-8, en_US, ...)", "a language",
            [&o](const std::string& v) {
              o.deviceLanguage = v;
              return true;
            });
  ValueFlag(cli, "--seed", "N", "seed of the random source: the same seed and inputs give the same game",
            "a whole number", [&o](const std::string& v) { return TakeInteger(v, o.seed); });
  ValueFlag(cli, "--deal", "N", "the first match deals the deals of match number N (or its deal code)",
            kDealExpected, [&o](const std::string& v) { return TakeDeal(v, o.deal); });
  // That a headless run also needs a script is checked by GameMain, not by the parser.
  cli.add_flag("--headless", o.headless, "no window and no sound; fixed 1/60 s frames as fast as possible");
  ValueFlag(cli, "--script", "FILE", "drive the game from a script (- for standard input)", "a file or -",
            [&o](const std::string& v) {
              if (v.empty()) return false;
              o.script = v;
              return true;
            });
  ValueFlag(cli, "--trace", "FILE", "write game events as JSON lines", "a file",
            [&o](const std::string& v) { return TakeNonEmpty(v, o.trace); });
  ValueFlag(cli, "--size", "WxH", "window size (default 540x960, from 64x64 to 8192x8192)",
            "WIDTHxHEIGHT, e.g. 540x960", [&o](const std::string& v) {
              int w = 0, h = 0;
              if (!ParseSize(v, w, h)) return false;
              o.width = w;
              o.height = h;
              // Tells a size the person asked for from the same 540x960 left at its default.
              o.sizeAsked = true;
              return true;
            });
  // Narrower than the simulator's --player: "expert" is refused here, although AutoplayChoice
  // would know it.
  ValueFlag(cli, "--autoplay", "random|greedy", "the automatic player throws the player's cards", "random or greedy",
            [&o](const std::string& v) {
              if (v != "random" && v != "greedy") return false;
              o.autoplay = v;
              return true;
            });
  ValueFlag(cli, "--export-art", "DIR", "paint every sprite into DIR as PNG, then exit", "a folder",
            [&o](const std::string& v) { return TakeNonEmpty(v, o.exportArt); });
  cli.footer(
      ScriptCommands() +
      "\nExit status: 0 done, 1 the game could not run (already open, no window, an output not\n"
      "written), 2 a bad flag or script line. The manual page pisti(6) tells more.");
}

void DeclareSimFlags(CLI::App& cli, SimOptions& o) {
  Describe(cli, PISTI_VERSION);
  // Declared without ValueFlag, which returns nothing, because required() has to be called on the
  // option itself. Zero and negative counts parse as numbers and are then refused by the test for
  // less than 1.
  cli.add_option_function<std::string>(
         "--matches",
         [&o](const std::string& v) {
           if (!ParseInteger(v, o.matches) || o.matches < 1)
             throw CLI::ValidationError("--matches", "bad value '" + v + "' (expected a whole number from 1)");
         },
         "how many matches to play, back to back")
      ->type_name("N")
      ->required();
  ValueFlag(cli, "--seed", "S", "seed of the random source: the same seed gives the same run", "a whole number",
            [&o](const std::string& v) { return TakeInteger(v, o.seed); });
  ValueFlag(cli, "--deal", "N", "every match deals the deals of match number N (or its deal code)", kDealExpected,
            [&o](const std::string& v) { return TakeDeal(v, o.deal); });
  // The help text is put together now, before any argument is read, so o.difficulty still holds
  // the default that StylesExplained marks.
  ValueFlag(cli, "--difficulty", Listed(StyleIds(), "|", "|"), "the opponent: " + StylesExplained(o.difficulty),
            Listed(StyleIds(), ", ", " or "), [&o](const std::string& v) {
              // The typed text is compared with the ids as text, so "01" is refused even though
              // ParseInteger would read it as 1.
              return OneOf(StyleIds(), v) && ParseInteger(v, o.difficulty);
            });
  ValueFlag(cli, "--length", "51|101", "the points a match is played to (default 51)", "51 or 101",
            [&o](const std::string& v) {
              if (v != "51" && v != "101") return false;
              o.length = v;
              return true;
            });
  ValueFlag(cli, "--player", Listed(PlayerPolicies(), "|", "|"),
            "the automatic player (default greedy); expert: the expert's play on what the player may know",
            Listed(PlayerPolicies(), ", ", " or "), [&o](const std::string& v) {
              if (!OneOf(PlayerPolicies(), v)) return false;
              o.player = v;
              return true;
            });
  ValueFlag(cli, "--trace", "FILE", "write every match's events as JSON lines", "a file",
            [&o](const std::string& v) { return TakeNonEmpty(v, o.trace); });
  ValueFlag(cli, "--data-dir", "DIR", "keep the store in DIR (default: in memory, nothing kept)", "a folder",
            [&o](const std::string& v) { return TakeNonEmpty(v, o.dataDir); });
  cli.add_flag("--rules-only", o.rulesOnly,
               "play the same matches on the rules alone, without the screens: the same counts, far faster "
               "(no --trace, no --data-dir)");
  ValueFlag(cli, "--worlds", "N",
            "the worlds the expert plays out for each choice, on either side (default the game's, " +
                std::to_string(game::kExpertWorlds) + ")",
            "a whole number from 1 to " + std::to_string(kMostWorlds), [&o](const std::string& v) {
              int worlds = 0;
              // Checked in a local, so o.worlds is either unset or within 1 to kMostWorlds.
              if (!ParseInteger(v, worlds) || worlds < 1 || worlds > kMostWorlds) return false;
              o.worlds = worlds;
              return true;
            });
  cli.footer("Prints one JSON object with the counts. Exit status: 0 done, 1 the run failed, 2 a bad flag.");
}

// Runs the parser; help and version are answers, not errors.
template <class Options>
std::optional<Options> Parse(CLI::App& cli, Options& o, const std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // the parser takes them last first
  cli.allow_extras();  // so that the first one left over is named, as the person wrote it
  try {
    // The help and version requests are themselves kinds of ParseError, so their handlers must
    // stand before the general one; behind it, --help would come back as an error. The options
    // returned for them may be incomplete, and callers look at `help` and `version` before
    // anything else.
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    o.help = true;
    return o;
  } catch (const CLI::CallForVersion&) {
    o.version = true;
    return o;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }
  if (const auto left = cli.remaining(); !left.empty()) {
    // A leftover that starts with a dash is called a flag, anything else an argument: "--sed"
    // gives "unknown flag '--sed'" and "fast" gives "unexpected argument 'fast'". Only the first
    // one is named.
    error = (left.front().starts_with("-") ? "unknown flag '" : "unexpected argument '") + left.front() + "'";
    return std::nullopt;
  }
  return o;
}

constexpr const char* kGameAbout = "Pişti, the Turkish fishing card game, against a computer opponent.";
constexpr const char* kSimAbout =
    "Plays many Pişti matches with no window through the game's own table and prints the counts.";

}  // namespace

std::optional<GameOptions> ParseGameFlags(const std::vector<std::string>& args, std::string& error) {
  // Declared before the parser, so that it is destroyed after the parser whose functions refer to
  // it.
  GameOptions o;
  CLI::App cli(kGameAbout, "pisti");
  DeclareGameFlags(cli, o);
  return Parse(cli, o, args, error);
}

std::optional<SimOptions> ParseSimFlags(const std::vector<std::string>& args, std::string& error) {
  SimOptions o;
  CLI::App cli(kSimAbout, "pisti-sim");
  DeclareSimFlags(cli, o);
  auto parsed = Parse(cli, o, args, error);
  // The rules alone keep no time and no store: a trace would have no times, and a store's counters
  // (the win streak) would not be read.
  if (parsed && parsed->rulesOnly && (parsed->trace || parsed->dataDir)) {
    // Flags may come in any order, so this clash can be judged only once the whole line has been
    // read. When both are given, --trace is the one named.
    error = std::string("--rules-only plays without the screens and without a store: it takes no ") +
            (parsed->trace ? "--trace" : "--data-dir");
    return std::nullopt;
  }
  return parsed;
}

std::string GameUsage() {
  GameOptions o;
  CLI::App cli(kGameAbout, "pisti");
  DeclareGameFlags(cli, o);
  return cli.help();
}

std::string SimUsage() {
  // Fresh options, so the default marked in the help comes from the initial values in SimOptions.
  // The required --matches is no obstacle, as nothing is parsed.
  SimOptions o;
  CLI::App cli(kSimAbout, "pisti-sim");
  DeclareSimFlags(cli, o);
  return cli.help();
}

}  // namespace app
