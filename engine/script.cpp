/*
 * Turns the lines of a script into commands and plays them on the running game. RunScript takes
 * one line at a time from the stream, ParseScriptLine splits it into words and fills a
 * ScriptCommand, and the switch in RunScript carries that out through the driver or its engine.
 * Waits, taps and keys advance the game's clock here; typing, screenshots and dumps do not. A
 * parse failure comes back as an error text plus a flag that says whether the rest of the script
 * may still run.
 */
#include "engine/script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/dump.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/utf8.h"

namespace engine {

namespace {
constexpr double kFrame = 1.0 / 60.0;

// The whole text must be the number: for "12px" the parse ends before the "p" and the result is
// false. from_chars also accepts "inf" and "nan", which the last test turns away.
bool ParseNumber(std::string_view text, double& out) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

// Why `text` is no number of seconds to wait; empty when it is one. A wait of a century would
// freeze the game's clock (its frame count no longer fits) or spin for ever.
std::string WaitProblem(std::string_view text, double& seconds) {
  // For a number too large for a double, such as "1e999", from_chars still moves its pointer past
  // the digits, so the text gets the "not finite" message below and not "not a number".
  const auto result = std::from_chars(text.data(), text.data() + text.size(), seconds);
  const std::string quoted = "'" + std::string(text) + "'";
  if (text.empty() || result.ptr != text.data() + text.size() ||
      (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
    return quoted + " is not a number of seconds";
  // NaN has to be caught here: it compares false with everything, so it would pass both range
  // checks below.
  if (result.ec == std::errc::result_out_of_range || !std::isfinite(seconds))
    return quoted + " is not a finite number of seconds";
  if (seconds < 0) return "a wait cannot be negative (" + quoted + ")";
  if (seconds > kMaxWaitSeconds)
    return "a wait is at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " s (one day), not " + quoted;
  return {};
}

// The words are views into `text`, which must outlive them. Runs of blanks count as one gap and
// trailing blanks add no empty word, so "tap  540 960 " gives three words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
    if (j > i) words.push_back(text.substr(i, j - i));
    i = j;
  }
  return words;
}
}  // namespace

// The middle of the reference screen, (540, 960), becomes the world's origin. Pixels count
// downwards and world units upwards, hence the swapped subtraction for y: pixel row 860 lies 100
// pixels above the middle and gives a positive y.
Vec2 ReferenceToWorld(double x, double y) {
  const double perUnit = kPixelsPerUnit;
  return {static_cast<float>((x - 540.0) / perUnit), static_cast<float>((960.0 - y) / perUnit)};
}

std::optional<ScriptCommand> ParseScriptLine(const std::string& raw, std::string& error) {
  bool stops = false;
  return ParseScriptLine(raw, error, stops);
}

// A blank line also gives nullopt, but with `error` left empty. Lines starting with '#' are not
// known here; RunScript drops them before it calls this.
std::optional<ScriptCommand> ParseScriptLine(const std::string& raw, std::string& error, bool& stops) {
  const std::string_view line = Trim(raw);
  const auto words = Words(line);
  error.clear();
  stops = false;
  if (words.empty()) return std::nullopt;
  const std::string_view verb = words[0];
  if (std::find(std::begin(kScriptVerbs), std::end(kScriptVerbs), verb) == std::end(kScriptVerbs)) {
    error = "unknown command '" + std::string(verb) + "'";
    return std::nullopt;
  }
  ScriptCommand cmd;
  // `n` counts the verb too, so need(2) asks for one argument. It fills in `error` itself and
  // leaves `stops` false: "wait" without a number is skipped, while "wait abc" ends the script.
  auto need = [&](std::size_t n) {
    if (words.size() != n) error = "expected " + std::to_string(n - 1) + " argument(s) after '" + std::string(verb) + "'";
    return words.size() == n;
  };
  if (verb == "wait") {
    if (!need(2)) return std::nullopt;
    cmd.kind = ScriptCommand::Kind::Wait;
    error = WaitProblem(words[1], cmd.seconds);
    stops = !error.empty();
  } else if (verb == "waitfor") {
    if (!need(3)) return std::nullopt;
    cmd.kind = ScriptCommand::Kind::WaitFor;
    cmd.argument = std::string(words[1]);
    error = WaitProblem(words[2], cmd.seconds);
    stops = !error.empty();
  } else if (verb == "tap") {
    // The number of words alone picks the form: "tap 5" looks for a node named "5", "tap 540 960"
    // is a point.
    if (words.size() == 2) {
      cmd.kind = ScriptCommand::Kind::TapName;
      cmd.argument = std::string(words[1]);
    } else if (words.size() == 3) {
      cmd.kind = ScriptCommand::Kind::TapPoint;
      if (!ParseNumber(words[1], cmd.x) || !ParseNumber(words[2], cmd.y)) error = "bad coordinates";
    } else {
      error = "tap takes a name or two coordinates";
    }
  } else if (verb == "type") {
    cmd.kind = ScriptCommand::Kind::Type;
    // Cut from the line and not from the words, so that blanks inside the text survive: "type a
    // b" keeps both spaces. A bare "type" is valid and gives an empty text.
    const auto at = line.find_first_of(" \t");
    cmd.argument = at == std::string_view::npos ? "" : std::string(Trim(line.substr(at)));
  } else if (verb == "key") {
    // The rest of the line, since some names have a space ("AC Back").
    cmd.kind = ScriptCommand::Kind::Key;
    const auto at = line.find_first_of(" \t");
    const std::string_view name = at == std::string_view::npos ? "" : Trim(line.substr(at));
    if (const auto key = KeyFromName(name)) {
      cmd.key = *key;
    } else {
      error = "unknown key '" + std::string(name) + "' (Escape, AC Back, Return, Space, Left, Right, 1 to 4, F11)";
    }
  } else if (verb == "screenshot" || verb == "dump") {
    if (!need(2)) return std::nullopt;
    cmd.kind = verb == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Screenshot;
    cmd.argument = std::string(words[1]);
  } else if (verb == "quit") {
    // No kind is set, because a new ScriptCommand already starts as Quit.
    if (!need(1)) return std::nullopt;
  } else {
    // Reached when a verb is added to kScriptVerbs without a branch of its own above.
    error = "command '" + std::string(verb) + "' is listed but not understood";
  }
  // Branches that set `error` without returning end up here, so a half-filled command is not
  // handed out.
  if (!error.empty()) return std::nullopt;
  return cmd;
}

bool RunScript(std::istream& script, Driver& driver, std::string* stopped) {
  Engine& engine = driver.GetEngine();
  Log& log = engine.GetLog();
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Counted before blank lines and comments are skipped, so the number in a message matches the
    // line in the file.
    ++number;
    if (driver.QuitRequested()) return true;
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    std::string error;
    bool stops = false;
    auto cmd = ParseScriptLine(line, error, stops);
    if (!cmd) {
      const std::string message = "script line " + std::to_string(number) + ": " + error + ": " + std::string(trimmed);
      // A stopping error is logged only when the caller passed no `stopped`; otherwise the message
      // goes there instead. `stopped` is not touched on any other path, so the caller can tell a
      // stop from a `quit`, which returns true as well.
      if (!stops || !stopped) log.Error(message);
      if (!stops) continue;
      if (stopped) *stopped = message;
      return true;
    }
    switch (cmd->kind) {
      case ScriptCommand::Kind::Wait:
        driver.Advance(cmd->seconds);
        break;
      case ScriptCommand::Kind::WaitFor: {
        double waited = 0;
        // The node is looked for before any time passes, so one that is already active costs no
        // frame. The current screen is fetched again on each pass because a frame may load another
        // one.
        while (!engine.Current() || !engine.Current()->GetScene().Find(cmd->argument)) {
          // The small allowance absorbs the rounding of many added sixtieths: a wait of 1 s must
          // end after 60 frames, not 61 because the sum fell just short of 1. Running out of time
          // is only logged, and the script goes on.
          if (waited >= cmd->seconds - 1e-9 || driver.QuitRequested()) {
            log.Info("waitfor: " + cmd->argument + " not active after " + std::to_string(cmd->seconds) + " s");
            break;
          }
          driver.Advance(kFrame);
          waited += kFrame;
        }
        break;
      }
      case ScriptCommand::Kind::TapName:
        engine.TapNode(cmd->argument);
        driver.Advance(kFrame);  // the touch lands in the next frame
        break;
      case ScriptCommand::Kind::TapPoint:
        engine.Tap(ReferenceToWorld(cmd->x, cmd->y));
        driver.Advance(kFrame);
        break;
      case ScriptCommand::Kind::Key:
        driver.PressKey(cmd->key);
        driver.Advance(kFrame);  // the press lands in the next frame, as a touch does
        break;
      case ScriptCommand::Kind::Type:
        engine.TypeText(cmd->argument);
        break;
      case ScriptCommand::Kind::Screenshot:
        if (!driver.Screenshot(cmd->argument)) log.Error("screenshot: could not write " + cmd->argument);
        break;
      case ScriptCommand::Kind::Dump: {
        // The file is emptied before the screen is checked, so with no screen loaded an empty file
        // remains.
        std::ofstream out(cmd->argument, std::ios::binary | std::ios::trunc);
        if (engine.Current()) {
          out << DumpScene(engine.Current()->GetScene(), engine.CurrentName(), engine.Time());
        }
        // A stream that failed to open ignores the write and stays failed, so checking it once
        // here is enough.
        if (!out) log.Error("dump: could not write " + cmd->argument);
        break;
      }
      case ScriptCommand::Kind::Quit:
        return true;
    }
  }
  return false;
}

}  // namespace engine
