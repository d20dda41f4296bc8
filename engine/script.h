#pragma once
// The script language that drives the game from outside, the same in a window and headless:
//   wait SECONDS | waitfor NAME SECONDS | tap NAME | tap X Y | type TEXT | key NAME
//   screenshot FILE.png | dump FILE.json | quit
// Blank lines and lines starting with '#' are skipped; a bad line is reported and skipped, except a
// wait that cannot be kept (not a finite number, below 0, or over kMaxWaitSeconds), which stops
// the script.

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver.h"
#include "engine/keys.h"
#include "engine/math.h"

namespace engine {

struct ScriptCommand {
  enum class Kind { Wait, WaitFor, TapName, TapPoint, Type, Key, Screenshot, Dump, Quit };
  Kind kind = Kind::Quit;
  double seconds = 0;
  double x = 0, y = 0;
  std::string argument;  // node name, text or file
  Key key = Key::Escape;
  int line = 0;
};

// Every command a script line may start with.
inline constexpr std::string_view kScriptVerbs[] = {"wait", "waitfor", "tap", "type", "key", "screenshot", "dump", "quit"};

// The longest `wait` or `waitfor`: one day of game time.
inline constexpr double kMaxWaitSeconds = 86400;

// Parses one line; nullopt (with `error` set) for a line that is not a command. `stops` tells
// whether the error must end the script.
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, std::string& error, bool& stops);
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, std::string& error);

// Runs the script to its end, a `quit` or the window closing. Returns false when `quit` was never
// reached and the caller should keep the game running. A line that stops the script is named in
// `stopped` (the run should end with a failure); without `stopped` it is logged.
bool RunScript(std::istream& script, Driver& driver, std::string* stopped = nullptr);

// Reference-screen pixels (0,0 top left, 1080x1920) to world units.
Vec2 ReferenceToWorld(double x, double y);

}  // namespace engine
