/*
 * Drives the popup toggle frame by frame and checks the scale, the active flags and the order of
 * the steps. The fixture holds two hidden nodes; Toggle starts the routine on the screen and Run
 * advances it at 60 frames a second. The same call opens a hidden popup and closes a shown one, so
 * the tests let an opening run out before they toggle again. Steps write into one shared list,
 * which is compared at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/popup.h"
#include "tests/engine/engine_test_support.h"

namespace game {
namespace {

// A popup with its dimmer on a bare screen, and the order in which the toggle's steps ran.
class PopupToggleTest : public ::testing::Test {
 protected:
  // Both nodes start inactive because Toggle takes no direction: the first call must find a closed
  // popup in order to open it.
  PopupToggleTest() {
    dimmer_ = &fixture_.Scene().Root().AddChild("dimmer");
    popup_ = &fixture_.Scene().Root().AddChild("popup");
    dimmer_->SetActive(false);
    popup_->SetActive(false);
  }
  // Each entry captures the state at its moment, such as the scale on opening or whether the
  // dimmer is still active on hiding. The lambdas hold `this`, so the steps must not outlive the
  // test. std::to_string prints six decimals, hence "0.000000" in the expectations.
  popup::Steps Recording() {
    popup::Steps steps;
    steps.opening = [this] { seen_.push_back("opening at " + std::to_string(popup_->LocalScale().x)); };
    steps.opened = [this] { seen_.push_back("opened"); };
    steps.closing = [this] { seen_.push_back("closing"); };
    steps.shrunk = [this] { seen_.push_back(popup_->Active() ? "shrunk, shown" : "shrunk, hidden"); };
    steps.hidden = [this] { seen_.push_back(dimmer_->Active() ? "hidden, dimmer shown" : "hidden"); };
    return steps;
  }
  void Toggle(const popup::Spring& spring, popup::Steps steps) {
    fixture_.Screen().StartRoutine(popup::Toggle(fixture_.Tweens(), dimmer_, popup_, spring, std::move(steps)));
  }
  // Frames until `seconds` of game time have passed.
  void Run(double seconds) { fixture_.Frames(static_cast<int>(seconds * 60 + 0.5)); }

  enginetest::EngineFixture fixture_;
  engine::Node* dimmer_ = nullptr;
  engine::Node* popup_ = nullptr;
  std::vector<std::string> seen_;
};

TEST_F(PopupToggleTest, EachSpringOpensThroughItsOvershootAndDipAndClosesTheSameWay) {
  struct Case {
    const char* name;
    popup::Spring spring;
    popup::Spring expected;
  };
  // The lobby's and the deck end's popups dip to 0.9, the in-match menu's to 0.8; the result popups
  // spring wider and slower.
  const Case cases[] = {{"lobby", popup::kLobby, {1.2f, 0.9f, 0.2f}},
                        {"table", popup::kTable, {1.2f, 0.8f, 0.2f}},
                        {"result", popup::kResult, {1.3f, 0.8f, 0.3f}}};
  for (const Case& c : cases) {
    const popup::Spring& s = c.spring;
    EXPECT_FLOAT_EQ(s.overshoot, c.expected.overshoot) << c.name;
    EXPECT_FLOAT_EQ(s.settle, c.expected.settle) << c.name;
    EXPECT_FLOAT_EQ(s.stepSeconds, c.expected.stepSeconds) << c.name;
    Toggle(s, {});
    // No frame has run yet, so the nodes must be shown, at scale 0, by the start of the routine
    // itself.
    EXPECT_TRUE(dimmer_->Active() && popup_->Active()) << c.name;
    EXPECT_FLOAT_EQ(popup_->LocalScale().x, 0.f) << c.name;
    // Opening has three legs of equal length. For the lobby each takes 0.2 s, or 12 frames, and
    // ends at 1.2, 0.9 and 1.
    for (float scale : {s.overshoot, s.settle, 1.f}) {
      Run(s.stepSeconds);
      EXPECT_NEAR(popup_->LocalScale().x, scale, 1e-3) << c.name;
    }
    // Closing has two legs, up to the overshoot and then down to 0, without the dip.
    Toggle(s, {});
    Run(s.stepSeconds);
    EXPECT_NEAR(popup_->LocalScale().x, s.overshoot, 1e-3) << c.name;
    Run(s.stepSeconds);
    EXPECT_NEAR(popup_->LocalScale().x, 0.f, 1e-3) << c.name;
    // The two closing legs have used up part of the hide delay, so just the rest is run; for the
    // lobby that is the delay less 0.4 s.
    Run(popup::kHideDelaySeconds - 2 * s.stepSeconds);
    EXPECT_FALSE(dimmer_->Active() || popup_->Active()) << c.name << ": hidden " << popup::kHideDelaySeconds
                                                        << " s after the close began";
  }
}

TEST_F(PopupToggleTest, ThePopupsOwnStepsRunAtTheirMoments) {
  Toggle(popup::kLobby, Recording());
  // Three lobby legs of 0.2 s, so "opened" is recorded before the second toggle.
  Run(0.6);
  Toggle(popup::kLobby, Recording());
  Run(0.4);
  // "shrunk" comes while the popup is still active, and "hidden" after the dimmer has gone.
  const std::vector<std::string> expected = {"opening at 0.000000", "opened", "closing", "shrunk, shown", "hidden"};
  EXPECT_EQ(seen_, expected);
}

TEST_F(PopupToggleTest, AnOpeningDelayKeepsThePopupHiddenUntilItHasPassed) {
  popup::Steps steps = Recording();
  steps.openDelaySeconds = 0.4;
  Toggle(popup::kLobby, std::move(steps));
  // 0.3 s falls short of the 0.4 s delay; the next 0.2 s bring the total to 0.5 s, past the delay
  // but still within the first leg.
  Run(0.3);
  EXPECT_FALSE(popup_->Active());
  EXPECT_TRUE(seen_.empty());
  Run(0.2);
  EXPECT_TRUE(popup_->Active() && dimmer_->Active());
  EXPECT_EQ(seen_.front(), "opening at 0.000000");
}

TEST_F(PopupToggleTest, APopupThatIsGoneMeanwhileIsLeftAlone) {
  popup::Steps steps = Recording();
  steps.openDelaySeconds = 0.4;
  Toggle(popup::kLobby, std::move(steps));
  // The popup goes during the delay, and the 0.6 s that follow are long enough for the opening to
  // fall due. From here the test reads the dimmer and the list, not popup_.
  fixture_.Scene().Destroy(popup_);
  Run(0.6);
  EXPECT_TRUE(seen_.empty()) << "no step runs for a popup that went away";
  EXPECT_FALSE(dimmer_->Active()) << "no dimmer is left without its popup";
}

}  // namespace
}  // namespace game
