// A broken invariant stops a debug or sanitizer build and names itself; a release build does not
// even evaluate the check.

#include "engine/invariant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#ifdef NDEBUG
TEST(InvariantTest, ReleaseBuildsDoNotEvaluateTheChecks) {
  int evaluated = 0;
  PISTI_INVARIANT(++evaluated == 0, "never");
  PISTI_INVARIANT_NO_PROBLEM(std::to_string(++evaluated));
  EXPECT_EQ(evaluated, 0);
}
#else
TEST(InvariantDeathTest, ABrokenInvariantStopsWithWhatBroke) {
  int evaluated = 0;
  PISTI_INVARIANT(++evaluated == 1, "never shown");
  PISTI_INVARIANT_NO_PROBLEM(std::string());
  EXPECT_EQ(evaluated, 1) << "a check is evaluated once";
  EXPECT_DEATH(PISTI_INVARIANT(evaluated == 2, "a hand of five"), "invariant broken: a hand of five \\(evaluated == 2\\)");
  EXPECT_DEATH(PISTI_INVARIANT_NO_PROBLEM(std::string("C05 is in two places")), "invariant broken: C05 is in two places");
}
#endif

}  // namespace
