#pragma once
// Invariants: what the code itself guarantees, checked in debug and sanitizer builds at the places
// where a broken one would otherwise only show up far away (a card in two places, a hand of five).
// A broken invariant names itself on standard error and stops the program; release builds (NDEBUG)
// compile the checks out, arguments and all. Outside input (files, preferences, script lines,
// touches) never reaches a check: it gets a diagnostic and sound behaviour instead.

#include <string>

namespace engine {

[[noreturn]] void InvariantBroken(const char* check, const std::string& what, const char* file, int line);

}  // namespace engine

#ifdef NDEBUG
#define PISTI_INVARIANT(condition, what) static_cast<void>(0)
#define PISTI_INVARIANT_NO_PROBLEM(problem) static_cast<void>(0)
#else
// Stops with `what` when `condition` is false.
#define PISTI_INVARIANT(condition, what) \
  ((condition) ? static_cast<void>(0) : ::engine::InvariantBroken(#condition, (what), __FILE__, __LINE__))
// For a check that describes what is wrong: stops when `problem`, a std::string, is not empty.
#define PISTI_INVARIANT_NO_PROBLEM(problem)                                                  \
  do {                                                                                      \
    const std::string pistiProblem = (problem);                                             \
    if (!pistiProblem.empty()) ::engine::InvariantBroken(#problem, pistiProblem, __FILE__, __LINE__); \
  } while (false)
#endif
