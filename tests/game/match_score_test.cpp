// Scoring on the real Game screen: the middle score, what captures and pişti credit, the score
// colours at the target, the floating "+N" and the most-cards bonus.

#include "game/match/score_manager.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

// Calls the score manager directly on a started match instead of throwing cards, then checks the
// shared score state and the labels that show it. The tests put the scores, middle points or card
// counts they need into state_, make the call, and run frames where the result is animated or
// delayed. The rows of a table share one match, so what a row leaves behind carries into the next
// unless the loop sets it again.
enum class Colour { White, Gold };

// Whatever is not exactly kGold counts as White, so an expected White only proves that the label
// is not gold.
Colour ColourOf(engine::Node* label) {
  return label->text->color == ScoreManager::kGold ? Colour::Gold : Colour::White;
}
void Paint(engine::Node* label, Colour colour) {
  label->text->color = colour == Colour::Gold ? ScoreManager::kGold : ScoreManager::kWhite;
}

class ScoreTest : public GameScreenFixture {
 protected:
  // The four middle cards carry no points, so the middle score starts at 0. A failed wait is fatal
  // here, and the test body then does not run.
  void SetUp() override {
    StartMatch(ArrangedDeal{"player", {"C02", "D03", "H04", "S05"}, {"H07"}, {"D07"}, {0, 0, 0, 0}});
    ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 5));
  }
  ScoreManager& Scores() { return Get<ScoreManager>(); }
  engine::Node* PlayerLabel() { return Find("playerScoreCounter"); }
  engine::Node* OpponentLabel() { return Find("opponentScoreCounter"); }
};

// The middle column is a running total, so the order of the rows matters: 0 + 3 = 3, + 2 = 5, + 1
// = 6, + 1 = 7, and the last two cards leave it at 7.
TEST_F(ScoreTest, OnlyCardsWithPointsRaiseAndBounceTheMiddleScore) {
  const struct {
    const char* card;
    int middle;
    bool bounces;
  } cases[] = {{"D09", 3, true}, {"C01", 5, true},  {"H13", 6, true},
               {"S10", 7, true}, {"C11", 7, false}, {"H09", 7, false}};
  for (const auto& c : cases) {
    // Lets the previous row's bounce die out; otherwise C11 would still see the label enlarged by
    // S10. The short run after the call then samples the scale in mid-bounce.
    Run(0.5);
    Scores().ScoreValueControl(c.card);
    Run(0.05);
    EXPECT_EQ(state_.score.scoreInTheMiddle, c.middle) << c.card;
    EXPECT_EQ(TextOf("MiddleScore"), std::to_string(c.middle)) << c.card;
    EXPECT_EQ(Find("MiddleScore")->LocalScale().x > 1.01f, c.bounces) << c.card;
  }
}

TEST_F(ScoreTest, PistiCreditsItsOwnPointsAndDropsThePilesPoints) {
  const struct {
    Capture kind;
    int gained;
  } cases[] = {{Capture::Pisti, 10}, {Capture::PistiJack, 25}, {Capture::Normal, 0}};
  for (const auto& c : cases) {
    // The score adds up over the rows, so only the difference is compared. With 2 in the middle a
    // gain of 10, not 12, shows that the pile's points are dropped.
    const int before = state_.score.playerScore;
    state_.score.scoreInTheMiddle = 2;  // two aces, or two jacks
    Scores().AddPistiScore("player", c.kind);
    EXPECT_EQ(state_.score.playerScore - before, c.gained) << CaptureName(c.kind);
    if (c.gained == 0) continue;  // what is no pişti leaves the middle alone
    EXPECT_EQ(state_.score.scoreInTheMiddle, 0);
    EXPECT_EQ(TextOf("MiddleScore"), "0");
    EXPECT_EQ(TextOf("playerScoreCounter"), std::to_string(state_.score.playerScore));
  }
  // Sides other than the two change nothing.
  state_.score.scoreInTheMiddle = 4;
  Scores().AddPistiScore("", Capture::Pisti);
  Scores().AddPlayersScore("bot");
  EXPECT_EQ(state_.score.scoreInTheMiddle, 4);
  EXPECT_EQ(state_.score.opponentScore, 0);
}

