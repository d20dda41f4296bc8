/*
 * Turns the command lines of the two programs into option structs and holds their usage texts.
 * Each parser walks its arguments once through Args, checks a value as soon as it is read, and
 * stops at the first problem with a message in `error` and an empty result. Nothing here prints or
 * exits; the caller does that. A flag given twice keeps its last value, because each one simply
 * overwrites its field.
 */
#include "app/flags.h"

#include <charconv>

namespace app {

namespace {
// Accepts the text only if all of it is one decimal number in the range of T. from_chars skips no
// spaces and takes no plus sign, and it stops at the first character that doesn't fit, so "12a"
// parses as 12 but fails the end-pointer test. A number too large for T fails through ec. A minus
// sign is accepted only when T is signed, so "-1" is no seed.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Walks the arguments; `value` takes the next one for flags that need it.
class Args {
 public:
  // Keeps a reference, so the vector has to outlive this object.
  explicit Args(const std::vector<std::string>& args) : args_(args) {}
  bool Next(std::string& flag) {
    if (i_ >= args_.size()) return false;
    flag = args_[i_++];
    return true;
  }
  // Takes the next argument whatever it looks like: in "--seed --deal 5" the value of --seed is
  // "--deal", which then fails as a number. Only the end of the arguments counts as a missing
  // value.
  bool Value(const std::string& flag, std::string& out, std::string& error) {
    if (i_ >= args_.size()) {
      error = "flag " + flag + " needs a value";
      return false;
    }
    out = args_[i_++];
    return true;
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t i_ = 0;
};

// Splits at the first 'x', so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not a whole number. Both sides must lie within 64 to 8192. w and h may already be overwritten
// when this returns false, so they count only on success.
bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInteger(text.substr(0, x), w) && ParseInteger(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
         w <= 8192 && h <= 8192;
}

// Returns nullopt_t so that either parser can set the message and leave in one return statement,
// whatever its option type.
std::nullopt_t BadValue(std::string& error, const std::string& flag, const std::string& value,
                        const std::string& expected) {
  error = "bad value '" + value + "' for " + flag + " (expected " + expected + ")";
  return std::nullopt;
}

constexpr const char* kDealExpected = "a match number from 0 to 1073741823, or a deal code such as 7KQ-2MZ";
}  // namespace

std::optional<GameOptions> ParseGameFlags(const std::vector<std::string>& args, std::string& error) {
  GameOptions o;
  Args it(args);
  std::string flag, v;
  while (it.Next(flag)) {
    // These flags stand alone. --help and --version don't end the parsing, so a bad flag after
    // them is still an error.
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--version") {
      o.version = true;
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--data-dir" || flag == "--device-language" || flag == "--seed" || flag == "--deal" ||
               flag == "--script" ||
               flag == "--trace" || flag == "--size" || flag == "--autoplay" || flag == "--export-art") {
      // One place fetches the value for the whole group; a flag that needs a value must be listed
      // in the condition above and also get a branch below.
      if (!it.Value(flag, v, error)) return std::nullopt;
      if (flag == "--data-dir") {
        if (v.empty()) return BadValue(error, flag, v, "a folder");
        o.dataDir = v;
      } else if (flag == "--device-language") {
        o.deviceLanguage = v;
      } else if (flag == "--seed") {
        std::uint64_t seed = 0;
        if (!ParseInteger(v, seed)) return BadValue(error, flag, v, "a whole number");
        o.seed = seed;
      } else if (flag == "--deal") {
        // An unreadable number comes back empty, and that is what the next line tests.
        o.deal = game::ParseMatchNumber(v);
        if (!o.deal) return BadValue(error, flag, v, kDealExpected);
      } else if (flag == "--script") {
        if (v.empty()) return BadValue(error, flag, v, "a file or -");
        o.script = v;
      } else if (flag == "--trace") {
        if (v.empty()) return BadValue(error, flag, v, "a file");
        o.trace = v;
      } else if (flag == "--size") {
        if (!ParseSize(v, o.width, o.height)) return BadValue(error, flag, v, "WIDTHxHEIGHT, e.g. 540x960");
        // Lets the caller tell an explicit --size 540x960 from the default, which has the same
        // numbers.
        o.sizeAsked = true;
      } else if (flag == "--autoplay") {
        // "expert" is refused here; only the simulator's --player takes it.
        if (v != "random" && v != "greedy") return BadValue(error, flag, v, "random or greedy");
        o.autoplay = v;
      } else {
        // Only --export-art is left at this point. A flag added to the list without its own branch
        // would land here and be taken as the export folder.
        if (v.empty()) return BadValue(error, flag, v, "a folder");
        o.exportArt = v;
      }
    } else {
      // Stray words without dashes end up here too.
      error = "unknown flag '" + flag + "'";
      return std::nullopt;
    }
  }
  return o;
}

std::optional<SimOptions> ParseSimFlags(const std::vector<std::string>& args, std::string& error) {
  SimOptions o;
  Args it(args);
  std::string flag, v;
  // Records that --matches was seen, for the check after the loop.
  bool haveMatches = false;
  while (it.Next(flag)) {
    if (flag == "--help" || flag == "-h") {
      o.help = true;
      continue;
    }
    // Names are checked before a value is fetched, so an unknown last argument is reported as
    // unknown, not as lacking a value.
    if (flag != "--matches" && flag != "--seed" && flag != "--deal" && flag != "--difficulty" && flag != "--length" &&
        flag != "--player" && flag != "--trace" && flag != "--data-dir") {
      error = "unknown flag '" + flag + "'";
      return std::nullopt;
    }
    if (!it.Value(flag, v, error)) return std::nullopt;
    if (flag == "--matches") {
      // "0" and "-5" parse as numbers but fail the lower bound.
      if (!ParseInteger(v, o.matches) || o.matches < 1) return BadValue(error, flag, v, "a whole number from 1");
      haveMatches = true;
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      if (!ParseInteger(v, seed)) return BadValue(error, flag, v, "a whole number");
      o.seed = seed;
    } else if (flag == "--deal") {
      o.deal = game::ParseMatchNumber(v);
      if (!o.deal) return BadValue(error, flag, v, kDealExpected);
    } else if (flag == "--difficulty") {
      if (v != "0" && v != "1" && v != "2") return BadValue(error, flag, v, "0, 1 or 2");
      // The check above leaves a single digit, so '2' - '0' gives 2.
      o.difficulty = v[0] - '0';
    } else if (flag == "--length") {
      if (v != "51" && v != "101") return BadValue(error, flag, v, "51 or 101");
      o.length = v;
    } else if (flag == "--player") {
      if (v != "random" && v != "greedy" && v != "expert") return BadValue(error, flag, v, "random, greedy or expert");
      o.player = v;
    } else if (flag == "--trace") {
      if (v.empty()) return BadValue(error, flag, v, "a file");
      o.trace = v;
    } else {
      // The remaining flag is --data-dir; the list above must stay in step with these branches.
      if (v.empty()) return BadValue(error, flag, v, "a folder");
      o.dataDir = v;
    }
  }
  // --help alone is a valid command line, so it lifts the demand for --matches.
  if (!haveMatches && !o.help) {
    error = "--matches N is required";
    return std::nullopt;
  }
  return o;
}

// Written by hand: a changed flag or default, such as the 540x960 of GameOptions, has to be
// changed here as well.
std::string GameUsage() {
  return "usage: pisti [flags]\n"
         "  --data-dir DIR          persistent data folder (preferences, old score file)\n"
         "  --device-language LANG  the system language as the device reports it (tr, tr_TR.UTF-8, en_US, ...)\n"
         "  --seed N                seed of the random source\n"
         "  --deal N                the first match deals the deals of match number N (or deal code)\n"
         "  --headless              no window and no sound; fixed 1/60 s frames as fast as possible\n"
         "  --script FILE           drive the game from a script (- for standard input)\n"
         "  --trace FILE            write game events as JSON lines\n"
         "  --size WxH              window size (default 540x960)\n"
         "  --autoplay random|greedy  the automatic player throws the player's cards\n"
         "  --export-art DIR        paint every sprite into DIR as PNG, then exit\n"
         "  --version, --help\n";
}

std::string SimUsage() {
  return "usage: pisti-sim --matches N [--seed S] [--deal N] [--difficulty 0|1|2] [--length 51|101]\n"
         "                 [--player random|greedy|expert] [--trace FILE] [--data-dir DIR]\n"
         "  --deal N   every match deals the deals of match number N (or deal code)\n"
         "  --difficulty 0|1|2  the bot: 0 relaxed, 1 competitive, 2 expert (fair deals)\n"
         "  --player random|greedy|expert  the automatic player's policy (default greedy); expert is\n"
         "                      the expert's own play, knowing only what the player may know\n";
}

}  // namespace app
