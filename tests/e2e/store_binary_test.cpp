// What the binaries leave in the preference store: every result of a run, two runs sharing a
// folder, the old score file taken over once.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e_support.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/core/match_history.h"
#include "json_lite.h"

namespace {

using e2e::Quote;
using e2e::RunCommand;
using e2e::ScratchDir;

// Only the command text is built here, so callers can append flags or a redirection before running
// it. The folder is the one that Store opens afterwards.
std::string Sim(const ScratchDir& dir, int matches, int seed) {
  return std::string(PISTI_SIM_BINARY) + " --matches " + std::to_string(matches) + " --seed " + std::to_string(seed) +
         " --data-dir " + Quote(dir / "data");
}

// A number field of the simulator's JSON line.
long long Field(const std::string& json, const std::string& name) {
  // The pattern has to match the simulator's spacing exactly, with one space after the colon. The
  // value starts after the name plus four characters, two quotes, a colon and a space: for
  // "playerWins" that is 10 + 4 = 14 past the match. A missing field gives -1, which no real count
  // equals.
  const auto at = json.find("\"" + name + "\": ");
  return at == std::string::npos ? -1 : std::atoll(json.c_str() + at + name.size() + 4);
}

std::unique_ptr<engine::PreferenceStore> Store(const ScratchDir& dir) {
  engine::Log log;
  auto store = engine::OpenPreferences(dir / "data" / "preferences.db", log);
  // Opening must log nothing. The check is an EXPECT because gtest's ASSERT macros cannot be used
  // in a function that returns a value.
  EXPECT_TRUE(log.Lines().empty());
  return store;
}

TEST(StoreBinary, TheSimulatorEndsOnlyOnceItsLastResultIsStored) {
  for (const int matches : {1, 6}) {
    // A new folder for each round keeps the counters starting from nothing, so they can be
    // compared with this run alone.
    ScratchDir dir;
    const auto run = RunCommand(Sim(dir, matches, 5));
    ASSERT_EQ(run.status, 0) << run.output;
    // The process has already ended when the store is opened, so a result it had not yet written
    // would be missing from the counts below. With one match, the first result is also the last.
    auto store = Store(dir);
    EXPECT_EQ(store->GetInt("Game Count"), matches);
    EXPECT_EQ(store->GetInt("Win Count"), Field(run.output, "playerWins")) << run.output;
    EXPECT_EQ(store->GetInt("Pisti Count"), Field(run.output, "playerPisti")) << run.output;
    EXPECT_EQ(store->GetString("Last Game"), "done");
  }
}

TEST(StoreBinary, TheSimulatorPlaysItsOwnDifficultyAndLengthAndLeavesThePlayersAlone) {
  ScratchDir dir;
  {
    // A player's folder: competitive, long matches.
    auto store = Store(dir);
    // The inner block closes this store before the simulator opens the folder. The values differ
    // from the flags of the run below (1 against 0, 101 against 51), so a mix-up in either
    // direction shows.
    store->SetInt("App Session", 4);
    store->SetInt("Game Dif", 1);
    store->SetString("Game Lenght", "101");
  }
  const auto run = RunCommand(Sim(dir, 3, 4) + " --difficulty 0 --length 51");
  ASSERT_EQ(run.status, 0) << run.output;
  auto store = Store(dir);
  EXPECT_EQ(store->GetInt("Game Dif"), 1);
  EXPECT_EQ(store->GetString("Game Lenght"), "101");
  engine::Log log;
  // Ten are asked for although three were played, so a surplus record would fail the size check
  // too.
  const auto played = game::MatchHistory(*store, log).Last(10);
  ASSERT_EQ(played.size(), 3u);
  for (const game::MatchRecord& r : played) {
    EXPECT_EQ(r.difficulty, 0) << "the run's own difficulty";
    EXPECT_EQ(r.target, 51) << "the run's own length";
  }
}

TEST(StoreBinary, TheSimulatorRefusesADataFolderThatIsAFile) {
  ScratchDir dir;
  // The file takes the very path that Sim passes as the data folder.
  e2e::WriteFile(dir / "data", "not a folder");
  const auto run = RunCommand(Sim(dir, 1, 1));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("is a file, not a folder"), std::string::npos) << run.output;
  EXPECT_EQ(e2e::ReadFile(dir / "data"), "not a folder");
}

