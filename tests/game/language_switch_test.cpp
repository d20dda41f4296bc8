// A change of language while the lobby shows: every text on the screen reads at once as it would on
// a lobby opened in that language, the open popups' included.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/game_controller.h"
#include "game/core/match_history.h"
#include "tests/game/lobby_fixture.h"

namespace game {
namespace {

class LanguageSwitchTest : public testing::LobbyFixture {
 protected:
  void SetUp() override {
    SeedFirstLaunch();
    prefs_.SetString("Tutorial", "Finished");
    prefs_.SetInt("Last Level", 100000);
    // Counts in the thousands are written with the language's letter ("1.2 K", "1.2 B").
    prefs_.SetInt("Pisti Count", 1234);
    prefs_.SetInt("Win Count", 4321);
  }

  // Every label shown on the screen, by its path.
  std::map<std::string, std::string> ShownTexts() {
    std::map<std::string, std::string> texts;
    Collect(Eng().Current()->GetScene().Root(), texts);
    return texts;
  }
  static void Collect(const engine::Node& node, std::map<std::string, std::string>& texts) {
    if (!node.Active()) return;
    if (node.text && !node.text->text.empty()) texts[node.Path()] = node.text->text;
    for (const auto& child : node.Children()) Collect(*child, texts);
  }

  // A fresh run in `language` with the given controls tapped, as the player would see it.
  std::map<std::string, std::string> FreshLobby(const std::string& language, std::initializer_list<const char*> taps) {
    prefs_.SetString("Game Language", language);
    StartRun();
    Run(0.5);
    for (const char* name : taps) Tap(name, 1.5);
    return ShownTexts();
  }

  void AddHistory() {
    MatchHistory history(prefs_, log_);
    engine::PreferenceChanges changes;
    for (const char* result : {"won", "lost", "left"}) {
      MatchRecord record;
      record.endedAt = 1798000000;
      record.number = 12;
      record.result = result;
      history.Record(record, changes);
    }
    prefs_.Commit(changes);
  }
};

TEST_F(LanguageSwitchTest, TheLanguageButtonTurnsTheWholeLobbyAtOnce) {
  for (const auto& [from, to] : {std::pair{"ENG", "TR"}, std::pair{"TR", "ENG"}}) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    const auto expected = FreshLobby(to, {"SettingsButton"});
    FreshLobby(from, {"SettingsButton"});
    Tap("languageButton", 1.f / 60);
    EXPECT_EQ(ShownTexts(), expected);
    EXPECT_EQ(TextOf("PlayButton/Txt"), std::string(to) == "TR" ? "OYNA" : "PLAY");
  }
}

TEST_F(LanguageSwitchTest, AResetToTheDevicesLanguageTurnsTheLobbyBehindThePopup) {
  SeedFirstLaunch("tr_TR.UTF-8");
  const auto expected = FreshLobby("TR", {});
  FreshLobby("ENG", {"SettingsButton"});
  Tap("cancel", 1.5);
  ASSERT_FALSE(Shown("settingPopup"));
  EXPECT_EQ(ShownTexts(), expected);
}

TEST_F(LanguageSwitchTest, AnOpenStatisticsPopupIsFilledAgainOnThePageItShows) {
  AddHistory();
  for (const char* page : {"StatsSummaryTab", "StatsMatchesTab"}) {
    SCOPED_TRACE(page);
    const auto expected = FreshLobby("TR", {"StatsButton", page});
    FreshLobby("ENG", {"StatsButton", page});
    prefs_.SetString("Game Language", "TR");
    TellLanguageChanged(*Eng().Current());
    EXPECT_EQ(ShownTexts(), expected);
  }
}

}  // namespace
}  // namespace game
