// The tap script under tests/game/data plays a whole tutorial from the lobby's offer, as a script
// given to the game would; and the turn indicators and the bot's pauses in free play.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/script.h"
#include "tests/game/tutorial_fixture.h"

namespace game::tutorialtest {
namespace {

// Lets the script run the fixture's engine frame by frame.
class FixtureDriver : public engine::Driver {
 public:
  FixtureDriver(engine::Engine& engine, std::function<void(double)> advance)
      : engine_(engine), advance_(std::move(advance)) {}
  engine::Engine& GetEngine() override { return engine_; }
  void Advance(double seconds) override { advance_(seconds); }
  bool Screenshot(const std::filesystem::path&) override { return false; }

 private:
  engine::Engine& engine_;
  std::function<void(double)> advance_;
};

using TutorialScriptTest = TutorialFixture;

TEST_F(TutorialScriptTest, TheWalkthroughPlaysTheWholeTutorialFromTheLobbysOffer) {
  prefs_.SetString("Tutorial", "");  // never offered yet
  engine_->LoadScreen("Splash");
  Frame();
  std::ifstream script(std::filesystem::path(__FILE__).parent_path() / "data" / "tutorial_walkthrough.txt");
  ASSERT_TRUE(script.is_open());
  FixtureDriver driver(*engine_, [this](double seconds) { Run(seconds); });
  EXPECT_TRUE(engine::RunScript(script, driver));

  EXPECT_EQ(engine_->CurrentName(), "Lobby");
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Finished");
  EXPECT_EQ(Events("throw").size(), 48u);
  EXPECT_EQ(Events("matchEnd").size(), 1u);
  for (const std::string& line : log_.Lines()) {
    EXPECT_EQ(line.find("tap: no active node"), std::string::npos) << line;
  }
}

TEST_F(TutorialScriptTest, EachThrowHandsTheTurnIndicatorOver) {
  StartTutorial();
  for (int n : {1, 2, 3}) TouchPanel(n);
  const auto alpha = [&](const char* name) { return Find(name)->image->color.a; };
  // The opponent's S11 has lit the player's indicator by the time C11 is let go.
  ASSERT_TRUE(RunUntil([&] { return CanThrow("C11"); }));
  Run(0.35);
  EXPECT_FLOAT_EQ(alpha("playerIndicatorIn"), 1.f);
  EXPECT_FLOAT_EQ(alpha("opponentIndicatorIn"), 0.f);
  ThrowPrompted("C11");
  Run(0.3);
  EXPECT_FLOAT_EQ(alpha("playerIndicatorIn"), 0.f);
  EXPECT_FLOAT_EQ(alpha("opponentIndicatorOut"), 1.f);
}

TEST_F(TutorialScriptTest, InFreePlayTheBotAnswersAfterItsPauseAndLeadsFreshHandsLater) {
  StartTutorial();
  PlayWholeTutorial();
  const std::vector<std::string> throws = Events("throw");
  ASSERT_EQ(throws.size(), 48u);
  // Free play starts with the opponent's H07, throw 17 of the deal; from then on each player throw is
  // answered by the next opponent throw.
  constexpr double kFrame = 1.0 / 60;
  for (std::size_t i = 17; i + 1 < throws.size(); i += 2) {
    ASSERT_NE(throws[i].find("\"side\":\"player\""), std::string::npos) << throws[i];
    const double pause = TimeOf(throws[i + 1]) - TimeOf(throws[i]);
    // The player's fourth card of a hand pair empties both hands; the bot then leads the next pair.
    const bool leadsFreshHands = (i - 15) % 8 == 0;
    if (leadsFreshHands) {
      EXPECT_GE(pause, 1.6 - kFrame) << throws[i + 1];
    } else {
      EXPECT_NEAR(pause, 0.8, 2 * kFrame) << throws[i + 1];
    }
  }
}

}  // namespace
}  // namespace game::tutorialtest
