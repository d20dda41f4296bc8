// The game's outside interfaces when what they are given is bad: scripts, dumps, art export.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <string>

#include "e2e_support.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/utf8.h"

namespace {

using e2e::Quote;
using e2e::RunCommand;
using e2e::ScratchDir;

// Runs the game on a script with a fixed seed, so that repeated runs play alike. The script file
// is overwritten by each call while the data folder stays, so two calls with the same folder share
// one store.
e2e::Run Headless(const ScratchDir& dir, const std::string& script) {
  e2e::WriteFile(dir / "script.txt", script);
  return RunCommand(std::string(PISTI_BINARY) + " --headless --seed 3 --data-dir " + Quote(dir / "data") +
                    " --script " + Quote(dir / "script.txt"));
}

TEST(ScriptBinary, AWaitThatCannotBeKeptStopsTheRunAndNamesItsLine) {
  // Two waits that are too long, one of them the limit of a waitfor, then a negative one and one
  // that is not finite. Each parses as a number, so it is the value that has to be refused.
  for (const char* wait : {"wait 1.5e17", "waitfor PlayButton 1e5", "wait -2", "wait inf"}) {
    SCOPED_TRACE(wait);
    ScratchDir dir;
    const auto run = Headless(dir, "wait 0.1\n" + std::string(wait) + "\ndump " + (dir / "after.json").string() + "\nquit\n");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("script line 2:"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "after.json")) << "nothing after the bad line runs";
  }
}

// Every line that is not a command stops the script at once, names its line and ends the run with 2.
TEST(ScriptBinary, EveryBadLineStopsTheRunWithStatusTwoAndNamesItsLine) {
  // The list mixes unknown words, missing arguments, surplus ones, such as the third number in
  // "tap 1 2 3", and arguments of the wrong kind, such as "north" for a coordinate.
  for (const char* bad : {"key 9", "key", "frobnicate", "tap", "tap 1 2 3", "tap 10 north", "screenshot",
                          "dump", "wait", "wait 1 2", "waitfor PlayButton", "quit now"}) {
    SCOPED_TRACE(bad);
    ScratchDir dir;
    const auto run = Headless(dir, "# a comment and a blank line are no commands\n\nwait 0.1\n" + std::string(bad) +
                                       "\ndump " + (dir / "after.json").string() + "\nquit\n");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("script line 4:"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "after.json")) << "nothing after the bad line runs";
  }
}

// An output the script asks for that cannot be written ends the run with 1, naming the line and why.
TEST(ScriptBinary, AnOutputThatCannotBeWrittenEndsTheRunWithStatusOne) {
  ScratchDir dir;
  // A plain file where a folder is needed makes the write fail even for root, whom a read-only
  // folder would not stop.
  e2e::WriteFile(dir / "in the way", "a file");
  const std::string blocked = (dir / "in the way" / "x").string();
  struct Case {
    std::string line, reason;
  };
  // The first two paths run through that plain file, while the third names an existing folder as
  // the dump file, so the system gives a different reason.
  for (const Case& c : {Case{"screenshot " + blocked + ".png", "Not a directory"},
                        Case{"dump " + blocked + ".json", "Not a directory"},
                        Case{"dump " + dir.Path().string(), "Is a directory"}}) {
    SCOPED_TRACE(c.line);
    const auto run =
        Headless(dir, "wait 0.1\n" + c.line + "\ndump " + (dir / "after.json").string() + "\nquit\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("script line 2:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "after.json"));
  }
}

// A trace path that cannot be opened must end both programs with status 1, the status for failed
// output, not the 2 given for bad flags or scripts.
TEST(ScriptBinary, ATraceThatCannotBeWrittenFailsBothPrograms) {
  ScratchDir dir;
  e2e::WriteFile(dir / "in the way", "a file");
  const std::string trace = Quote(dir / "in the way" / "t.jsonl");
  e2e::WriteFile(dir / "script.txt", "wait 0.1\nquit\n");
  // The game gets the trace path as a separate word and the simulator gets it after an equals
  // sign, so both spellings of the flag are covered.
  for (const std::string& command :
       {std::string(PISTI_BINARY) + " --headless --data-dir " + Quote(dir / "data") + " --script " +
            Quote(dir / "script.txt") + " --trace " + trace,
        std::string(PISTI_SIM_BINARY) + " --matches 1 --seed 1 --trace=" + trace}) {
    const auto run = RunCommand(command);
    EXPECT_EQ(run.status, 1) << command << "\n" << run.output;
    EXPECT_NE(run.output.find("trace"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Not a directory"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\"matches\""), std::string::npos) << "no counts for a run that failed";
  }
  // A trace cut short by a full file is a failure too (the program ignores SIGXFSZ).
  const auto cut = RunCommand("ulimit -f 8; " + std::string(PISTI_SIM_BINARY) + " --matches 20 --seed 1 --trace " +
                              Quote(dir / "big.jsonl"));
  EXPECT_EQ(cut.status, 1) << cut.output;
  EXPECT_NE(cut.output.find("could not be written"), std::string::npos) << cut.output;
}

// On Linux a folder can be opened for reading and only the read fails, so without a check of its
// own it could pass for an empty script.
TEST(ScriptBinary, AScriptThatIsAFolderIsRefused) {
  ScratchDir dir;
  const auto run = RunCommand(std::string(PISTI_BINARY) + " --headless --data-dir " + Quote(dir / "data") +
                              " --script " + Quote(dir.Path()));
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("folder"), std::string::npos) << run.output;
}

