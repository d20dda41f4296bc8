/*
 * Plays a text script against the running game, one command per line. RunScript reads a line, has
 * ParseScriptLine check it and turn it into a command, then carries that out through the Driver
 * and its Engine before reading the next. A mistake further down is therefore found only after the
 * commands above it have run. A bad line, a failed output file or a broken input stops the script
 * with a message naming the line, while a waitfor that runs out is just logged.
 */
#include "engine/script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/dump.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/utf8.h"

namespace engine {

namespace {
// The game time that a tap, key, drag or wheel command takes, and the step at which waitfor looks
// again.
constexpr double kFrame = 1.0 / 60.0;
// More turns of the wheel than anyone makes at once.
constexpr double kMostNotches = 1000;

// The whole text must be the number: "12px" fails because parsing stops before its end. "inf" and
// "nan" do parse, so the finite check is what refuses them. `out` may have been written even when
// the result is false.
bool ParseNumber(std::string_view text, double& out) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

// Why `text` is no number of seconds to wait; empty when it is one. A wait of a century would
// freeze the game's clock (its frame count no longer fits) or spin for ever.
std::string WaitProblem(std::string_view text, double& seconds) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), seconds);
  const std::string quoted = "'" + std::string(text) + "'";
  // Out of range is let through here because such text is still a number: "1e999" gets the message
  // about finite numbers below, while "abc" or "5s" gets this one.
  if (text.empty() || result.ptr != text.data() + text.size() ||
      (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
    return quoted + " is not a number of seconds";
  if (result.ec == std::errc::result_out_of_range || !std::isfinite(seconds))
    return quoted + " is not a finite number of seconds";
  if (seconds < 0) return "a wait cannot be negative (" + quoted + ")";
  if (seconds > kMaxWaitSeconds)
    return "a wait is at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " s (one day), not " + quoted;
  return {};
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line without its end; a line longer than kMaxScriptLineBytes is read to its end, but only its
// first bytes are kept and `tooLong` is set. False at the end of the input.
bool ReadScriptLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  // Reading the buffer directly leaves the stream's state untouched, so this function sets eofbit
  // and badbit itself. The next call sees them through good(), and RunScript tells a read error
  // from a plain end by badbit.
  std::streambuf* buffer = in.rdbuf();
  if (!buffer || !in.good()) return false;
  // Tells a last line without a newline from the real end: "quit" followed by the end is still
  // returned as a line, and the call after it gives false.
  bool any = false;
  for (;;) {
    int c = 0;
    try {
      c = buffer->sbumpc();
    } catch (...) {
      in.setstate(std::ios::badbit);
      return any;
    }
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line.size() < kMaxScriptLineBytes) line.push_back(static_cast<char>(c));
    else tooLong = true;
  }
}

// Writes `text` as the whole of `file`; the system's reason when that fails.
std::string WriteWholeFile(const std::filesystem::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return std::strerror(errno);
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
  // Saved at once, because fclose below may overwrite errno. The close runs even after a failed
  // write, so the file handle is released either way.
  const int writeError = errno;
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return {};
  const std::string why = std::strerror(written ? errno : writeError);
  std::remove(file.c_str());  // a cut file would read as a dump
  return why;
}

// The words are views into `text`, which must outlive them. Runs of blanks make no empty words.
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

// Reference pixels count from the top left with y down, world units from the centre with y up. So
// (540, 960) becomes (0, 0), and (0, 0) becomes (-2.8125, 5).
Vec2 ReferenceToWorld(double x, double y) {
  const double perUnit = kPixelsPerUnit;
  return {static_cast<float>((x - 540.0) / perUnit), static_cast<float>((960.0 - y) / perUnit)};
}

