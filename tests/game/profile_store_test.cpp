// The gateway's start and the splash screen against a store that holds a player's progress: a
// broken start counter is repaired alone, and an old score file is taken over only once.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "game/core/app_state.h"
#include "game/core/context.h"
#include "game/screens/screens.h"
#include "tests/engine/prefs_test_support.h"

namespace game {
namespace {

// Remembers "App Session" after every commit: what a kill at that moment would leave.
class CommitWatch : public engine::MemoryPreferences {
 public:
  using MemoryPreferences::MemoryPreferences;
  std::vector<std::optional<int>> sessions;

 protected:
  bool Persist(const engine::PreferenceChanges& changes) override {
    const bool durable = MemoryPreferences::Persist(changes);
    sessions.push_back(TryGetInt("App Session"));
    return durable;
  }
};

class ProfileStoreTest : public ::testing::Test {
 protected:
  // A player's own settings, as years of play leave them.
  void SeedPlayer() {
    prefs_.SetString("Game Language", "TR");
    prefs_.SetString("Player Name", "Ayşe");
    prefs_.SetString("Player Avatar", "7");
    prefs_.SetString("Card Style", "New");
    prefs_.SetString("Game Bg", "Gold");
    prefs_.SetString("Board Theme", "Black");
    prefs_.SetString("Card Color", "Red");
    prefs_.SetInt("Master Volume", 0);
    prefs_.SetString("Game Lenght", "101");
    prefs_.SetInt("Game Dif", 1);
    prefs_.SetInt("Win Count", 40);
  }

  // One start of the app: the splash screen runs its start.
  void StartRun() {
    engine_.reset();
    context_.reset();
    state_ = std::make_unique<AppState>();
    engine::EngineServices services{prefs_, log_, &art_, {}, 7};
    services.device.systemLanguage = "en_US";
    services.device.dataFolder = folder_.path();
    engine_ = std::make_unique<engine::Engine>(services);
    context_ = std::make_unique<GameContext>(*engine_, *state_);
    RegisterScreens(*engine_, *context_);
    engine_->LoadScreen("Splash");
    engine_->Step(1.f / 60);
  }

  void WriteOldScores(const std::string& pisti, const std::string& wins) {
    std::ofstream(folder_.path() / "user_score.xml")
        << "<Scores>\n  <Value>" << pisti << "</Value>\n  <Value>" << wins << "</Value>\n</Scores>\n";
  }

  enginetest::TempFolder folder_;
  CommitWatch prefs_;
  engine::Log log_;
  art::Catalog art_ = art::MakeGameArt();
  std::unique_ptr<AppState> state_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<GameContext> context_;
};

TEST_F(ProfileStoreTest, AnUnreadableStartCounterIsRepairedAloneAndNoSettingIsReset) {
  // Text, numbers past the int range, a real (1e308, as another tool would store it), below 0.
  const engine::PreferenceValue unreadable[] = {std::string("many"), std::string("1e308"), 2147483648LL,
                                                9223372036854775807LL, engine::OtherKind{}, -3LL};
  for (const auto& value : unreadable) {
    prefs_ = CommitWatch({{"App Session", value}});
    SeedPlayer();
    prefs_.sessions.clear();
    const engine::PreferenceStore::Values before = [&] {
      engine::PreferenceStore::Values all;
      for (const char* key : {"Game Language", "Player Name", "Player Avatar", "Card Style", "Game Bg", "Board Theme",
                              "Card Color", "Game Lenght"})
        all[key] = prefs_.GetString(key);
      return all;
    }();
    log_.Clear();
    StartRun();
    for (const auto& [key, stored] : before) EXPECT_EQ(engine::PreferenceValue(prefs_.GetString(key)), stored) << key;
    EXPECT_EQ(prefs_.GetInt("Master Volume"), 0);
    EXPECT_EQ(prefs_.GetInt("Game Dif"), 1);
    EXPECT_EQ(prefs_.GetInt("App Session"), 1);
    EXPECT_EQ(log_.Lines().size(), 1u);
    // A kill after any commit of the start must not leave a first launch for the next one.
    for (const std::optional<int>& session : prefs_.sessions) EXPECT_GE(session.value_or(0), 1);
    EXPECT_EQ(prefs_.sessions.size(), 1u) << "the repair is one commit";
  }
}

TEST_F(ProfileStoreTest, AFirstLaunchIsAStoreWithoutAStartCounter) {
  SeedPlayer();
  StartRun();  // no "App Session": the defaults are written
  EXPECT_EQ(prefs_.GetString("Player Name"), "Player");
  EXPECT_EQ(prefs_.GetString("Card Style"), "Classic");
  EXPECT_EQ(prefs_.GetInt("App Session"), 1);
  EXPECT_EQ(prefs_.GetInt("Win Count"), 40) << "statistics are never first-launch values";
}

TEST_F(ProfileStoreTest, TheLargestStartCounterStaysWhereItIs) {
  SeedPlayer();
  prefs_.SetInt("App Session", INT_MAX);
  StartRun();
  StartRun();
  EXPECT_EQ(prefs_.GetInt("App Session"), INT_MAX);
  EXPECT_EQ(prefs_.GetString("Player Name"), "Ayşe");
}

TEST_F(ProfileStoreTest, OldScoresAreTakenOverOnceEvenWhenTheFileComesBack) {
  SeedPlayer();
  prefs_.SetInt("App Session", 3);
  prefs_.SetInt("Win Count", 4);
  WriteOldScores("14", "6");
  StartRun();
  EXPECT_EQ(prefs_.GetInt("Pisti Count"), 14);
  EXPECT_EQ(prefs_.GetInt("Win Count"), 6);
  EXPECT_EQ(state_->stats.winGeneral, 6);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "user_score.xml"));

  // More play, then the file is there again (it could not be deleted, or a backup brought it back).
  prefs_.SetInt("Win Count", 7);
  prefs_.SetInt("Pisti Count", 15);
  WriteOldScores("14", "6");
  StartRun();
  EXPECT_EQ(prefs_.GetInt("Pisti Count"), 15);
  EXPECT_EQ(prefs_.GetInt("Win Count"), 7);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "user_score.xml"));
}

TEST_F(ProfileStoreTest, OldScoresNeverLowerWhatTheStoreCounts) {
  struct Case {
    const char* label;
    int storedPisti, storedWins;
    const char *oldPisti, *oldWins;
    int pisti, wins;
  };
  const Case cases[] = {
      {"the store counts more", 90, 28, "5", "2", 90, 28},
      {"the old file counts more", 3, 1, "14", "6", 14, 6},
      {"each counts more of one", 3, 28, "14", "6", 14, 28},
      {"equal", 14, 6, "14", "6", 14, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    prefs_ = CommitWatch();
    SeedPlayer();
    prefs_.SetInt("App Session", 3);
    prefs_.SetInt("Pisti Count", c.storedPisti);
    prefs_.SetInt("Win Count", c.storedWins);
    WriteOldScores(c.oldPisti, c.oldWins);
    StartRun();
    EXPECT_EQ(prefs_.GetInt("Pisti Count"), c.pisti);
    EXPECT_EQ(prefs_.GetInt("Win Count"), c.wins);
    EXPECT_EQ(state_->stats.winGeneral, c.wins);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "user_score.xml"));
  }
}

}  // namespace
}  // namespace game
