// The game's outside interfaces when what they are given is bad: scripts, dumps, art export.

#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/utf8.h"

namespace {

using e2e::Quote;
using e2e::RunCommand;
using e2e::ScratchDir;

// Runs the game on a script with a fixed seed, so what chance decides does not change from run to
// run. The script lies beside the data folder, not in it.
e2e::Run Headless(const ScratchDir& dir, const std::string& script) {
  e2e::WriteFile(dir / "script.txt", script);
  return RunCommand(std::string(PISTI_BINARY) + " --headless --seed 3 --data-dir " + Quote(dir / "data") +
                    " --script " + Quote(dir / "script.txt"));
}

TEST(ScriptBinary, AWaitThatCannotBeKeptStopsTheRunAndNamesItsLine) {
  // A wait that is far too long, a waitfor with too large a limit, a negative one and one that is
  // not finite.
  for (const char* wait : {"wait 1.5e17", "waitfor PlayButton 1e5", "wait -2", "wait inf"}) {
    SCOPED_TRACE(wait);
    ScratchDir dir;
    const auto run = Headless(dir, "wait 0.1\n" + std::string(wait) + "\ndump " + (dir / "after.json").string() + "\nquit\n");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("script line 2:"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "after.json")) << "nothing after the bad line runs";
  }
}

TEST(ScriptBinary, ExportingArtWhereItCannotBeWrittenSaysWhy) {
  ScratchDir dir;
  e2e::WriteFile(dir / "in the way", "a file");
  struct Case {
    std::string into, reason;
  };
  // The first path goes through a plain file as if it were a folder. The second has a name of 300
  // bytes, above the usual limit of 255. The reasons expected are the system's own error texts.
  const Case cases[] = {
      {(dir / "in the way" / "art").string(), "Not a directory"},
      {(dir / std::string(300, 'n')).string(), "File name too long"},
  };
  for (const Case& c : cases) {
    const auto run = RunCommand(std::string(PISTI_BINARY) + " --export-art " + Quote(c.into));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("could not write"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
  }
}

TEST(ScriptBinary, TheDumpIsValidUtf8WhateverTheStoreHolds) {
  ScratchDir dir;
  {
    engine::Log log;
    auto store = engine::OpenPreferences(dir / "data" / "preferences.db", log);
    store->SetInt("App Session", 4);
    // FE never occurs in UTF-8, C3 lacks its second byte, and ED A0 80 encodes a surrogate. The
    // literal is split because the e would otherwise be read as another hex digit of C3.
    store->SetString("Player Name", "Ay\xFE\xC3" "e \xED\xA0\x80");
    store->SetString("Tutorial", "Finished");
  }
  const auto run = Headless(dir, "wait 2.6\ndump " + (dir / "lobby.json").string() + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string dump = e2e::ReadFile(dir / "lobby.json");
  EXPECT_NE(dump.find("\"screen\": \"Lobby\""), std::string::npos);
  // Text that is already valid must come back unchanged, so equality means the dump had nothing to
  // repair.
  EXPECT_EQ(engine::ValidUtf8(dump), dump);
  // EF BF BD is the replacement character U+FFFD: one for FE, one for C3, and the e after them
  // survives. How the surrogate is replaced is left open.
  EXPECT_NE(dump.find("Ay\xEF\xBF\xBD\xEF\xBF\xBD" "e "), std::string::npos) << "the name shows, its bad bytes replaced";
}

}  // namespace
