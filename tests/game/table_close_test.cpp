// Closing the game at any moment: a match already decided is recorded even when its popup has not
// opened yet, and a match still being played records nothing.

#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

class ClosingTest : public GameScreenFixture {};

TEST_F(ClosingTest, AMatchDecidedBeforeItsPopupIsStillRecordedOnce) {
  StartMatch();
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 5));
  state_.score.playerScore = 80;
  PlayOutDeal();
  ASSERT_TRUE(RunUntil([&] { return state_.logic.gameEnd; }, 5));
  ASSERT_FALSE(Shown("PlayAgainButton")) << "closed before the popup opened";
  ASSERT_EQ(prefs_.GetString("Last Game"), "started");
  engine_->Close();
  EXPECT_EQ(prefs_.GetString("Last Game"), "done");
  EXPECT_EQ(prefs_.GetInt("Win Count"), 1);
  EXPECT_EQ(prefs_.GetInt("Win Streak"), 1);
  // Were the popup's routine to go on after all, it would not count the match again.
  Run(2);
  EXPECT_EQ(prefs_.GetInt("Win Count"), 1);
  EXPECT_EQ(prefs_.GetInt("Win Streak"), 1);
}

TEST_F(ClosingTest, AMatchStillBeingPlayedRecordsNothing) {
  prefs_.SetInt("Win Streak", 2);
  StartMatch();
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 5));
  ThrowWhenAccepted(state_.deck.playerTurnCards.front());
  Run(1);
  engine_->Close();
  EXPECT_EQ(prefs_.GetString("Last Game"), "started") << "the lobby will treat it as left";
  EXPECT_EQ(prefs_.GetInt("Win Count"), 0);
  EXPECT_EQ(prefs_.GetInt("Win Streak"), 2);
}

}  // namespace
}  // namespace game::matchtest
