// The end of a deal on the real Game screen: the final pile, the most-cards bonus, the match-end
// decision, the deck-end popup and its "New Deck" button.

#include "game/model/card_code.h"
#include "game/match/deck_end_manager.h"
#include "game/match/game_logic.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

// How a played-out deal stands just before its end is handled, and what must follow. The scores
// are those after the final pile and the bonus.
struct DeckEndCase {
  const char* name;
  const char* length;
  const char* lastTaken;
  const char* bonus;
  int player, opponent;
  const char* outcome;  // "deckEnd", "won" or "lost"
};

class DeckEndTest : public GameScreenFixture, public ::testing::WithParamInterface<DeckEndCase> {
 protected:
  // Plays a whole deal, then, in the 0.6 s before its end is handled, sets who took last, the taken
  // counts and the scores so that the end comes out as the case says.
  void PlayToArrangedEnd(const DeckEndCase& c) {
    prefs_.SetString("Game Lenght", c.length);
    StartMatch();
    PlayOutDeal();
    Run(0.6);
    ASSERT_FALSE(Last("dealEnd"));
    pile_ = Names(state_.deck.thrownCards);
    pilePoints_ = 0;
    for (const std::string& code : pile_) pilePoints_ += CardValue(code);
    const std::string taker = c.lastTaken;
    const int pile = taker.empty() ? 0 : static_cast<int>(pile_.size());
    const int points = taker.empty() ? 0 : pilePoints_;
    const std::string bonus = c.bonus;
    int playerCards = bonus == "player" ? 30 : bonus == "opponent" ? 22 : 26;
    int opponentCards = bonus == "player" ? 22 : bonus == "opponent" ? 30 : 26;
    if (taker.empty()) playerCards = opponentCards = 0;
    (taker == "player" ? playerCards : opponentCards) -= pile;
    ScoreState& score = state_.score;
    score.playerCardCount = playerCards;
    score.opponentCardCount = opponentCards;
    score.playerScore = c.player - (taker == "player" ? points : 0) - (bonus == "player" ? 3 : 0);
    score.opponentScore = c.opponent - (taker == "opponent" ? points : 0) - (bonus == "opponent" ? 3 : 0);
    state_.deck.lastTaken = taker;
    ASSERT_TRUE(RunUntil([&] { return Last("dealEnd").has_value(); }, 1));
    Run(0.5);
  }
  Codes pile_;
  int pilePoints_ = 0;
};

