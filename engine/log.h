#pragma once
// The game's diagnostic log: a handful of verbatim lines, kept for tests and echoed to stderr.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  explicit Log(bool echo = false) : echo_(echo) {}
  void Info(std::string_view line);
  void Error(std::string_view line);

  void SetEcho(bool echo) { echo_ = echo; }
  // Echoes error lines even when the rest is quiet (the simulator says why its store fails).
  void SetEchoErrors(bool echo) { echoErrors_ = echo; }
  // The most recent lines (errors too), oldest first.
  std::vector<std::string> Lines() const { return {lines_.begin(), lines_.end()}; }
  std::size_t Count(std::string_view line) const;
  bool Contains(std::string_view line) const { return Count(line) > 0; }
  void Clear() { lines_.clear(); }

 private:
  void Keep(std::string line);
  static constexpr std::size_t kKept = 4096;
  bool echo_;
  bool echoErrors_ = false;
  std::deque<std::string> lines_;
};

}  // namespace engine
