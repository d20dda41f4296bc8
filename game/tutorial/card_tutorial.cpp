#include "game/tutorial/card_tutorial.h"

#include <algorithm>
#include <any>

#include "game/lobby/sound_manager.h"
#include "game/match/deck_manager.h"
#include "game/match/score_manager.h"
#include "game/match/throw_card_manager.h"
#include "game/tutorial/alignment_manager_tutorial.h"
#include "game/tutorial/count_down_manager_tutorial.h"
#include "game/tutorial/game_logic_tutorial.h"
#include "game/tutorial/tutorial_deal.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {
// A thrown card lands within this tilt and this spread around the middle point, as in a match.
constexpr int kTiltMin = -30;
constexpr int kTiltMaxExclusive = 30;
constexpr float kSpreadX = 0.2f;
constexpr float kSpreadBelow = 0.2f;
constexpr float kFlightPeakScale = 1.4f;

bool Contains(const Codes& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void RemoveCode(Codes& codes, const std::string& code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  if (it != codes.end()) codes.erase(it);
}

bool HoldsCard(const Cards& cards, const engine::Node* card) {
  return std::any_of(cards.begin(), cards.end(), [&](const engine::NodeRef& ref) { return ref.get() == card; });
}

void RemoveCard(Cards& cards, const engine::Node* card) {
  const auto it =
      std::find_if(cards.begin(), cards.end(), [&](const engine::NodeRef& ref) { return ref.get() == card; });
  if (it != cards.end()) cards.erase(it);
}
}  // namespace

void CardTutorial::Attach(engine::Node& card) { card.component = Handler{}; }

bool CardTutorial::Touchable(const engine::Node& card) {
  const auto* handler = std::any_cast<Handler>(&card.component);
  return handler && handler->touchable;
}

void CardTutorial::SetTouchable(engine::Node& card, bool touchable) {
  if (auto* handler = std::any_cast<Handler>(&card.component)) {
    handler->touchable = touchable;
  } else {
    card.component = Handler{touchable};
  }
}

void CardTutorial::TouchCard(engine::Node& card) {
  const TutorialState& tutorial = State().tutorial;
  if (tutorial.orderProtection || State().turn.playerTurn != "1" || tutorial.takenProtection ||
      tutorial.animProtection || !Touchable(card)) {
    return;
  }
  Get<TutorialManager>().CardOrderCheck("P-" + card.Name());
}

void CardTutorial::ThrowCard(engine::Node* pickedCard) {
  TutorialState& tutorial = State().tutorial;
  if (!pickedCard || !pickedCard->Parent() || pickedCard->Parent()->Name() != "PlayerContainer") return;
  if (State().turn.playerTurn != "1" || tutorial.cardProtection) return;
  // A card on its way to the middle still hangs under the hand until it lands; it is no longer held.
  const std::string code = pickedCard->Name();
  if (!HoldsCard(tutorial.playerContainerList, pickedCard) || !Contains(tutorial.playerTurnCards, code)) return;

  // The script moves on with each throw; its step waits a frame before it acts.
  ++tutorial.stage;
  const std::string_view step = StepAfterThrow(tutorial.stage);
  if (!step.empty()) {
    StartRoutine(Get<TutorialManager>().StateAnimations(std::string(step)));
  } else {
    StartRoutine(Get<CountDownManagerTutorial>().BotThrowCountDown());
  }

  tutorial.cardProtection = true;
  tutorial.takenProtection = true;
  TurnShifter();
  tutorial.takenBy = "player";
  Ctx().trace.Throw(Now(), "player", code, tutorial.playerTurnCards, tutorial.cardsInTheMiddle);
  tutorial.cardsInTheMiddle.push_back(code);
  tutorial.thrownCards.push_back(pickedCard);
  Get<ScoreManager>().ScoreValueControl(code);
  CountDownManagerTutorial& countDown = Get<CountDownManagerTutorial>();
  countDown.IndicatorActions();
  countDown.IndicatorActionOff("player");
  RemoveCard(tutorial.playerContainerList, pickedCard);
  RemoveCode(tutorial.playerTurnCards, code);
  Flight(*pickedCard);
  Get<AlignmentManagerTutorial>().AlignPlayerContainer();
  if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
  CountDown();
}

