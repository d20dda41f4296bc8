// What `cmake --install` puts under a prefix, checked the way a desktop and a packager would: the
// menu entry and the store metadata pass their validators, every icon has its size, the manual
// pages describe every flag and script command, and the installed game runs from anywhere.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>

#include "art/app_icon.h"
#include "e2e_support.h"
#include "engine/script.h"

namespace {

using e2e::HaveTool;
using e2e::Quote;
using e2e::RunCommand;
using e2e::ScratchDir;

// One install per test binary run is enough; every test reads the same tree.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new ScratchDir();
    const auto run = RunCommand(std::string(PISTI_CMAKE) + " --install " + Quote(PISTI_BUILD_DIR) + " --prefix " +
                                Quote(Prefix()));
    installStatus_ = run.status;
    installOutput_ = run.output;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(installStatus_, 0) << installOutput_; }

  static std::filesystem::path Prefix() { return *dir_ / "prefix"; }
  static std::filesystem::path Share() { return Prefix() / "share"; }
  static std::filesystem::path Program(const std::string& name) { return Prefix() / PISTI_INSTALL_BINDIR / name; }
  static std::filesystem::path DesktopEntry() { return Share() / "applications" / (PISTI_APP_ID ".desktop"); }
  static std::filesystem::path Metainfo() { return Share() / "metainfo" / (PISTI_APP_ID ".metainfo.xml"); }
  // A manual page as roff source with its escapes undone ("\-\-seed" reads "--seed").
  static std::string ManPage(const std::string& name) {
    const auto run = RunCommand("gzip -dc " + Quote(Share() / "man" / "man6" / (name + ".6.gz")));
    EXPECT_EQ(run.status, 0) << run.output;
    return std::regex_replace(run.output, std::regex(R"(\\-)"), "-");
  }

  static inline ScratchDir* dir_ = nullptr;
  static inline int installStatus_ = -1;
  static inline std::string installOutput_;
};

TEST_F(Installed, DesktopEntryAndMetadataPassTheirValidators) {
  const std::string entry = e2e::ReadFile(DesktopEntry());
  for (const char* line : {"Exec=pisti\n", "Categories=Game;CardGame;\n", "Icon=pisti\n", "Comment=", "Comment[tr]=",
                           "Name=Pişti\n"}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  }
  // One game window: a second start brings it forward, so menus need not offer "New Window".
  EXPECT_NE(entry.find("\nSingleMainWindow=true\n"), std::string::npos);
  if (HaveTool("desktop-file-validate")) {
    std::filesystem::create_directories(dir_->Path() / "checked");
    const auto copy = dir_->Path() / "checked" / DesktopEntry().filename();
    const auto validate = [&](const std::string& text) {
      e2e::WriteFile(copy, text);
      return RunCommand("desktop-file-validate " + Quote(copy));
    };
    auto run = validate(entry);
    // The key came with version 1.5 of the format; an older validator (Debian 12's knows 1.4)
    // refuses it by name, and then checks the rest of the entry without it.
    if (run.output.find("SingleMainWindow") != std::string::npos) {
      std::string checked = entry;
      const std::string key = "SingleMainWindow=true\n";
      checked.erase(checked.find(key), key.size());
      run = validate(checked);
    }
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "") << "warnings count too";
  }
  const std::string meta = e2e::ReadFile(Metainfo());
  EXPECT_NE(meta.find("<p xml:lang=\"tr\">"), std::string::npos) << "the description exists in Turkish";
  EXPECT_NE(meta.find("<release version=\"" PISTI_VERSION "\""), std::string::npos) << "this version is released";
  if (HaveTool("appstreamcli")) {
    const auto run = RunCommand("appstreamcli validate --no-net " + Quote(Metainfo()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("W:"), std::string::npos) << run.output;
  }
}

// Width and height from a PNG's header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
  const std::string bytes = e2e::ReadFile(file);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

TEST_F(Installed, IconsComeInEveryThemeSizeAndAsVectors) {
  const std::filesystem::path theme = Share() / "icons" / "hicolor";
  for (const int px : art::kIconSizes) {
    const std::string folder = std::to_string(px) + "x" + std::to_string(px);
    const auto [w, h] = PngSize(theme / folder / "apps" / "pisti.png");
    EXPECT_EQ(w, static_cast<std::uint32_t>(px)) << folder;
    EXPECT_EQ(h, static_cast<std::uint32_t>(px)) << folder;
  }
  const std::string svg = e2e::ReadFile(theme / "scalable" / "apps" / "pisti.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos) << "the scalable icon embeds no pixel pictures";
}

// Every flag that --help names, and every script command, is in the manual.
TEST_F(Installed, ManualPagesDescribeEveryFlagAndScriptCommand) {
  struct Case {
    std::filesystem::path program;
    std::string page;
  };
  for (const Case& c : {Case{PISTI_BINARY, "pisti"}, Case{PISTI_SIM_BINARY, "pisti-sim"}}) {
    const std::string page = ManPage(c.page);
    const std::string help = RunCommand(c.program.string() + " --help").output;
    const std::regex flag(R"(--[a-z][a-z-]*)");
    std::set<std::string> flags;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), flag); it != std::sregex_iterator(); ++it) {
      flags.insert(it->str());
    }
    EXPECT_GE(flags.size(), 2u) << help;
    for (const std::string& f : flags) EXPECT_NE(page.find(f), std::string::npos) << c.page << " lacks " << f;
  }
  const std::string game = ManPage("pisti");
  const std::string script = game.substr(game.find(".SH SCRIPT"));
  for (const std::string_view verb : engine::kScriptVerbs) {
    EXPECT_TRUE(std::regex_search(script, std::regex("\\n\\.BI? " + std::string(verb) + "[ \\n]")))
        << "the manual lacks the script command " << verb;
  }
}