TEST(StoreBinary, TwoSimulatorsOnOneFolderLoseNoCount) {
  ScratchDir dir;
  // Each plays its own difficulty and length, whatever the other one plays.
  const std::string both = "(" + Sim(dir, 60, 1) + " --difficulty 0 --length 51 > " + Quote(dir / "a.json") + " & " +
                           Sim(dir, 60, 2) + " --difficulty 2 --length 101 > " + Quote(dir / "b.json") + "; wait)";
  // The first simulator runs in the background and the second in the foreground; the closing wait
  // holds the shell until the first is done too, so both JSON files are complete when they are
  // read.
  ASSERT_EQ(RunCommand(both).status, 0);
  const std::string a = e2e::ReadFile(dir / "a.json"), b = e2e::ReadFile(dir / "b.json");
  auto store = Store(dir);
  // 60 + 60 matches. If both processes read the same count and each wrote back one more, the total
  // would fall below 120.
  EXPECT_EQ(store->GetInt("Game Count"), 120);
  EXPECT_EQ(store->GetInt("Win Count"), Field(a, "playerWins") + Field(b, "playerWins")) << a << b;
  EXPECT_EQ(store->GetInt("Pisti Count"), Field(a, "playerPisti") + Field(b, "playerPisti")) << a << b;
  // Both made the history table at about the same moment; every match of both is in it.
  engine::Log log;
  game::MatchHistory history(*store, log);
  EXPECT_EQ(history.Count(), 120u);
  int relaxedStandard = 0, expertLong = 0;
  // 200 is more than the 120 stored, so every record is looked at. The two sums of 60 account for
  // all of them, so no record pairs one run's difficulty with the other's length.
  for (const game::MatchRecord& r : history.Last(200)) {
    relaxedStandard += r.difficulty == 0 && r.target == 51 ? 1 : 0;
    expertLong += r.difficulty == 2 && r.target == 101 ? 1 : 0;
  }
  EXPECT_EQ(relaxedStandard, 60);
  EXPECT_EQ(expertLong, 60);
}

TEST(StoreBinary, ASecondWindowOnTheSameFolderSaysTheGameIsOpenAndLeavesTheStoreAlone) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  ScratchDir dir;
  e2e::WriteFile(dir / "first.txt", "wait 4\nquit\n");
  e2e::WriteFile(dir / "second.txt", "quit\n");
  const std::string game = std::string(PISTI_BINARY) + " --data-dir " + Quote(dir / "data");
  // The second game starts two seconds after the first, whose script waits four. The escaped
  // dollar sign keeps the outer shell from expanding the exit status, so the inner one prints that
  // of the second game. The final wait lets the first game close before the store is read.
  const auto run = RunCommand("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 720x1280x24' sh -c \"" + game +
                              " --script " + Quote(dir / "first.txt") + " & sleep 2; " + game + " --script " +
                              Quote(dir / "second.txt") + "; echo second=\\$?; wait\"");
  EXPECT_NE(run.output.find("the game is already open"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("second=1"), std::string::npos) << run.output;
  // Two starts but one session: the refused one must not be counted. The later run then brings the
  // number to 2.
  EXPECT_EQ(Store(dir)->GetInt("App Session"), 1);
  // Once the first has closed, the folder is free again.
  e2e::WriteFile(dir / "third.txt", "wait 0.5\nquit\n");
  const auto again = RunCommand("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 720x1280x24' " + game +
                                " --script " + Quote(dir / "third.txt"));
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(Store(dir)->GetInt("App Session"), 2);
}

}  // namespace