// The middle is credited to the side first and the totals are compared afterwards. 41 + 10 = 51
// against 51 is a tie, so both end white, while 50 + 5 = 55 against 52 moves the gold to the
// player. The leader can also turn gold on the other side's capture: 60 against 50 + 5.
TEST_F(ScoreTest, SideAtTheTargetThatLeadsTurnsGold) {
  const struct {
    const char* length;
    const char* side;
    int player, opponent, middle;
    Colour playerBefore, opponentBefore, playerAfter, opponentAfter;
  } cases[] = {
      {"51", "player", 41, 40, 10, Colour::White, Colour::White, Colour::Gold, Colour::White},
      {"51", "player", 41, 51, 10, Colour::White, Colour::Gold, Colour::White, Colour::White},
      {"51", "opponent", 58, 30, 5, Colour::Gold, Colour::White, Colour::Gold, Colour::White},
      {"51", "player", 50, 52, 5, Colour::White, Colour::Gold, Colour::Gold, Colour::White},
      {"51", "player", 40, 52, 5, Colour::White, Colour::Gold, Colour::White, Colour::Gold},
      {"51", "opponent", 60, 50, 5, Colour::White, Colour::White, Colour::Gold, Colour::White},
      {"101", "player", 95, 40, 10, Colour::White, Colour::White, Colour::Gold, Colour::White},
      {"101", "player", 41, 40, 10, Colour::White, Colour::White, Colour::White, Colour::White},
  };
  for (const auto& c : cases) {
    state_.matchNumber.played.target = std::stoi(c.length);  // the length the match on the table is played to
    state_.score.playerScore = c.player;
    state_.score.opponentScore = c.opponent;
    state_.score.scoreInTheMiddle = c.middle;
    // The labels would otherwise keep the last row's colours; starting from a known one shows
    // whether gold is given, kept or taken away.
    Paint(PlayerLabel(), c.playerBefore);
    Paint(OpponentLabel(), c.opponentBefore);
    Scores().AddPlayersScore(c.side);
    const std::string row = std::string(c.length) + " " + c.side + " " + std::to_string(c.player) + ":" +
                            std::to_string(c.opponent) + " +" + std::to_string(c.middle);
    EXPECT_EQ(ColourOf(PlayerLabel()), c.playerAfter) << row;
    EXPECT_EQ(ColourOf(OpponentLabel()), c.opponentAfter) << row;
    EXPECT_EQ(TextOf("playerScoreCounter"), std::to_string(state_.score.playerScore)) << row;
    EXPECT_EQ(TextOf("opponentScoreCounter"), std::to_string(state_.score.opponentScore)) << row;
  }
}

TEST_F(ScoreTest, CreditedPointsFloatAboveTheirScoreAndGo) {
  engine_->GetRandom().ScriptOne(4242);  // the floating label's name
  state_.score.scoreInTheMiddle = 4;
  Scores().AddPlayersScore("player");
  // The label is expected 0.1 s after the credit; the extra frame makes sure that moment has
  // passed.
  Run(0.1 + 1.0 / 60);
  engine::Node* label = Find("anim4242");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Parent()->Name(), "PointCollector");
  EXPECT_EQ(label->text->text, "+4");
  // World positions are compared because the floating label hangs under PointCollector, not under
  // the score label.
  const float anchorY = PlayerLabel()->WorldPosition().y;
  Run(0.2 + 0.6);
  EXPECT_NEAR(label->WorldPosition().y, anchorY + 0.5f, 1e-3);
  EXPECT_NEAR(label->LocalScale().x, 1.5f, 1e-3);
  EXPECT_NEAR(label->text->color.a, 1, 1e-3);
  // The label was still opaque at its full height and size, and must be gone 0.2 s later.
  Run(0.2);
  EXPECT_FALSE(Shown("anim4242"));

  // A capture worth nothing floats nothing.
  state_.score.scoreInTheMiddle = 0;
  Scores().AddPlayersScore("opponent");
  Run(0.2);
  // The new label's name would not be scripted this time, so the whole container is checked
  // instead. This also catches an earlier label that was hidden but not removed.
  for (const auto& child : Find("PointCollector")->Children()) EXPECT_EQ(child->Name(), "greenPoint");
}

TEST_F(ScoreTest, SideThatTookMoreCardsGetsThreeAndTheCountsStartAgain) {
  const struct {
    int playerCards, opponentCards, playerGain, opponentGain;
  } cases[] = {{27, 25, 3, 0}, {25, 27, 0, 3}, {26, 26, 0, 0}, {0, 0, 0, 0}, {52, 0, 3, 0}};
  for (const auto& c : cases) {
    // Scores carry over between rows, so gains are measured from here. Equal counts, 26:26 or 0:0,
    // give the bonus to neither side.
    const int player = state_.score.playerScore, opponent = state_.score.opponentScore;
    state_.score.playerCardCount = c.playerCards;
    state_.score.opponentCardCount = c.opponentCards;
    Scores().GameEndCardScore();
    EXPECT_EQ(state_.score.playerScore - player, c.playerGain) << c.playerCards << ":" << c.opponentCards;
    EXPECT_EQ(state_.score.opponentScore - opponent, c.opponentGain) << c.playerCards << ":" << c.opponentCards;
    // The gain is checked right after the call, the cleared counts and their labels only after
    // half a second and one frame.
    Run(0.5 + 1.0 / 60);
    EXPECT_EQ(state_.score.playerCardCount + state_.score.opponentCardCount, 0);
    EXPECT_EQ(TextOf("PlayerTakenCounter"), "0");
    EXPECT_EQ(TextOf("OpponentTakenCounter"), "0");
  }
}

}  // namespace
}  // namespace game::matchtest