TEST(ScriptBinary, AByteOrderMarkBeforeTheFirstLineIsAllowed) {
  ScratchDir dir;
  // The lines also end in carriage return and newline, so this run covers a script saved by a
  // Windows editor.
  const auto run = Headless(dir, "\xEF\xBB\xBFwait 0.1\r\ndump " + (dir / "a.json").string() + "\r\nquit\r\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "a.json"));
  const auto later = Headless(dir, "wait 0.1\n\xEF\xBB\xBFwait 0.1\nquit\n");
  EXPECT_EQ(later.status, 2) << "only the file's very start may carry the mark\n" << later.output;
}

// Typed text is stored as well-formed UTF-8 only, and a flood of it costs no more than the field holds.
TEST(ScriptBinary, TypedNamesAreWellFormedAndAHugeLineIsRefusedInLittleMemory) {
  const std::string toSettings = "wait 2.5\ntap LogoutNo\nwait 1\ntap SettingsButton\nwait 1\ntap NameInput\n";
  {
    // Bad sequences in typed text are dropped whole, leaving "Ayşe" with nothing in their place,
    // unlike the dump further down, which shows replacement characters.
    ScratchDir dir;
    // A surrogate, an overlong slash and a code point past U+10FFFF among good letters.
    const auto run = Headless(dir, toSettings + "type Ay\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80şe\nkey Return\nwait 1.2\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    engine::Log log;
    auto prefs = engine::OpenPreferences(dir / "data" / "preferences.db", log);
    EXPECT_EQ(prefs->GetString("Player Name"), "Ayşe");
  }
  ScratchDir dir;
  // 20 << 20 is 20,971,520, so the line carries about 20 megabytes of text.
  e2e::WriteFile(dir / "script.txt", toSettings + "type " + std::string(20 << 20, 'x') + "\nquit\n");
  const auto run = RunCommand(std::string(PISTI_BINARY) + " --headless --seed 3 --data-dir " + Quote(dir / "data") +
                              " --script " + Quote(dir / "script.txt"));
  EXPECT_EQ(run.status, 2) << run.output.substr(0, 500);
  EXPECT_NE(run.output.find("script line 7: longer than"), std::string::npos) << run.output.substr(0, 500);
  EXPECT_LT(run.output.size(), 2000u) << "the line is not echoed back whole";
  // The largest child so far, this run included: the game needs some tens of megabytes (more under
  // the sanitizers); splitting the line into characters took over a gigabyte.
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  // Linux gives this figure in kilobytes, so 400 * 1024 means 400 megabytes. It is the peak of the
  // largest single child that has ended, not a sum over children.
  EXPECT_LT(children.ru_maxrss, 400 * 1024) << "peak resident kilobytes";
}

// A full disk stops the export at the first file it cannot write, and leaves no cut or empty file.
TEST(ScriptBinary, AnExportThatRunsOutOfRoomStopsAtTheFirstFailedFile) {
  ScratchDir dir;
  // The limit of 16 blocks lets small pictures through and stops the first larger one, so the
  // export fails partway and not at its start.
  const auto run = RunCommand("ulimit -f 16; " + std::string(PISTI_BINARY) + " --export-art " + Quote(dir / "art"));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("File too large"), std::string::npos) << run.output;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "art")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_GT(entry.file_size(), 0u) << entry.path();
  }
  // The number the program reports must equal the files found on disk. If it wrote 7 and left a
  // cut eighth behind, the count here would be 8 and the message would not match.
  EXPECT_NE(run.output.find("stopped after " + std::to_string(files) + " of "), std::string::npos)
      << files << " files\n" << run.output;
}

TEST(ScriptBinary, ExportingArtWhereItCannotBeWrittenSaysWhy) {
  ScratchDir dir;
  e2e::WriteFile(dir / "in the way", "a file");
  struct Case {
    std::string into, reason;
  };
  // The second name is 300 bytes long, above the 255 that Linux file systems commonly allow for
  // one name.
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
    // The scope closes the store before the game starts on the same data folder.
    engine::Log log;
    auto store = engine::OpenPreferences(dir / "data" / "preferences.db", log);
    store->SetInt("App Session", 4);
    // FE can never occur in UTF-8, C3 opens a two-byte letter that the "e" does not complete, and
    // ED A0 80 encodes a surrogate. The literal is split because "\xC3e" would be read as one
    // longer hex escape.
    store->SetString("Player Name", "Ay\xFE\xC3" "e \xED\xA0\x80");
    store->SetString("Tutorial", "Finished");
  }
  const auto run = Headless(dir, "wait 2.6\ndump " + (dir / "lobby.json").string() + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string dump = e2e::ReadFile(dir / "lobby.json");
  EXPECT_NE(dump.find("\"screen\": \"Lobby\""), std::string::npos);
  // Cleaning text that is already well formed changes nothing, so equality means the dump had no
  // bad bytes left.
  EXPECT_EQ(engine::ValidUtf8(dump), dump);
  // Two replacement characters are expected, one for FE and one for the lone C3, and the "e" after
  // them survives.
  EXPECT_NE(dump.find("Ay\xEF\xBF\xBD\xEF\xBF\xBD" "e "), std::string::npos) << "the name shows, its bad bytes replaced";
}

}  // namespace
