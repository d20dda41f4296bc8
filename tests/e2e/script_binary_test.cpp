// The game's outside interfaces when what they are given is bad: scripts, dumps, art export.

#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace {

using e2e::Quote;
using e2e::RunCommand;
using e2e::ScratchDir;

e2e::Run Headless(const ScratchDir& dir, const std::string& script) {
  e2e::WriteFile(dir / "script.txt", script);
  return RunCommand(std::string(PISTI_BINARY) + " --headless --seed 3 --data-dir " + Quote(dir / "data") +
                    " --script " + Quote(dir / "script.txt"));
}

TEST(ScriptBinary, AWaitThatCannotBeKeptStopsTheRunAndNamesItsLine) {
  for (const char* wait : {"wait 1.5e17", "waitfor PlayButton 1e5", "wait -2", "wait inf"}) {
    SCOPED_TRACE(wait);
    ScratchDir dir;
    const auto run = Headless(dir, "wait 0.1\n" + std::string(wait) + "\ndump " + (dir / "after.json").string() + "\nquit\n");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("script line 2:"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "after.json")) << "nothing after the bad line runs";
  }
}

}  // namespace