TEST_P(DeckEndTest, DealEndsAsTheScoresSay) {
  const DeckEndCase& c = GetParam();
  PlayToArrangedEnd(c);
  const Event end = *Last("dealEnd");
  const bool taken = !std::string(c.lastTaken).empty();
  EXPECT_EQ(end.Text("lastTaken"), c.lastTaken);
  EXPECT_EQ(end.Int("finalCards"), taken ? static_cast<int>(pile_.size()) : 0);
  EXPECT_EQ(end.Int("finalPoints"), taken ? pilePoints_ : 0);
  EXPECT_EQ(end.Text("bonus"), c.bonus);
  EXPECT_EQ(end.Int("player"), c.player);
  EXPECT_EQ(end.Int("opponent"), c.opponent);
  EXPECT_EQ(state_.score.playerScore, c.player);
  EXPECT_EQ(state_.score.opponentScore, c.opponent);
  // Nobody takes the pile of a deal without captures: it stays where it lies.
  EXPECT_EQ(state_.deck.thrownCards.size(), taken ? 0u : pile_.size());

  const std::string outcome = c.outcome;
  EXPECT_EQ(Shown("endTurnPopup"), outcome == "deckEnd");
  EXPECT_EQ(Shown("endWinPopup"), outcome == "won");
  EXPECT_EQ(Shown("endLosePopup"), outcome == "lost");
  EXPECT_EQ(state_.logic.gameEnd, outcome != "deckEnd");
  if (outcome == "deckEnd") {
    EXPECT_FALSE(Last("matchEnd"));
    // The deal's taken piles are gone; the final pile reaches its stack afterwards.
    EXPECT_EQ(state_.deck.usedCards.size(), taken ? pile_.size() : 0u);
    EXPECT_EQ(TextOf("titleTxt"), "Turn End");
    EXPECT_EQ(TextOf("dealCardsTxt"), "New Deck");
    EXPECT_EQ(TextOf("playerScoreTxt"), std::to_string(c.player));
    EXPECT_EQ(TextOf("opponentScoreTxt"), std::to_string(c.opponent));
    const auto colour = [&](const char* label) { return Find(label)->text->color; };
    EXPECT_EQ(colour("playerScoreTxt"), c.player >= c.opponent ? DeckEndManager::kGreen : DeckEndManager::kRed);
    EXPECT_EQ(colour("opponentScoreTxt"), c.opponent >= c.player ? DeckEndManager::kGreen : DeckEndManager::kRed);

    // The next deal starts clean, without what the last one left in the middle.
    Cards leftBehind = state_.deck.thrownCards;
    leftBehind.insert(leftBehind.end(), state_.deck.usedCards.begin(), state_.deck.usedCards.end());
    engine_->TapNode("NewDeckButton");
    Run(0.1);
    for (const engine::NodeRef& card : leftBehind) EXPECT_FALSE(card) << "a card of the old deal is still there";
    EXPECT_EQ(Events("deal").size(), 2u);
    EXPECT_TRUE(CardsConserved());
  } else {
    const Event matchEnd = *Last("matchEnd");
    EXPECT_EQ(matchEnd.Text("winner"), outcome == "won" ? "player" : "opponent");
    EXPECT_EQ(matchEnd.Int("player"), c.player);
    EXPECT_EQ(prefs_.GetString("Last Game"), "done");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeckEndTest,
    ::testing::Values(DeckEndCase{"TieAtTheTargetDealsAgain", "51", "player", "player", 51, 51, "deckEnd"},
                      DeckEndCase{"LeaderAtTheTargetWins", "51", "player", "player", 58, 51, "won"},
                      DeckEndCase{"OpponentPastTheTargetWins", "51", "opponent", "player", 50, 52, "lost"},
                      DeckEndCase{"BelowTheTargetDealsAgain", "51", "player", "opponent", 40, 30, "deckEnd"},
                      DeckEndCase{"LongMatchGoesOnBelowItsTarget", "101", "player", "player", 100, 60, "deckEnd"},
                      DeckEndCase{"LongMatchEndsPastItsTarget", "101", "opponent", "opponent", 90, 104, "lost"},
                      DeckEndCase{"EqualCardsGiveNoBonus", "51", "player", "none", 45, 40, "deckEnd"},
                      DeckEndCase{"DealWithoutCapturesHandsThePileToNobody", "51", "", "none", 20, 10, "deckEnd"}),
    [](const auto& info) { return std::string(info.param.name); });

class MatchEndTest : public GameScreenFixture {};

TEST_F(MatchEndTest, TargetPassedDuringADealEndsNothingBeforeTheDeckEnd) {
  StartMatch();
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 5));
  state_.score.playerScore = 80;
  PlayOutDeal();
  EXPECT_FALSE(Last("matchEnd"));
  EXPECT_FALSE(state_.logic.gameEnd);
  ASSERT_TRUE(RunUntil([&] { return Last("matchEnd").has_value(); }, 2));
  EXPECT_EQ(Last("matchEnd")->Time(), Last("dealEnd")->Time());
  EXPECT_EQ(Last("matchEnd")->Text("winner"), "player");
}

