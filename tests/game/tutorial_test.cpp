// The tutorial played on the real screen: its start, the guided steps in order with only the prompted
// card let go, the reveal of the three closed cards, the scores after the pişti steps, free play to
// the finishing popup, and a second tutorial in the same run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tutorial/tutorial_deal.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/game/tutorial_fixture.h"

namespace game::tutorialtest {
namespace {

using TutorialTest = TutorialFixture;

// Copies a fixed card table into Codes, the type the state keeps its lists in, so that EXPECT_EQ
// can compare the two directly.
Codes Fixed(const auto& codes) { return Codes(codes.begin(), codes.end()); }

// Lists node names in table order. An empty reference becomes "<gone>", so a lost card shows up as
// a mismatch at its place instead of being dereferenced.
Codes Names(const Cards& cards) {
  Codes names;
  for (const engine::NodeRef& card : cards) names.push_back(card ? card->Name() : "<gone>");
  return names;
}

std::string SpriteOf(engine::Node* node) { return node && node->image ? node->image->sprite.path : "<none>"; }

TEST_F(TutorialTest, StartSetsUpTheFixedDealWithTheOpponentOnTurn) {
  // The three values are planted before the screen loads: the score and the stage must be reset by
  // the start, while the match's own deck must come through untouched.
  state_.score.playerScore = 9;  // left by a match
  state_.tutorial.stage = 5;     // and by a tutorial left midway
  state_.deck.cardsInTheMiddle = {"H05"};
  StartTutorial();

  // A reference, not a copy: later reads through t see the table as it is at that moment.
  const TableState& t = state_.tutorial.table;
  EXPECT_EQ(t.playerCardList, Fixed(kTutorialPlayerCards));
  EXPECT_EQ(t.opponentCardList, Fixed(kTutorialOpponentCards));
  EXPECT_EQ(t.firstFourList, Fixed(kTutorialMiddleCards));
  EXPECT_EQ(state_.tutorial.stage, 0);
  EXPECT_TRUE(t.firstThree);
  EXPECT_TRUE(t.firstTurn);
  EXPECT_FALSE(t.cardProtection);
  // The three fixed lists are still full, 24 cards for each side and 4 for the middle, which makes
  // the 52 shown.
  EXPECT_EQ(t.deckCount, 52);
  EXPECT_TRUE(t.playerCards.empty()) << "no card is dealt before the second step";
  EXPECT_EQ(state_.turn.playerTurn, "2");
  EXPECT_EQ(state_.score.playerScore, 0);
  EXPECT_EQ(state_.deck.cardsInTheMiddle, Codes{"H05"}) << "the match's state is not the tutorial's";

  EXPECT_EQ(TextOf(Find("DeckCount")), "52");
  EXPECT_EQ(TextOf(Find("playerName")), "Ayşe");
  EXPECT_EQ(TextOf(Find("opponentName")), "Dummy");
  EXPECT_EQ(TextOf(Find("playerRank")), "Tutorial");
  EXPECT_EQ(TextOf(Find("opponentRank")), "Tutorial");
  EXPECT_EQ(SpriteOf(Find("playerAvatar")), "Images/Avatars/7");
  EXPECT_EQ(SpriteOf(Find("opponentAvatar")), "Images/Avatars/4");
  const engine::Color table = Find("gameBg")->image->color;
  // Colour channels run from 0 to 1, so 105 of 255 is about 0.412. The small tolerance takes up
  // float rounding.
  EXPECT_NEAR(table.g, 105 / 255.f, 1e-4);
  EXPECT_NEAR(table.r, 24 / 255.f, 1e-4);
}

TEST_F(TutorialTest, TheSecondStepDealsTheMiddleAndTheFirstHands) {
  StartTutorial();
  TouchPanel(1);
  // Nothing can be thrown while the opponent is on turn, before its first throw.
  engine_->TapNode("D10");
  // Half a second is 30 frames, enough for a wrongly accepted touch to appear in the queue, and
  // enough for the nodes of the first deal to exist.
  Run(0.5);
  EXPECT_TRUE(state_.tutorial.table.throwingOrder.empty());

  const TableState& t = state_.tutorial.table;
  EXPECT_EQ(Names(t.cardsInMiddle), (Codes{"D04", "H06", "C07", "D03"}));
  // Cards 0 and 2 stand for the closed ones here. The back follows the "Blue" card colour that the
  // fixture stores.
  EXPECT_EQ(SpriteOf(t.cardsInMiddle[0].get()), "Images/Cards/BackofCards/BlueBack");
  EXPECT_EQ(SpriteOf(t.cardsInMiddle[2].get()), "Images/Cards/BackofCards/BlueBack");
  EXPECT_EQ(Names(t.playerCards), (Codes{"D10", "H04", "C11", "S12"}));
  // The opponent's nodes carry the same neutral name, so its hand can't be read from the scene.
  // The real codes are kept in opponentTurnCards, in the order they were dealt.
  EXPECT_EQ(Names(t.opponentCards), (Codes{"UNCard", "UNCard", "UNCard", "UNCard"}));
  EXPECT_EQ(t.playerTurnCards, (Codes{"D10", "H04", "C11", "S12"}));
  EXPECT_EQ(t.opponentTurnCards, (Codes{"H08", "S11", "C12", "S13"}));
  // Each side's list gives up the four cards just dealt: 24 - 4 = 20.
  EXPECT_EQ(t.playerCardList.size(), 20u);
  EXPECT_EQ(t.opponentCardList.size(), 20u);

  // The hands exist as data before the table looks finished. The counter, the open faces and the
  // list of middle codes are checked only after this longer wait.
  Run(2.4);
  // 52 less four cards for the middle and four for each side leaves 40.
  EXPECT_EQ(TextOf(Find("DeckCount")), "40");
  EXPECT_EQ(SpriteOf(t.cardsInMiddle[3].get()), "Images/Cards/Classic/D03");
  EXPECT_EQ(SpriteOf(t.playerCards[0].get()), "Images/Cards/Classic/D10");
  EXPECT_EQ(t.cardsInTheMiddle, (Codes{"D04", "H06", "C07", "D03"}));
  // The closed cards' codes are kept apart from the table, so that the viewer can still show them
  // after the capture has cleared the middle.
  EXPECT_EQ(state_.threeCard.firstCard, "D04");
  EXPECT_EQ(state_.threeCard.thirdCard, "C07");
  EXPECT_EQ(TextOf(Find("MiddleScore")), "0");
}

TEST_F(TutorialTest, ThePlayersFirstCaptureShowsTheThreeClosedCards) {
  StartTutorial();
  for (int n : {1, 2, 3}) TouchPanel(n);
  ThrowPrompted("C11");
  // The viewer is created some time after the throw, so the test waits up to two seconds for its
  // node and then lets it settle before reading the sprites.
  ASSERT_TRUE(RunUntil([&] { return Find("ThreeCardContainer") != nullptr; }, 2));
  Run(0.5);
  EXPECT_EQ(SpriteOf(Find("firstCardPos")), "Images/Cards/Classic/D04");
  EXPECT_EQ(SpriteOf(Find("secondCardPos")), "Images/Cards/Classic/H06");
  EXPECT_EQ(SpriteOf(Find("thirdCardPos")), "Images/Cards/Classic/C07");
  EXPECT_TRUE(Shown(5));
  // The assertion stops the test on an empty list, because the next line reads the first element.
  ASSERT_FALSE(Events("capture").empty());
  // Six cards are the four from the middle, the opponent's S11 and the player's own C11.
  EXPECT_NE(Events("capture")[0].find("\"side\":\"player\",\"kind\":\"normal\",\"cards\":6"), std::string::npos);

  // The next panel closes the viewer; no later capture shows anything.
  TouchPanel(5);
  Run(0.5);
  EXPECT_EQ(Find("ThreeCardContainer"), nullptr);
  // firstThree was true at the start. Once it is false, the first capture has been used up.
  EXPECT_FALSE(state_.tutorial.table.firstThree);
}

TEST_F(TutorialTest, EachThrowLeadsToTheNextStepAndOnlyThePromptedCardGoes) {
  StartTutorial();
  PlayGuidedSteps(/*othersFirst=*/true);
  // Panel 18 is missing because it belongs to the end of the deck in free play. Each number is
  // recorded once, when the panel first shows, so the list proves the order.
  EXPECT_EQ(shownPanels_, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
  // The stage counts the player's throws: C11, D10 and the six after panel 9 make 8. The refused
  // touches on other cards must not raise it.
  EXPECT_EQ(state_.tutorial.stage, 8);

  // Two captures worth a point each, then three pişti and a jack pişti.
  EXPECT_EQ(state_.score.playerScore, 57);
  EXPECT_EQ(state_.score.opponentScore, 0);
  // This is a count and not points: three pişti and one jack pişti give 4, the same as the last
  // four kinds below.
  EXPECT_EQ(state_.score.playerPistiScore, 4);
  EXPECT_EQ(state_.score.opponentPistiScore, 0);
  std::vector<std::string> kinds;
  for (const std::string& capture : Events("capture")) {
    // The search text is eight characters long, so adding 8 lands on the first letter of the
    // value. The substring then runs up to the closing quote, for example pistiJack.
    const std::size_t from = capture.find("\"kind\":\"") + 8;
    kinds.push_back(capture.substr(from, capture.find('"', from) - from));
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"normal", "normal", "normal", "pisti", "pistiJack", "pisti", "pisti"}));
}

TEST_F(TutorialTest, AtStepSixteenEveryHandCardIsGreyAndRefusesTouches) {
  StartTutorial();
  for (int n : {1, 2, 3}) TouchPanel(n);
  ThrowPrompted("C11");
  for (int n : {5, 6, 7}) TouchPanel(n);
  ThrowPrompted("D10");
  TouchPanel(9);
  // With C11 and D10 these make eight throws, which use up the player's first two hands of four.
  for (const char* code : {"H04", "S12", "C02", "H10", "S06", "D09"}) ThrowPrompted(code);
  ASSERT_TRUE(RunUntil([&] { return PanelWaits(16); }, 5));
  Run(1.5);  // the third hand pair has been laid out and the player is on turn

  const TableState& t = state_.tutorial.table;
  // Asserted, because the loop below must run over the third hand. With an empty hand it would
  // pass without checking a card.
  ASSERT_EQ(t.playerTurnCards, (Codes{"D07", "H11", "C10", "S04"}));
  for (const engine::NodeRef& card : t.playerCards) {
    EXPECT_FALSE(CardTutorial::Touchable(*card.get())) << card->Name();
    // The red channel alone is compared here, as the sign of the grey tint.
    EXPECT_EQ(card->image->color.r, CardTutorial::kRefused.r) << card->Name();
    engine_->TapNode(card->Name());
    Frame();
    EXPECT_TRUE(t.throwingOrder.empty()) << "a touch on " << card->Name() << " queued a throw";
  }
  // Still eight after four touches, so none of them turned into a throw.
  EXPECT_EQ(state_.tutorial.stage, 8);

  // Free play releases them once the opponent has opened the hand pair.
  TouchPanel(16);
  TouchPanel(17);
  // CanThrow needs both a touchable card and a table that throws at once, so this wait also covers
  // the opponent's opening throw.
  ASSERT_TRUE(RunUntil([&] { return CanThrow("D07"); }, 5));
  for (const engine::NodeRef& card : t.playerCards) {
    EXPECT_TRUE(CardTutorial::Touchable(*card.get())) << card->Name();
    EXPECT_EQ(card->image->color.r, CardTutorial::kAllowed.r) << card->Name();
  }
  EXPECT_EQ(t.opponentTurnCards, (Codes{"D06", "C09", "S05"})) << "the opponent opened with its H07";
}

TEST_F(TutorialTest, FreePlayEndsInTheWinPopupThatFinishesTheTutorial) {
  StartTutorial();
  PlayWholeTutorial();

  // Eight prompted throws and sixteen in free play make 24, the player's whole share of the deal.
  EXPECT_EQ(state_.tutorial.stage, 24);
  EXPECT_EQ(shownPanels_.back(), 18);
  EXPECT_EQ(handWhenRulesShown_, 1) << "the end-of-deck rules come with the player's last card";
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Finished");
  EXPECT_EQ(TextOf(Find("popupWinTitle")), "You Won!");
  EXPECT_EQ(TextOf(Find("buttonWinText")), "End Tutorial");
  EXPECT_EQ(TextOf(Find("buttonWinText")->Child("Sub")), "End Tutorial");
  EXPECT_EQ(TextOf(Find("playerSubTxt")), "Tutorial");
  EXPECT_EQ(TextOf(Find("opponentSubTxt")), "Tutorial");
  EXPECT_EQ(TextOf(Find("opponentWinName")), "Dummy");
  EXPECT_EQ(TextOf(Find("playerWinName")), "Ayşe");
  EXPECT_EQ(SpriteOf(Find("opponentWinPicture")), "Images/Avatars/4");
  // The popup is compared with the live score and not with fixed numbers, because free play
  // decides the final result.
  EXPECT_EQ(TextOf(Find("playerWinScore")), std::to_string(state_.score.playerScore));
  EXPECT_EQ(TextOf(Find("opponentWinScore")), std::to_string(state_.score.opponentScore));
  EXPECT_EQ(TextOf(Find("playerWinPistiScore")), std::to_string(state_.score.playerPistiScore));
  // 57 is the score at the end of the guided part, so free play must have added points to it.
  EXPECT_GT(state_.score.playerScore, 57);

  // Every card was thrown once and the deal was closed as a match would close it.
  EXPECT_EQ(Events("throw").size(), 48u);
  ASSERT_EQ(Events("dealEnd").size(), 1u);
  ASSERT_EQ(Events("matchEnd").size(), 1u);
  EXPECT_NE(Events("matchEnd")[0].find("\"winner\":\"player\""), std::string::npos);
  // Nothing of the tutorial counts in the statistics.
  EXPECT_EQ(prefs_.GetInt("Win Count"), 0);
  EXPECT_EQ(prefs_.GetInt("Pisti Count"), 0);
  EXPECT_EQ(prefs_.GetString("Last Game"), "");

  engine_->TapNode("HomeButton");
  Run(2);
  ASSERT_EQ(engine_->CurrentName(), "Lobby");
  // Going back to the lobby must clear the stage, or the next tutorial would start from 24.
  EXPECT_EQ(state_.tutorial.stage, 0);
  engine::Node* offer = engine_->Current()->GetScene().FindAny("tutorialPopup");
  // The popup may be missing from the scene or merely inactive, and both count as not offered.
  EXPECT_TRUE(offer == nullptr || !offer->ActiveInHierarchy()) << "a finished tutorial is not offered again";
}

// The events of one tutorial, each with its time counted from the tutorial's start.
std::vector<std::string> FromStart(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  double start = -1;
  for (const std::string& event : events) {
    const double t = TimeOf(event);
    // The trace holds the whole run, so each start drops what was gathered before it. Only the
    // last tutorial's events are returned.
    if (event.find("\"ev\":\"matchStart\"") != std::string::npos) {
      start = t;
      out.clear();
    }
    char time[32];
    // Three decimals hide the tiny rounding differences that come from subtracting different start
    // times. A start at 12.5 and an event at 13.3 give "0.800".
    std::snprintf(time, sizeof time, "%.3f", t - start);
    // Replaces everything before the first comma, where the absolute time stands, and keeps the
    // rest of the event as it was.
    out.push_back(time + event.substr(event.find(',')));
  }
  return out;
}

// The runs can match event for event because the fixture seeds the random generator again whenever
// the Tutorial screen loads.
TEST_F(TutorialTest, ASecondTutorialInTheSameRunPlaysLikeTheFirst) {
  StartTutorial();
  PlayWholeTutorial();
  // Must be taken before the second start, since FromStart keeps only the latest tutorial.
  const std::vector<std::string> first = FromStart(Events());
  // A copy, because the second tutorial writes its scores into the same state_.
  const ScoreState firstScores = state_.score;
  engine_->TapNode("HomeButton");
  Run(1);

  StartTutorial();
  PlayWholeTutorial();
  const std::vector<std::string> second = FromStart(Events());
  EXPECT_EQ(second, first);
  EXPECT_EQ(state_.score.playerScore, firstScores.playerScore);
  EXPECT_EQ(state_.score.opponentScore, firstScores.opponentScore);
  EXPECT_EQ(state_.score.opponentPistiScore, firstScores.opponentPistiScore);
}

TEST_F(TutorialTest, ADealThatEndsWithoutTheWinStillLeadsToTheFinishingPopup) {
  // Stored before the screen loads. The fixture's usual length is 51, which the guided part's 57
  // points already pass; 101 stays out of reach.
  prefs_.SetString("Game Lenght", "101");
  StartTutorial();
  PlayWholeTutorial();
  // Confirms the setup: the popup came although the winning score was not reached.
  EXPECT_LT(state_.score.playerScore, 101);
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Finished");
  engine_->TapNode("HomeButton");
  Run(1);
  EXPECT_EQ(engine_->CurrentName(), "Lobby");
}

TEST_F(TutorialTest, TheMatchMenuLeavesForTheLobbyAndStoresNothing) {
  for (const char* stored : {"Started", "Know", "Finished"}) {
    SCOPED_TRACE(stored);
    prefs_.SetString("Tutorial", stored);
    prefs_.SetString("Last Game", "done");
    StartTutorial();
    TouchPanel(1);
    // The step must be waiting for its touch before the menu opens, so that a touch falling
    // through to the panel would be noticed.
    ASSERT_TRUE(RunUntil([&] { return PanelWaits(2); }));
    // A person's touch on the menu button reaches it over the waiting panel.
    const engine::Vec3 at = Find("MenuButton")->WorldPosition();
    engine_->Tap({at.x, at.y});
    Run(1);
    ASSERT_TRUE(Find("settingPopup")) << "the menu opens over the panel";
    EXPECT_TRUE(PanelWaits(2)) << "the panel's step did not move on";
    engine_->TapNode("LeaveButton");
    Run(1);
    EXPECT_EQ(TextOf(Find("questionTxt")), "Are You Sure You Want to Leave The Game?");
    engine_->TapNode("QuestionYesButton");
    // Six frames are enough: after the confirmation the lobby has to load almost at once.
    Run(0.1);
    EXPECT_EQ(engine_->CurrentName(), "Lobby");
    EXPECT_EQ(prefs_.GetString("Tutorial"), stored) << "leaving early keeps the offer's state";
    EXPECT_EQ(prefs_.GetString("Last Game"), "done") << "a tutorial is no match: no streak is lost";
  }
  // A tutorial left in the middle plays whole the next time.
  StartTutorial();
  PlayWholeTutorial();
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Finished");
}

}  // namespace
}  // namespace game::tutorialtest
