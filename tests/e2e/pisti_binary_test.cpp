/*
 * Starts the built game and simulator as separate processes and judges them from outside, by exit
 * status, printed output and the files they leave. Most tests write a short script into a scratch
 * folder, let the program run it to its quit line, then read back the JSON dumps, pictures or
 * preferences it produced. The preferences store is opened by the test itself through the engine's
 * own code, either after a run has ended or in a scope that closes before the next run starts.
 * Tests that need xvfb-run skip themselves when it is missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e_support.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

using e2e::RunHeadless;
using e2e::Quote;
using e2e::RunCommand;
using e2e::ScratchDir;

// The waits add up: the first dump is taken at 0.5 seconds and the second at 2.5, so the splash
// has to be showing at the one and gone by the other. Changing the splash's length means changing
// these numbers and the 2.5 or 2.6 second waits that open other scripts.
TEST(PistiBinary, SplashThenLobby) {
  ScratchDir dir;
  const auto run = RunHeadless(dir, "wait 0.5\ndump " + (dir / "a.json").string() + "\nwait 2\ndump " +
                                     (dir / "b.json").string() + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string splash = e2e::ReadFile(dir / "a.json");
  EXPECT_NE(splash.find("\"screen\": \"Splash\""), std::string::npos) << splash.substr(0, 200);
  EXPECT_NE(splash.find("\"text\": \"V." PISTI_VERSION "\""), std::string::npos);
  EXPECT_NE(e2e::ReadFile(dir / "b.json").find("\"screen\": \"Lobby\""), std::string::npos);
}

// Starts the game twice on one data folder. The first start has to fill an empty store from the
// device language, and the second may only raise the session count from 1 to 2.
TEST(PistiBinary, FirstLaunchFollowsTheDeviceLanguageAndALaterStartOnlyCounts) {
  struct Case {
    const char* language;
    const char* stored;
    const char* name;
    const char* copyright;
  };
  for (const Case c : {Case{"tr_TR.UTF-8", "TR", "Oyuncu", "© 2026 Pişti Studio. Tüm hakları saklıdır."},
                       Case{"en_US", "ENG", "Player", "© 2026 Pişti Studio. All rights reserved."}}) {
    // A new folder for each language, because a store left by the first case would turn the second
    // case's first launch into a later start.
    ScratchDir dir;
    const std::string flags = std::string("--device-language ") + c.language;
    ASSERT_EQ(RunHeadless(dir, "wait 0.1\ndump " + (dir / "splash.json").string() + "\nquit\n", flags).status, 0);
    EXPECT_NE(e2e::ReadFile(dir / "splash.json").find(std::string("\"text\": \"") + c.copyright + "\""),
              std::string::npos)
        << "the splash speaks the device's language from the first launch";
    {
      // This scope closes the test's own handle on the store before the game opens the same file
      // again. The log is declared first so that it outlives the store opened with it.
      engine::Log log;
      auto prefs = engine::OpenPreferences(dir / "data" / "preferences.db", log);
      EXPECT_EQ(prefs->GetString("Game Language"), c.stored);
      EXPECT_EQ(prefs->GetString("Player Name"), c.name);
      EXPECT_EQ(prefs->GetInt("App Session"), 1);
      // Planted between the two starts; reading it back at the end shows that the second start did
      // not write the store afresh.
      prefs->SetString("Card Color", "Gold");
    }
    // The second start is told en_US in both cases. For the Turkish case that is a changed device
    // language, so a start that followed it again would replace the stored TR with ENG.
    ASSERT_EQ(RunHeadless(dir, "wait 0.1\nquit\n", "--device-language en_US").status, 0);
    engine::Log log;
    auto prefs = engine::OpenPreferences(dir / "data" / "preferences.db", log);
    EXPECT_EQ(prefs->GetInt("App Session"), 2);
    EXPECT_EQ(prefs->GetString("Game Language"), c.stored) << "a second start keeps the settings";
    EXPECT_EQ(prefs->GetString("Card Color"), "Gold");
  }
}

// Without --device-language the first start speaks as gettext programs do: LANGUAGE first.
TEST(PistiBinary, AFirstStartFollowsLanguageBeforeLang) {
  struct Case {
    const char* environment;
    const char* stored;
  };
  // The first two cases set the variables against each other and LANGUAGE wins. In the third, fr
  // is no language the game has, so the choice falls back to LANG and gives TR. In the fourth,
  // LANG=C switches LANGUAGE off, as gettext does, so LANGUAGE=tr is ignored and English is
  // stored.
  for (const Case c : {Case{"LANG=en_US.UTF-8 LANGUAGE=tr", "TR"}, Case{"LANG=tr_TR.UTF-8 LANGUAGE=en", "ENG"},
                       Case{"LANG=tr_TR.UTF-8 LANGUAGE=fr", "TR"}, Case{"LANG=C LANGUAGE=tr", "ENG"}}) {
    ScratchDir dir;
    e2e::WriteFile(dir / "script.txt", "wait 0.1\nquit\n");
    // LC_ALL and LC_MESSAGES come before LANG in the locale order, so a value inherited from the
    // tester's shell would decide the result unless both are removed.
    const auto run = RunCommand(std::string("env -u LC_ALL -u LC_MESSAGES ") + c.environment + " " + PISTI_BINARY +
                                " --headless --data-dir " + Quote(dir / "data") + " --script " +
                                Quote(dir / "script.txt"));
    ASSERT_EQ(run.status, 0) << run.output;
    engine::Log log;
    auto prefs = engine::OpenPreferences(dir / "data" / "preferences.db", log);
    EXPECT_EQ(prefs->GetString("Game Language"), c.stored) << c.environment;
  }
}

// Without --data-dir the simulator keeps its store in memory: it makes no folder anywhere (so a
// killed run leaves nothing behind) and leaves an old score file where it runs alone.
TEST(PistiBinary, TheSimulatorWithoutADataFolderTouchesNoFile) {
  ScratchDir dir;
  std::filesystem::create_directories(dir / "tmp");
  std::filesystem::create_directories(dir / "here");
  // The old score file lies in the simulator's working folder, and TMPDIR points at an empty
  // folder of the test's own, so anything the run makes or removes in either place shows up.
  e2e::WriteFile(dir / "here" / "user_score.xml", "<Scores><Win><Value>9</Value></Win></Scores>\n");
  const auto run = RunCommand("cd " + Quote(dir / "here") + " && TMPDIR=" + Quote(dir / "tmp") + " " +
                              PISTI_SIM_BINARY + " --matches 2 --seed 4");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp")) << "no temporary folder";
  EXPECT_TRUE(std::filesystem::exists(dir / "here" / "user_score.xml"));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir / "here")) ++entries;
  // The one entry is the score file put there above.
  EXPECT_EQ(entries, 1u) << "nothing made in the working folder";
}

TEST(PistiBinary, MovesOldScoresIntoTheStoreAndDeletesTheFile) {
  ScratchDir dir;
  std::filesystem::create_directories(dir / "data");
  // The layout is deliberately uneven: one value is bare and the other has spaces around it, with
  // a tab and a carriage return between the tags. They must still read as 12 and 5.
  e2e::WriteFile(dir / "data" / "user_score.xml",
                 "<?xml version=\"1.0\"?>\n<Scores>\n  <Pisti>\n    <Value>12</Value>\n  </Pisti>\n"
                 "  <Win>\n\t<Value> 5 </Value>\r\n  </Win>\n</Scores>\n");
  ASSERT_EQ(RunHeadless(dir, "wait 0.1\nquit\n").status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "user_score.xml"));
  engine::Log log;
  auto prefs = engine::OpenPreferences(dir / "data" / "preferences.db", log);
  EXPECT_EQ(prefs->GetInt("Pisti Count"), 12);
  EXPECT_EQ(prefs->GetInt("Win Count"), 5);
}

TEST(PistiBinary, BadFlagsExitWithStatusTwoAndNameTheFlag) {
  struct Case {
    const char* flags;
    const char* named;
  };
  // The last case gives --data-dir as the final word, so its value is missing rather than wrong.
  // The output must name the flag in each case, not just fail.
  for (const Case c : {Case{"--colour blue", "--colour"}, Case{"--seed abc", "--seed"}, Case{"--size 12", "--size"},
                       Case{"--autoplay smart", "--autoplay"}, Case{"--data-dir", "--data-dir"}}) {
    const auto run = RunCommand(std::string(PISTI_BINARY) + " " + c.flags);
    EXPECT_EQ(run.status, 2) << c.flags;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
  }
  const auto sim = RunCommand(std::string(PISTI_SIM_BINARY) + " --matches none");
  EXPECT_EQ(sim.status, 2);
  EXPECT_NE(sim.output.find("--matches"), std::string::npos);
}

TEST(PistiBinary, BothProgramsAnswerHelpAndVersionWithStatusZero) {
  struct Case {
    const char* binary;
    const char* args;
    const char* says;
  };
  // The version lines are matched with their line end, so a longer version string would not pass.
  // The short and the long help flag are each tried on both programs, with a different piece of
  // the help text expected.
  const Case cases[] = {
      {PISTI_BINARY, "--version", "pisti " PISTI_VERSION "\n"},
      {PISTI_SIM_BINARY, "--version", "pisti-sim " PISTI_VERSION "\n"},
      {PISTI_BINARY, "-h", "--export-art DIR"},
      {PISTI_BINARY, "--help", "--device-language LANG"},
      {PISTI_SIM_BINARY, "-h", "--matches N"},
      {PISTI_SIM_BINARY, "--help", "--player random|greedy|expert"},
  };
  for (const Case& c : cases) {
    const auto run = RunCommand(std::string(c.binary) + " " + c.args);
    EXPECT_EQ(run.status, 0) << c.binary << " " << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.binary << " " << c.args << "\n" << run.output;
  }
}

TEST(PistiBinary, ExportsEveryKnownSpriteAsPng) {
  ScratchDir dir;
  const auto run = RunCommand(std::string(PISTI_BINARY) + " --export-art " + Quote(dir / "art"));
  ASSERT_EQ(run.status, 0) << run.output;
  // Five samples stand for the whole export, each from a different folder of the art tree.
  for (const char* path : {"Images/Cards/Classic/D09.png", "Images/Cards/New/S13.png",
                           "Images/Cards/BackofCards/RedBack.png", "Images/Avatars/20.png", "UI/Logo.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / "art" / path)) << path;
  }
}

TEST(PistiBinary, RunsInAWindowUnderXvfb) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  ScratchDir dir;
  e2e::WriteFile(dir / "script.txt", "wait 2.6\nscreenshot " + (dir / "shot.png").string() + "\nquit\n");
  // The -a option lets xvfb-run pick a free display number, so parallel runs do not collide, and
  // the dummy audio driver spares the need for a sound device.
  const auto run = RunCommand("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 720x1280x24' " +
                              std::string(PISTI_BINARY) + " --data-dir " + Quote(dir / "data") + " --script " +
                              Quote(dir / "script.txt"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_GT(std::filesystem::file_size(dir / "shot.png"), 10000u);
}

}  // namespace

namespace {

// The game's --autoplay throws the player's cards, but popup buttons stay with the person or the
// script: the first deck end waits for "New Deck".
TEST(PistiBinary, AutoplayThrowsCardsAndLeavesPopupsToTheScript) {
  ScratchDir dir;
  const auto a = (dir / "a.json").string(), b = (dir / "b.json").string(), c = (dir / "c.json").string();
  // The first dump is made as soon as the New Deck button appears, the second 20 seconds later
  // with no tap in between. Finding the button in both proves that autoplay left it alone. Only
  // then does the script press it and close the ad, and the third dump must show the game going on
  // without the button.
  const auto run = RunHeadless(dir,
                            "wait 2.5\ntap LogoutNo\nwait 1\ntap PlayButton\nwaitfor NewDeckButton 200\ndump " + a +
                                "\nwait 20\ndump " + b + "\ntap NewDeckButton\nwait 0.1\ntap AdCloseButton\nwait 4\ndump " + c +
                                "\nquit\n",
                            "--autoplay greedy");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string atDeckEnd = e2e::ReadFile(a), later = e2e::ReadFile(b), afterPress = e2e::ReadFile(c);
  EXPECT_NE(atDeckEnd.find("\"name\": \"NewDeckButton\""), std::string::npos) << "the first deal reached its end";
  EXPECT_NE(later.find("\"name\": \"NewDeckButton\""), std::string::npos) << "nobody pressed New Deck but the script";
  // The first New Deck shows an ad, which holds the game until the script closes it too.
  EXPECT_EQ(afterPress.find("\"name\": \"NewDeckButton\""), std::string::npos);
  EXPECT_NE(afterPress.find("\"screen\": \"Game\""), std::string::npos);
}

}  // namespace