void CardTutorial::ThrowForOpponent(const std::string& cardName) {
  TutorialState& tutorial = State().tutorial;
  if (State().turn.playerTurn != "2") return;
  // Only a code of the opponent's hand is thrown, and only by one of its hand objects.
  Cards& objects = tutorial.opponentContainerList;
  const bool objectsThere =
      std::all_of(objects.begin(), objects.end(), [](const engine::NodeRef& ref) { return static_cast<bool>(ref); });
  if (!Contains(tutorial.opponentTurnCards, cardName) || objects.empty() || !objectsThere) return;

  tutorial.cardProtection = true;
  tutorial.takenProtection = true;
  TurnShifter();
  const int picked = Rng().Range(0, static_cast<int>(objects.size()));
  engine::Node* card = objects[static_cast<std::size_t>(picked)].get();
  card->SetName(cardName);
  SetSprite(card, CardFacePath(Prefs(), cardName));
  tutorial.takenBy = "opponent";
  Ctx().trace.Throw(Now(), "opponent", cardName, tutorial.opponentTurnCards, tutorial.cardsInTheMiddle);
  tutorial.cardsInTheMiddle.push_back(cardName);
  tutorial.thrownCards.push_back(card);
  Get<ScoreManager>().ScoreValueControl(cardName);
  CountDownManagerTutorial& countDown = Get<CountDownManagerTutorial>();
  countDown.IndicatorActions();
  countDown.IndicatorActionOff("opponent");
  RemoveCard(objects, card);
  RemoveCode(tutorial.opponentTurnCards, cardName);
  Flight(*card);
  Get<AlignmentManagerTutorial>().AlignOpponentContainer();
  if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
  CountDown();
}

void CardTutorial::Flight(engine::Node& card) {
  const float angle = static_cast<float>(Rng().Range(kTiltMin, kTiltMaxExclusive));
  const float dx = Rng().Range(-kSpreadX, kSpreadX);
  const float dy = Rng().Range(0.f, kSpreadBelow);
  engine::Node* middle = Scene().Find("MiddleContainer");
  const engine::Vec3 spot = middle ? middle->WorldPosition() : engine::Vec3{};
  Tw().Move(card, {spot.x - dx, spot.y - dy, spot.z}, ThrowCardManager::kFlightSeconds);
  Tw().Rotate(card, angle, ThrowCardManager::kFlightSeconds);
  engine::Sequence& bounce = Tw().MakeSequence();
  bounce.Append(Tw().Scale(card, kFlightPeakScale, ThrowCardManager::kFlightGrowSeconds));
  bounce.Append(Tw().Scale(card, 1.f, ThrowCardManager::kFlightShrinkSeconds));
  const engine::NodeRef landed(&card);
  const engine::NodeRef pile(middle);
  bounce.OnComplete([this, landed, pile] {
    if (landed && pile) landed->SetParent(pile.get(), true);
    CardControl();
  });
}

void CardTutorial::TurnShifter() {
  std::string& turn = State().turn.playerTurn;
  if (turn == "1") {
    turn = "2";
  } else if (turn == "2") {
    turn = "1";
  }
}

void CardTutorial::CountDown() {
  const TutorialState& tutorial = State().tutorial;
  if (!tutorial.playerTurnCards.empty() || !tutorial.opponentTurnCards.empty()) {
    StartRoutine(Get<CountDownManagerTutorial>().TurnCountDown());
  }
}

void CardTutorial::CardControl() { Get<GameLogicTutorial>().GameControl(); }

}  // namespace game
