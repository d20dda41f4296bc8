// The Game screen keeps the match model in step with its table: whenever the table waits for a throw,
// the model holds the very hands and middle the table shows, and at each deal's end it has credited
// the scores and pişti the table shows.

#include <gtest/gtest.h>

#include "game/model/match.h"
#include "game_screen_fixture.h"

namespace game::matchtest {
namespace {

class MatchModelScreenTest : public GameScreenFixture {
 protected:
  // What the table shows against what the model holds, "" when they agree.
  std::string Disagreement() const {
    const MatchState& match = state_.match;
    if (CodesOf(match.hands[kPlayerSeat]) != state_.deck.playerTurnCards) return "the player's hand";
    if (CodesOf(match.hands[kOpponentSeat]) != state_.deck.opponentTurnCards) return "the opponent's hand";
    if (CodesOf(match.middle) != state_.deck.cardsInTheMiddle) return "the middle";
    if (match.score[kPlayerSeat] != state_.score.playerScore) return "the player's score";
    if (match.score[kOpponentSeat] != state_.score.opponentScore) return "the opponent's score";
    if (match.pisti[kPlayerSeat] != state_.score.playerPistiScore) return "the player's pişti";
    if (match.pisti[kOpponentSeat] != state_.score.opponentPistiScore) return "the opponent's pişti";
    return "";
  }
};

TEST_F(MatchModelScreenTest, TheModelHoldsWhatTheTableShowsAtEveryTurnAndEveryDealEnd) {
  for (const int difficulty : {0, 2}) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty);
    prefs_.SetInt("Game Dif", difficulty);
    StartMatch();
    EXPECT_EQ(SideName(state_.match.opener), Last("matchStart")->Text("opener"));
    int checkedTurns = 0;
    std::string disagreement;
    onFrame_ = [&] {
      // A turn open for a throw: the table has settled the last one.
      const bool playerWaited = TableAcceptsThrow();
      const bool botWaited = state_.turn.playerTurn == "2" && !state_.deck.takenProtection &&
                             !state_.deck.opponentTurnCards.empty();
      if ((playerWaited || botWaited) && disagreement.empty()) {
        disagreement = Disagreement();
        ++checkedTurns;
      }
    };
    const int dealsBefore = dealsEnded_;
    PlayOutDeal();
    ASSERT_TRUE(RunUntil([&] { return dealsEnded_ > dealsBefore; }, 5)) << "the deal did not end";
    onFrame_ = nullptr;
    EXPECT_EQ(disagreement, "") << "after " << checkedTurns << " turns";
    EXPECT_GT(checkedTurns, 40);
    EXPECT_TRUE(state_.match.dealOver);
    Run(1.0);  // the final pile reaches its taker
    EXPECT_EQ(Disagreement(), "") << "at the deal's end";
    EXPECT_EQ(state_.match.takenCount[kPlayerSeat] + state_.match.takenCount[kOpponentSeat] +
                  static_cast<int>(state_.match.middle.size()),
              52);
  }
}

}  // namespace
}  // namespace game::matchtest