// The pages are UTF-8 and say so, so that `whatis` prints the game's name as it is spelled, and they
// tell how the programs end, what they read from the environment and which files they keep.
TEST_F(Installed, ManualPagesSpellTheNameAndTellExitStatusEnvironmentAndFiles) {
  for (const std::string name : {"pisti", "pisti-sim"}) {
    SCOPED_TRACE(name);
    const std::string page = ManPage(name);
    EXPECT_TRUE(page.starts_with(".\\\" -*- coding: UTF-8 -*-\n")) << page.substr(0, 80);
    EXPECT_EQ(page.find("\\[u015F]"), std::string::npos) << "letters are written as themselves";
    for (const char* section : {"\n.SH EXIT STATUS\n", "\n.SH ENVIRONMENT\n"})
      EXPECT_NE(page.find(section), std::string::npos) << section;
    if (HaveTool("lexgrog")) {
      const auto whatis = RunCommand("lexgrog " + Quote(Share() / "man" / "man6" / (name + ".6.gz")));
      EXPECT_NE(whatis.output.find("Pişti"), std::string::npos) << whatis.output;
    }
  }
  const std::string game = ManPage("pisti");
  for (const char* mentioned : {"XDG_DATA_HOME", "LANGUAGE", "LANG", "PISTI_FRAME_STATS", "SDL_VIDEODRIVER",
                                "SDL_AUDIODRIVER", "pisti.lock", "preferences.db", "user_score.xml"})
    EXPECT_NE(game.find(mentioned), std::string::npos) << mentioned;
  // What the simulator keeps without a data folder, as the code does it: nothing, in memory.
  const std::string sim = ManPage("pisti-sim");
  EXPECT_NE(sim.find("kept in memory"), std::string::npos);
  EXPECT_EQ(sim.find("temporary"), std::string::npos);
}

// The metadata rates the house ads and names the expert; each screenshot it names was made by the
// build with the game's own screenshot command, at the size it states, ready to publish.
TEST_F(Installed, MetadataRatesTheAdsAndItsScreenshotsAreMade) {
  const std::string meta = e2e::ReadFile(Metainfo());
  EXPECT_NE(meta.find("<content_attribute id=\"money-advertising\">mild</content_attribute>"), std::string::npos);
  EXPECT_NE(meta.find("expert"), std::string::npos);
  const std::regex image(R"re(<image type="source" width="(\d+)" height="(\d+)">[^<]*/screenshots/([a-z]+\.png)</image>)re");
  int named = 0;
  for (auto it = std::sregex_iterator(meta.begin(), meta.end(), image); it != std::sregex_iterator(); ++it, ++named) {
    const auto file = std::filesystem::path(PISTI_BUILD_DIR) / "dist" / "screenshots" / (*it)[3].str();
    SCOPED_TRACE(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 100000u) << "a real picture of the game";
    EXPECT_EQ(PngSize(file), std::pair(static_cast<std::uint32_t>(std::stoul((*it)[1])),
                                       static_cast<std::uint32_t>(std::stoul((*it)[2]))));
  }
  EXPECT_EQ(named, 2);
}

// The installed game needs nothing of the source or build tree: from another folder it reaches
// the lobby with its text drawn, and the simulator plays.
TEST_F(Installed, RunsFromAnotherFolder) {
  ScratchDir elsewhere;
  e2e::WriteFile(elsewhere / "script.txt", "wait 3\ndump lobby.json\nscreenshot lobby.png\nquit\n");
  const auto game = RunCommand("cd " + Quote(elsewhere.Path()) + " && " + Quote(Program("pisti")) +
                               " --headless --seed 2 --data-dir data --script script.txt");
  ASSERT_EQ(game.status, 0) << game.output;
  EXPECT_EQ(game.output.find("Text is off"), std::string::npos) << game.output;
  EXPECT_NE(e2e::ReadFile(elsewhere / "lobby.json").find("\"screen\": \"Lobby\""), std::string::npos);
  EXPECT_GT(std::filesystem::file_size(elsewhere / "lobby.png"), 10000u);
  const auto sim = RunCommand("cd " + Quote(elsewhere.Path()) + " && " + Quote(Program("pisti-sim")) + " --matches 2");
  ASSERT_EQ(sim.status, 0) << sim.output;
  EXPECT_NE(sim.output.find("\"matches\": 2"), std::string::npos) << sim.output;
  // The simulator is the game's own executable under its other name, not a second copy of it.
  EXPECT_TRUE(std::filesystem::is_symlink(Program("pisti-sim")));
  EXPECT_EQ(std::filesystem::read_symlink(Program("pisti-sim")), "pisti") << "relative, so the folder can move";
}

}  // namespace
