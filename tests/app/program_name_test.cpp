// The one executable runs the simulator only when started by that name.

#include <gtest/gtest.h>

#include "app/mains.h"

namespace app {
namespace {

TEST(ProgramName, OnlyTheSimulatorsNameStartsTheSimulator) {
  const std::pair<const char*, bool> cases[] = {
      {"pisti-sim", true},          {"/usr/games/pisti-sim", true}, {"./build/release/pisti-sim", true},
      {"pisti", false},             {"/usr/games/pisti", false},    {"", false},
      {"pisti-sim-old", false},     {"/opt/pisti-sim/pisti", false}, {"xpisti-sim", false},
  };
  for (const auto& [argv0, simulator] : cases) EXPECT_EQ(StartedAsSimulator(argv0), simulator) << '"' << argv0 << '"';
}

}  // namespace
}  // namespace app
