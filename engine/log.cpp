/*
 * Keeps the latest lines in a bounded queue and prints them to stderr as the echo flags allow.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::Info(std::string_view line) {
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  Keep(std::string(line));
}

void Log::Error(std::string_view line) {
  if (echo_ || echoErrors_) std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
  // Kept without the printed "error: " prefix, so Count matches the bare text.
  Keep(std::string(line));
}

std::size_t Log::Count(std::string_view line) const {
  return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

void Log::Keep(std::string line) {
  lines_.push_back(std::move(line));
  // Each call adds one line, so dropping one is enough to hold the limit.
  if (lines_.size() > kKept) lines_.pop_front();
}

}  // namespace engine