class NewDeckTest : public GameScreenFixture {
 protected:
  void SetUp() override { prefs_.SetString("Game Lenght", "101"); }
  // Plays a deal out and waits for the deck-end popup; the scores start each deal from 0, so that
  // no deal ends the match.
  void PlayToPopup() {
    state_.score.playerScore = state_.score.opponentScore = 0;
    PlayOutDeal();
    ASSERT_TRUE(RunUntil([&] { return Shown("NewDeckButton"); }, 3)) << "no deck-end popup";
  }
};

TEST_F(NewDeckTest, DealsAlternateTheirOpenerAndTheFirstAndFourthShowAnAd) {
  StartMatch();
  const int adsAfterPress[] = {1, 1, 1, 2, 2};
  std::string previousOpener;
  for (int press = 0; press < 5; ++press) {
    const std::size_t throwsBefore = Events("throw").size();
    ASSERT_TRUE(RunUntil(
        [&] {
          if (TableAcceptsThrow()) engine_->TapNode(state_.deck.playerTurnCards.front());
          return Events("throw").size() > throwsBefore;
        },
        10));
    const std::string opener = Events("throw")[throwsBefore].Text("side");
    if (press > 0) {
      EXPECT_NE(opener, previousOpener) << "deal " << press + 1;
    }
    previousOpener = opener;

    // The deck picture goes with the last hands and the counter ends at 0.
    ASSERT_TRUE(RunUntil(
        [&] {
          if (TableAcceptsThrow()) engine_->TapNode(state_.deck.playerTurnCards.front());
          return state_.deck.deckCount < 8;
        },
        200));
    EXPECT_FALSE(Shown("deckPlaceHolder"));
    PlayToPopup();
    EXPECT_EQ(TextOf("deckCountText"), "0");
    EXPECT_EQ(Find("DeckCountPlate")->LocalScale().x, 0) << "no lone counter is left where the deck lay";

    engine_->TapNode("NewDeckButton");
    Frame();
    EXPECT_EQ(network_.shown, adsAfterPress[press]) << "after press " << press + 1;
    EXPECT_EQ(state_.logic.endTurnCount, press + 1);
    Run(0.5);
    EXPECT_TRUE(Shown("deckPlaceHolder")) << "the next deal shows the deck again";
    EXPECT_EQ(Find("DeckCountPlate")->LocalScale().x, 1);
  }
}

TEST_F(NewDeckTest, FaceDownPointsOfADealWithoutCaptureAreGoneWithIt) {
  StartMatch();
  PlayToPopup();
  // What a deal in which nobody captured leaves: its face-down points never claimed.
  state_.score.firstThreeScore = 7;
  engine_->TapNode("NewDeckButton");
  Frame();
  const ThreeCardState& faceDown = state_.threeCard;
  EXPECT_EQ(state_.score.firstThreeScore,
            CardValue(faceDown.firstCard) + CardValue(faceDown.secondCard) + CardValue(faceDown.thirdCard));
}

TEST_F(NewDeckTest, ButtonDealsOnceHoweverOftenItIsPressed) {
  prefs_.SetString("Game Language", "TR");
  StartMatch();
  // Before the deal is over the button's action does nothing.
  Get<GameLogic>().DealCardsButton();
  EXPECT_EQ(Events("deal").size(), 1u);
  PlayToPopup();
  EXPECT_EQ(TextOf("titleTxt"), "Deste Sonu");
  EXPECT_EQ(TextOf("dealCardsTxt"), "Yeni Deste");

  engine_->TapNode("NewDeckButton");
  engine_->TapNode("NewDeckButton");
  Frame();
  engine_->TapNode("NewDeckButton");
  Run(0.5);
  EXPECT_EQ(Events("deal").size(), 2u);
  EXPECT_EQ(state_.logic.endTurnCount, 1);
  Run(0.5);
  EXPECT_FALSE(Shown("endTurnPopup"));
  EXPECT_TRUE(CardsConserved());
  EXPECT_EQ(state_.deck.playerCards.size() + state_.deck.opponentCards.size() + state_.deck.thrownCards.size(), 12u);
}

}  // namespace
}  // namespace game::matchtest