// An empty result means one of two things: a blank line when `error` is empty, a bad line when it
// is set. Comment lines are not known here; RunScript skips them first.
std::optional<ScriptCommand> ParseScriptLine(const std::string& raw, std::string& error) {
  const std::string_view line = Trim(raw);
  const auto words = Words(line);
  error.clear();
  if (words.empty()) return std::nullopt;
  const std::string_view verb = words[0];
  if (std::find(std::begin(kScriptVerbs), std::end(kScriptVerbs), verb) == std::end(kScriptVerbs)) {
    error = "unknown command '" + std::string(verb) + "'";
    return std::nullopt;
  }
  ScriptCommand cmd;
  // `n` counts the verb too: need(5) asks for four arguments.
  auto need = [&](std::size_t n) {
    if (words.size() != n) error = "expected " + std::to_string(n - 1) + " argument(s) after '" + std::string(verb) + "'";
    return words.size() == n;
  };
  if (verb == "wait") {
    if (!need(2)) return std::nullopt;
    cmd.kind = ScriptCommand::Kind::Wait;
    error = WaitProblem(words[1], cmd.seconds);
  } else if (verb == "waitfor") {
    if (!need(3)) return std::nullopt;
    cmd.kind = ScriptCommand::Kind::WaitFor;
    cmd.argument = std::string(words[1]);
    error = WaitProblem(words[2], cmd.seconds);
  } else if (verb == "tap") {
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
    // Blanks inside the text are kept, and unlike a file name the text may be empty.
    cmd.kind = ScriptCommand::Kind::Type;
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
      error = "unknown key '" + std::string(name) +
              "' (Escape, AC Back, Return, Space, Left, Right, Up, Down, PageUp, PageDown, Home, End, 1 to 4, F11)";
    }
  } else if (verb == "drag") {
    // A held pointer from one point to another (reference pixels), as a finger moves a list.
    if (!need(5)) return std::nullopt;
    cmd.kind = ScriptCommand::Kind::Drag;
    if (!ParseNumber(words[1], cmd.x) || !ParseNumber(words[2], cmd.y) || !ParseNumber(words[3], cmd.toX) ||
        !ParseNumber(words[4], cmd.toY))
      error = "bad coordinates";
  } else if (verb == "wheel") {
    if (!need(4)) return std::nullopt;
    cmd.kind = ScriptCommand::Kind::Wheel;
    // `toY` carries the notches. "3" and "-3" pass, "2.5" and "1001" do not, so the later cast to
    // int loses nothing.
    if (!ParseNumber(words[1], cmd.x) || !ParseNumber(words[2], cmd.y) || !ParseNumber(words[3], cmd.toY) ||
        cmd.toY != std::floor(cmd.toY) || std::abs(cmd.toY) > kMostNotches)
      error = "wheel takes a point and a whole number of notches";
  } else if (verb == "screenshot" || verb == "dump") {
    // The rest of the line, so that a file name may hold spaces.
    cmd.kind = verb == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Screenshot;
    const auto at = line.find_first_of(" \t");
    cmd.argument = at == std::string_view::npos ? "" : std::string(Trim(line.substr(at)));
    if (cmd.argument.empty()) error = "'" + std::string(verb) + "' needs a file";
  } else if (verb == "quit") {
    // The kind is left as a fresh ScriptCommand has it, and RunScript ends here only if that is
    // Quit.
    if (!need(1)) return std::nullopt;
  } else {
    error = "command '" + std::string(verb) + "' is listed but not understood";
  }
  if (!error.empty()) return std::nullopt;
  return cmd;
}

// True means the script ended the run, by quit or by an error; false means its lines ran out. An
// error goes either into `stopped` or, when that is null, into the log.
bool RunScript(std::istream& script, Driver& driver, ScriptStop* stopped) {
  Engine& engine = driver.GetEngine();
  Log& log = engine.GetLog();
  int number = 0;
  const auto stop = [&](ScriptStop::Cause cause, const std::string& what) {
    const std::string message = "script line " + std::to_string(number) + ": " + what;
    if (stopped) *stopped = ScriptStop{cause, message};
    else log.Error(message);
    return true;
  };
  std::string line;
  bool tooLong = false;
  while (ReadScriptLine(script, line, tooLong)) {
    ++number;
    if (driver.QuitRequested()) return true;
    // Left in place, the mark would become part of the first verb or hide a leading '#'.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    // Tested before comments are skipped, so an overlong comment stops the script too.
    if (tooLong)
      return stop(ScriptStop::Cause::kBadLine,
                  "longer than " + std::to_string(kMaxScriptLineBytes) + " bytes: " + ValidUtf8(line.substr(0, 40)) + "...");
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    std::string error;
    auto cmd = ParseScriptLine(line, error);
    if (!cmd) return stop(ScriptStop::Cause::kBadLine, error + ": " + ValidUtf8(trimmed));
    switch (cmd->kind) {
      case ScriptCommand::Kind::Wait:
        driver.Advance(cmd->seconds);
        break;
      case ScriptCommand::Kind::WaitFor: {
        double waited = 0;
        while (!engine.Current() || !engine.Current()->GetScene().Find(cmd->argument)) {
          // The slack absorbs rounding in the sum of frames, so half a second is 30 steps, not 31.
          // With 0 seconds the node is looked for once and no time passes.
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
      case ScriptCommand::Kind::Drag:
        engine.Drag(ReferenceToWorld(cmd->x, cmd->y), ReferenceToWorld(cmd->toX, cmd->toY));
        driver.Advance(kFrame);
        break;
      case ScriptCommand::Kind::Wheel:
        engine.Wheel(ReferenceToWorld(cmd->x, cmd->y), static_cast<int>(cmd->toY));
        driver.Advance(kFrame);
        break;
      case ScriptCommand::Kind::Type:
        // No frame follows, unlike the other inputs; game time moves with the next command that
        // advances it.
        engine.TypeText(cmd->argument);
        break;
      case ScriptCommand::Kind::Screenshot:
        if (!driver.Screenshot(cmd->argument))
          return stop(ScriptStop::Cause::kOutputNotWritten, "screenshot: could not write " + cmd->argument);
        break;
      case ScriptCommand::Kind::Dump: {
        // Without a current screen the file is still written, but empty.
        const std::string dump =
            engine.Current() ? DumpScene(engine.Current()->GetScene(), engine.CurrentName(), engine.Time()) : "";
        if (const std::string why = WriteWholeFile(cmd->argument, dump); !why.empty())
          return stop(ScriptStop::Cause::kOutputNotWritten, "dump: could not write " + cmd->argument + ": " + why);
        break;
      }
      case ScriptCommand::Kind::Quit:
        return true;
    }
  }
  if (script.bad()) {
    ++number;
    return stop(ScriptStop::Cause::kUnreadable, "the script cannot be read any further");
  }
  return false;
}

}  // namespace engine
