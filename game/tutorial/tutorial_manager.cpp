#include "game/tutorial/tutorial_manager.h"

#include <algorithm>

#include "game/match/deck_manager.h"
#include "game/match/score_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/tutorial/alignment_manager_tutorial.h"
#include "game/tutorial/card_tutorial.h"
#include "game/tutorial/tutorial_deal.h"

namespace game {

namespace {
// Cards of each kind dealt at a time: a hand, and the middle with the first hands.
constexpr int kHandSize = 4;
constexpr int kMiddleSize = 4;
// Queued throws leave the queue at least this far apart.
constexpr double kQueueGapSeconds = 0.2;
// Name of the opponent's hand objects until one is thrown.
constexpr const char* kUnknownCard = "UNCard";

// The guided step started by each of the player's first eight throws.
constexpr std::string_view kStepsAfterThrows[] = {"state05", "state09", "state11", "state12",
                                                  "state13", "state14", "state15", "state16"};

std::string PopFront(Codes& list) {
  if (list.empty()) return "";
  std::string code = std::move(list.front());
  list.erase(list.begin());
  return code;
}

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
  State().turn.playerTurn = "2";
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

void TutorialManager::GenerateCards() {
  TutorialState& tutorial = State().tutorial;
  if (tutorial.playerOneCardList.empty()) {
    Log().Error("Player Does not have Card!");
    return;
  }
  if (tutorial.firstTurn) DealFirstFour();
  PickTurnCards();
  DealPlayerCards();
  DealOpponentCards();
  Get<AlignmentManagerTutorial>().AlignTheCards();
}

void TutorialManager::PickTurnCards() {
  TutorialState& tutorial = State().tutorial;
  tutorial.playerTurnCards.clear();
  tutorial.opponentTurnCards.clear();
  for (std::size_t i = 0; i < kHandSize; ++i) {
    if (i < tutorial.playerOneCardList.size()) tutorial.playerTurnCards.push_back(tutorial.playerOneCardList[i]);
    if (i < tutorial.playerTwoCardList.size()) tutorial.opponentTurnCards.push_back(tutorial.playerTwoCardList[i]);
  }
}

void TutorialManager::DealFirstFour() {
  TutorialState& tutorial = State().tutorial;
  for (int i = 0; i < kMiddleSize && !tutorial.firstFourCards.empty(); ++i) {
    engine::Node& card = CreateCard(PopFront(tutorial.firstFourCards));
    // Three lie face down under the fourth.
    SetSprite(&card, i < kMiddleSize - 1 ? CardBackPath(Prefs()) : CardFacePath(Prefs(), card.Name()));
    tutorial.cardsInMiddle.push_back(&card);
  }
}

void TutorialManager::DealPlayerCards() {
  TutorialState& tutorial = State().tutorial;
  for (int i = 0; i < kHandSize && !tutorial.playerOneCardList.empty(); ++i) {
    engine::Node& card = CreateCard(PopFront(tutorial.playerOneCardList));
    SetSprite(&card, CardFacePath(Prefs(), card.Name()));
    tutorial.playerContainerList.push_back(&card);
  }
}

void TutorialManager::DealOpponentCards() {
  TutorialState& tutorial = State().tutorial;
  for (int i = 0; i < kHandSize && !tutorial.playerTwoCardList.empty(); ++i) {
    // The opponent's codes live only in its hand list until a throw ties one to an object.
    PopFront(tutorial.playerTwoCardList);
    engine::Node& card = CreateCard(kUnknownCard);
    SetSprite(&card, CardBackPath(Prefs()));
    tutorial.opponentContainerList.push_back(&card);
  }
}

engine::Node& TutorialManager::CreateCard(const std::string& name) {
  const engine::Vec3 at = managerObject ? managerObject->WorldPosition() : engine::Vec3{};
  engine::Node& card = cards ? Scene().Instantiate(*cards, at, 0) : Scene().Create(name);
  card.SetActive(true);
  card.SetParent(cardHolder, false);
  card.SetName(name);
  CardTutorial::Attach(card);
  const engine::NodeRef self(&card);
  card.onTouch = [this, self] {
    if (engine::Node* touched = self.get()) Get<CardTutorial>().TouchCard(*touched);
  };
  return card;
}

void TutorialManager::CardOrderCheck(const std::string& card) {
  Codes& order = State().tutorial.throwingOrder;
  if (std::find(order.begin(), order.end(), card) == order.end()) order.push_back(card);
  if (!State().tutorial.orderProtection) StartRoutine(ThrowInOrder());
}

engine::Node* TutorialManager::FindPlayerCard(const std::string& code) const {
  for (const engine::NodeRef& card : State().tutorial.playerContainerList) {
    if (card && card->Name() == code) return card.get();
  }
  return Scene().Find(code);
}

engine::Routine TutorialManager::ThrowInOrder() {
  TutorialState& tutorial = State().tutorial;
  tutorial.orderProtection = true;
  while (!tutorial.throwingOrder.empty()) {
    const std::string entry = tutorial.throwingOrder.front();
    while (tutorial.cardProtection) co_await engine::NextFrame{};
    // The queue may have changed while the entry waited.
    if (tutorial.throwingOrder.empty() || tutorial.throwingOrder.front() != entry) continue;

    const std::size_t dash = entry.find('-');
    const std::string sender = entry.substr(0, dash);
    const std::string code = dash == std::string::npos ? "" : entry.substr(dash + 1);
    CardTutorial& thrower = Get<CardTutorial>();
    if (sender == "P") {
      State().turn.playerTurn = "1";
      thrower.ThrowCard(FindPlayerCard(code));
    } else if (sender == "O") {
      State().turn.playerTurn = "2";
      thrower.ThrowForOpponent(code);
    }
    // The entry goes whether or not the throw was accepted.
    const auto handed = std::find(tutorial.throwingOrder.begin(), tutorial.throwingOrder.end(), entry);
    if (handed != tutorial.throwingOrder.end()) tutorial.throwingOrder.erase(handed);
    co_await engine::Wait{kQueueGapSeconds};
  }
  tutorial.orderProtection = false;
}

}  // namespace game
