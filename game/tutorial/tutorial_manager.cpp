/*
 * Resets the tutorial's table, loads the fixed deal and starts the first guided step. Start works
 * through the one shared TableState: it clears leftovers, fills the card lists, then sets the turn
 * and labels and records the deal before the script runs. The overrides at the end connect the
 * common deck code to the tutorial's own layout and card handling.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/invariant.h"
#include "game/match/turn_rules.h"
#include "game/model/rules.h"
#include "game/match/table_invariants.h"
#include "game/match/score_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/tutorial/alignment_manager_tutorial.h"
#include "game/tutorial/card_tutorial.h"
#include "game/tutorial/tutorial_deal.h"

namespace game {

namespace {
// N is deduced from the array, so one helper serves both the 24-card hands and the 4-card middle.
template <std::size_t N>
Codes ToCodes(const std::array<std::string_view, N>& codes) {
  return Codes(codes.begin(), codes.end());
}
}  // namespace

void TutorialManager::Start() {
  // The tutorial plays to the stored length; the table's scores are coloured for it.
  State().matchNumber.played = {Prefs().GetGameDif(), MatchTarget(Prefs().GetGameLenght())};
  // This reference names the same table that the two helpers below reach through State(), so the
  // deck label further down reads the 52 they leave there.
  TableState& table = State().tutorial.table;
  // A tutorial left in the middle of a throw must not leave this one's table locked or holding its
  // objects; after a finished tutorial these are already empty and clear.
  table.throwingOrder.clear();
  table.orderProtection = false;
  table.animProtection = false;
  table.thrownCards.clear();
  table.usedCards.clear();
  table.playerTurnCards.clear();
  table.opponentTurnCards.clear();

  // This must come before the step starts, as it puts the stage and the first-capture flags back;
  // the lists of codes are replaced by the next call.
  ClearAllLists();
  SetAllCardForTutorial();
  TutorialPlayerInfo();
  if (gameBg && gameBg->image) gameBg->image->color = kTableColor;
  table.cardProtection = false;
  Get<ScoreManager>().ClearAllScores();
  // The opponent opens: no hand card can go before its first scripted throw passes the turn.
  State().turn.playerTurn = std::string("2");
  deckCountText = Scene().Find("DeckCount");
  SetText(deckCountText, std::to_string(table.deckCount));
  Ctx().trace.MatchStart(Now(), "opponent");
  Ctx().trace.Deal(Now(), table.firstFourList, table.playerCardList, table.opponentCardList);
  // No card is dealt yet: state01 only shows panel 1, whose button starts state02, and that step
  // calls GenerateCards.
  StartRoutine(StateAnimations("state01"));
}

void TutorialManager::ClearAllLists() {
  TutorialState& tutorial = State().tutorial;
  tutorial.table.playerCards.clear();
  tutorial.table.opponentCards.clear();
  tutorial.table.cardsInTheMiddle.clear();
  tutorial.table.cardsInMiddle.clear();
  // Prompts count from 1, so stage 0 matches none; stage 1 finds state04, which prompts C11.
  tutorial.stage = 0;
  tutorial.table.takenProtection = false;
  // Stays true past the player's first capture until StepPoints has closed the three-card viewer
  // and clears it.
  tutorial.table.firstThree = true;
  tutorial.table.firstTurn = true;
  tutorial.table.deckCount = 52;
  tutorial.table.lastProtection = false;
}

void TutorialManager::SetAllCardForTutorial() {
  TableState& table = State().tutorial.table;
  table.playerCardList = ToCodes(kTutorialPlayerCards);
  table.opponentCardList = ToCodes(kTutorialOpponentCards);
  table.firstFourList = ToCodes(kTutorialMiddleCards);
  // Checked only once all three lists are filled, since they form one deck together: 4 + 24 + 24 =
  // 52 cards.
  PISTI_INVARIANT_NO_PROBLEM(DealProblem(table.firstFourList, table.playerCardList, table.opponentCardList));
}

void TutorialManager::TutorialPlayerInfo() {
  const TutorialState& tutorial = State().tutorial;
  SetText(playerNameTxt, Prefs().GetPlayerName());
  SetText(opponentNameTxt, tutorial.opponentName);
  SetSprite(playerAvatarImg, AvatarPath(Prefs().GetPlayerAvatar()));
  SetSprite(opponentAvatarImg, AvatarPath(tutorial.opponentAvatar));
  const std::string_view sub = Tr("Öğretici", "Tutorial");
  SetText(playerSubTxt, sub);
  SetText(opponentSubTxt, sub);
}

TableLayout& TutorialManager::Layout() const { return Get<AlignmentManagerTutorial>(); }

// Attaching comes first in a card's life here, because the script and the bot's reply later switch
// its touchable state through CardTutorial.
void TutorialManager::PrepareCard(engine::Node& card) { CardTutorial::Attach(card); }

void TutorialManager::CardTouched(engine::Node& card) { Get<CardTutorial>().TouchCard(card); }

void TutorialManager::ThrowFromPlayer(engine::Node* card) { Get<CardTutorial>().ThrowCard(card); }

void TutorialManager::ThrowFromOpponent(const std::string& code) { Get<CardTutorial>().ThrowForOpponent(code); }

}  // namespace game
