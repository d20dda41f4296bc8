// Where the tutorial puts its panels: each one, as it waits for the player, keeps inside the screen
// and clear of the table's menu button; the picture panels leave the player's bar in view; the win
// popup keeps the longest name inside its panel.

#include <functional>
#include <string>

#include "tests/game/scene_boxes.h"
#include "tests/game/tutorial_fixture.h"

namespace game::tutorialtest {
namespace {

using testing::Box;
using testing::BoxOf;

class TutorialLayoutTest : public TutorialFixture {
 protected:
  // Every part of panel `n` that can be seen, checked where it stands now.
  void ExpectPanelInPlace(int n) {
    SCOPED_TRACE(PanelName(n));
    ASSERT_TRUE(Shown(n));
    const Box screen{-2.8125f, 2.8125f, -5.f, 5.f};
    const Box menu = BoxOf(*Find("MenuButton"));
    const Box playerBar = BoxOf(*Find("playerInfoBar"));
    const bool picture = Panel(n)->Child("Board") != nullptr;
    const std::function<void(const engine::Node&)> check = [&](const engine::Node& node) {
      if (!node.Active()) return;
      if (testing::Visible(node)) {
        const Box box = BoxOf(node);
        EXPECT_TRUE(testing::Inside(box, screen)) << node.Path() << " " << box;
        EXPECT_FALSE(testing::Overlap(box, menu)) << node.Path() << " lies under the menu button " << box;
        if (picture) {
          EXPECT_FALSE(testing::Overlap(box, playerBar)) << node.Path() << " covers the player's bar " << box;
        }
      }
      for (const auto& child : node.Children()) check(*child);
    };
    check(*Panel(n));
  }
  void WaitingForTouch(int n) {
    ASSERT_TRUE(RunUntil([&] { return PanelWaits(n); })) << PanelName(n);
    Run(1.0);  // the hand pulses at its largest within a second
    ExpectPanelInPlace(n);
    TouchPanel(n);
  }
  void WaitingForThrow(int n, const std::string& code) {
    ASSERT_TRUE(RunUntil([&] { return CanThrow(code); })) << code;
    Run(0.6);
    ExpectPanelInPlace(n);
    ThrowPrompted(code);
  }
};

TEST_F(TutorialLayoutTest, EveryPanelKeepsToTheScreenClearOfTheMenuAndThePictureOnesOffThePlayersBar) {
  prefs_.SetString("Player Name", "WWWWWWWWWWWWWWWW");
  StartTutorial();
  for (int n : {1, 2, 3}) WaitingForTouch(n);
  WaitingForThrow(4, "C11");
  for (int n : {5, 6, 7}) WaitingForTouch(n);
  WaitingForThrow(8, "D10");
  WaitingForTouch(9);
  const std::pair<int, const char*> prompts[] = {{10, "H04"}, {11, "S12"}, {12, "C02"},
                                                {13, "H10"}, {14, "S06"}, {15, "D09"}};
  for (const auto& [n, code] : prompts) WaitingForThrow(n, code);
  for (int n : {16, 17}) WaitingForTouch(n);
  bool rulesChecked = false;
  PlayFreely([&] {
    Run(1.0);
    ExpectPanelInPlace(18);
    rulesChecked = true;
  });
  if (HasFatalFailure()) return;
  EXPECT_TRUE(rulesChecked);

  // The win popup: the names keep inside the panel's cream body and apart.
  Run(2.5);
  const Box panel = BoxOf(*Find("WinPanel"));
  const float inset = 0.06f * panel.Width();
  const Box body{panel.left + inset, panel.right - inset, panel.bottom, panel.top};
  for (const char* label : {"playerWinName", "opponentWinName", "playerSubTxt", "opponentSubTxt"}) {
    EXPECT_TRUE(testing::Inside(BoxOf(*Find(label)), body)) << label << " " << BoxOf(*Find(label));
  }
  EXPECT_FALSE(testing::Overlap(BoxOf(*Find("playerWinName")), BoxOf(*Find("opponentWinName"))));
}

}  // namespace
}  // namespace game::tutorialtest
