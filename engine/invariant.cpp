/*
 * Prints the broken check to standard error and flushes it first, because std::abort need not
 * flush streams.
 */
#include "engine/invariant.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void InvariantBroken(const char* check, const std::string& what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, what.c_str(), check);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
