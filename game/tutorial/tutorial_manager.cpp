#include "game/tutorial/tutorial_manager.h"

#include "game/match/deal.h"
#include "game/match/score_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/tutorial/alignment_manager_tutorial.h"
#include "game/tutorial/card_tutorial.h"
#include "game/tutorial/tutorial_deal.h"

namespace game {

namespace {
// The guided step started by each of the player's first eight throws.
constexpr std::string_view kStepsAfterThrows[] = {"state05", "state09", "state11", "state12",
                                                  "state13", "state14", "state15", "state16"};

template <std::size_t N>
Codes ToCodes(const std::array<std::string_view, N>& codes) {
  return Codes(codes.begin(), codes.end());
}
}  // namespace

std::string_view StepAfterThrow(int stage) {
  if (stage < 1 || stage > static_cast<int>(std::size(kStepsAfterThrows))) return {};
  return kStepsAfterThrows[stage - 1];
}

void TutorialManager::Start() {
  TutorialState& tutorial = State().tutorial;
  // A tutorial left in the middle of a throw must not leave this one's table locked or holding its
  // objects; after a finished tutorial these are already empty and clear.
  tutorial.throwingOrder.clear();
  tutorial.orderProtection = false;
  tutorial.animProtection = false;
  tutorial.thrownCards.clear();
  tutorial.usedCards.clear();
  tutorial.playerTurnCards.clear();
  tutorial.opponentTurnCards.clear();

  ClearAllLists();
  SetAllCardForTutorial();
  TutorialPlayerInfo();
  if (gameBg && gameBg->image) gameBg->image->color = kTableColor;
  tutorial.cardProtection = false;
  Get<ScoreManager>().ClearAllScores();
  // The opponent opens: no hand card can go before its first scripted throw passes the turn.
  State().turn.playerTurn = std::string("2");
  deckCountText = Scene().Find("DeckCount");
  SetText(deckCountText, std::to_string(tutorial.deckCount));
  Ctx().trace.MatchStart(Now(), "opponent");
  Ctx().trace.Deal(Now(), tutorial.firstFourCards, tutorial.playerOneCardList, tutorial.playerTwoCardList);
  StartRoutine(StateAnimations("state01"));
}

void TutorialManager::ClearAllLists() {
  TutorialState& tutorial = State().tutorial;
  tutorial.playerContainerList.clear();
  tutorial.opponentContainerList.clear();
  tutorial.cardsInTheMiddle.clear();
  tutorial.cardsInMiddle.clear();
  tutorial.stage = 0;
  tutorial.takenProtection = false;
  tutorial.firstThree = true;
  tutorial.firstTurn = true;
  tutorial.deckCount = 52;
  tutorial.lastProtection = false;
}

void TutorialManager::SetAllCardForTutorial() {
  TutorialState& tutorial = State().tutorial;
  tutorial.playerOneCardList = ToCodes(kTutorialPlayerCards);
  tutorial.playerTwoCardList = ToCodes(kTutorialOpponentCards);
  tutorial.firstFourCards = ToCodes(kTutorialMiddleCards);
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

void TutorialManager::PickTurnCards() {
  TutorialState& tutorial = State().tutorial;
  game::PickTurnCards(tutorial.playerOneCardList, tutorial.playerTwoCardList, tutorial.playerTurnCards,
                      tutorial.opponentTurnCards);
}

TableLayout& TutorialManager::Layout() const { return Get<AlignmentManagerTutorial>(); }

void TutorialManager::PrepareCard(engine::Node& card) { CardTutorial::Attach(card); }

void TutorialManager::CardTouched(engine::Node& card) { Get<CardTutorial>().TouchCard(card); }

void TutorialManager::ThrowFromPlayer(engine::Node* card) { Get<CardTutorial>().ThrowCard(card); }

void TutorialManager::ThrowFromOpponent(const std::string& code) { Get<CardTutorial>().ThrowForOpponent(code); }

}  // namespace game
