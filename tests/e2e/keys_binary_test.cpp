// The keyboard through `pisti --headless --script`: in the lobby Esc closes its popups one at a
// time and does nothing when none is open, and Enter applies the settings; in the tutorial Esc
// opens and closes its menu.

#include <gtest/gtest.h>

#include "e2e_support.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

using e2e::RunHeadless;
using e2e::ScratchDir;

// Looks for the name with its closing quote and one space after the colon, as the dump spells it,
// so the start of a longer name does not match.
bool Has(const std::string& dump, const std::string& name) {
  return dump.find("\"name\": \"" + name + "\"") != std::string::npos;
}

// One run walks through all the states and the dumps are read after it has ended. Each key press
// sits between two dumps, so comparing neighbours shows what that one press changed.
TEST(KeysBinary, EscapeClosesTheLobbysPopupsOneAtATimeAndEnterApplies) {
  ScratchDir dir;
  auto dump = [&](const std::string& name) { return "dump " + (dir / (name + ".json")).string() + "\n"; };
  const auto run = RunHeadless(dir, "wait 2.5\n" + dump("offer") +
                                     "key Escape\nwait 1.5\n" + dump("declined") +
                                     "key Escape\nwait 1\n" + dump("bare") +
                                     "tap SettingsButton\nwait 1\ntap AvatarButton\nwait 1\n" + dump("avatars") +
                                     "key Escape\nwait 1\n" + dump("settings") +
                                     "tap NameInput\ntype Deniz\nkey Return\nwait 1.2\n" + dump("applied") + "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto read = [&](const std::string& name) { return e2e::ReadFile(dir / (name + ".json")); };
  // Asserted rather than expected: if the popup were not here, its absence in the next dump would
  // prove nothing.
  ASSERT_TRUE(Has(read("offer"), "tutorialPopup"));
  EXPECT_FALSE(Has(read("declined"), "tutorialPopup")) << "Esc answers the tutorial offer with no";
  const std::string bare = read("bare");
  EXPECT_NE(bare.find("\"screen\": \"Lobby\""), std::string::npos) << "Esc on a bare lobby quits nothing";
  EXPECT_FALSE(Has(bare, "settingPopup") || Has(bare, "tutorialPopup") || Has(bare, "AvatarPopup"));
  // The avatar popup was opened from the settings, so the one Esc that follows must remove it and
  // leave the settings standing.
  ASSERT_TRUE(Has(read("avatars"), "AvatarPopup"));
  EXPECT_FALSE(Has(read("settings"), "AvatarPopup")) << "the topmost popup closes first";
  EXPECT_TRUE(Has(read("settings"), "settingPopup"));
  EXPECT_FALSE(Has(read("applied"), "settingPopup"));

  engine::Log log;
  // Opened once the game has ended, to see what it stored and not just what it showed.
  auto prefs = engine::OpenPreferences(dir / "data" / "preferences.db", log);
  EXPECT_EQ(prefs->GetString("Tutorial"), "Know");
  EXPECT_EQ(prefs->GetString("Player Name"), "Deniz") << "Enter applied the typed name";
}

TEST(KeysBinary, EscapeOpensAndClosesTheTutorialsMenu) {
  ScratchDir dir;
  const std::string open = (dir / "open.json").string(), closed = (dir / "closed.json").string();
  // LogoutYes accepts the tutorial offer, where LogoutNo would decline it. The two dumps then
  // catch the menu after the first Esc and after the second.
  const auto run = RunHeadless(dir, "wait 2.5\ntap LogoutYes\nwait 4\nkey Escape\nwait 1\ndump " + open +
                                     "\nkey Escape\nwait 1\ndump " + closed + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string a = e2e::ReadFile(open), b = e2e::ReadFile(closed);
  EXPECT_NE(a.find("\"screen\": \"Tutorial\""), std::string::npos);
  EXPECT_TRUE(Has(a, "settingPopup"));
  EXPECT_FALSE(Has(b, "settingPopup"));
  EXPECT_NE(b.find("\"screen\": \"Tutorial\""), std::string::npos) << "closing the menu leaves nothing";
}

}  // namespace
