#pragma once
// The script language that drives the game from outside, the same in a window and headless:
//   wait SECONDS | waitfor NAME SECONDS | tap NAME | tap X Y | type TEXT | key NAME
//   drag X1 Y1 X2 Y2 | wheel X Y NOTCHES | screenshot FILE.png | dump FILE.json | quit
// Blank lines and lines starting with '#' are skipped; a UTF-8 byte-order mark before the first line
// is allowed. Any other line that is not a command (an unknown command or key, a missing or extra
// argument, a wait that cannot be kept) stops the script, and so does an output that cannot be
// written: whoever runs the script learns of it from the status.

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
  enum class Kind { Wait, WaitFor, TapName, TapPoint, Type, Key, Drag, Wheel, Screenshot, Dump, Quit };
  Kind kind = Kind::Quit;
  double seconds = 0;
  double x = 0, y = 0;
  double toX = 0, toY = 0;  // where a drag ends; for the wheel, toY is the notches
  std::string argument;  // node name, text or file
  Key key = Key::Escape;
  int line = 0;
};

// Every command a script line may start with.
inline constexpr std::string_view kScriptVerbs[] = {"wait",  "waitfor",    "tap",  "type", "key",
                                                "drag",  "wheel", "screenshot", "dump", "quit"};

// The longest `wait` or `waitfor`: one day of game time.
inline constexpr double kMaxWaitSeconds = 86400;

// The longest script line, in bytes; a longer one is a bad line, and no more of it is kept.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

// Parses one line; nullopt (with `error` set) for a line that is not a command.
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, std::string& error);

// Why a script stopped before its end or its `quit`.
struct ScriptStop {
  enum class Cause { kNone, kBadLine, kOutputNotWritten, kUnreadable };
  Cause cause = Cause::kNone;
  std::string message;  // names the line
  // The exit status a program run by this script should end with: 2 for a script that is wrong,
  // 1 for an output it asked for that could not be written.
  int ExitStatus() const { return cause == Cause::kNone ? 0 : cause == Cause::kOutputNotWritten ? 1 : 2; }
};

// Runs the script to its end, a `quit`, the window closing or a line that stops it. Returns false
// when the script just ran out and the caller should keep the game running. When it stops early
// the reason is in `stopped`, or without it in the log.
bool RunScript(std::istream& script, Driver& driver, ScriptStop* stopped = nullptr);

// Reference-screen pixels (0,0 top left, 1080x1920) to world units.
Vec2 ReferenceToWorld(double x, double y);

}  // namespace engine
