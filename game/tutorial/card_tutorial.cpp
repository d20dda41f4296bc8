/*
 * Turns a touch on a hand card into a queued throw, and a queued throw into progress of the
 * script. The touched card goes to TutorialManager as a "P-" code, and ThrowFromPlayer there hands
 * the card to ThrowCard; the opponent's throws arrive through ThrowForOpponent and leave the stage
 * alone. Touch permission lives on the card object itself.
 */
#include "game/tutorial/card_tutorial.h"

#include <any>

#include "game/tutorial/alignment_manager_tutorial.h"
#include "game/tutorial/count_down_manager_tutorial.h"
#include "game/tutorial/game_logic_tutorial.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_script.h"

namespace game {

void CardTutorial::Attach(engine::Node& card) { card.component = Handler{}; }

bool CardTutorial::Touchable(const engine::Node& card) {
  // The pointer form of any_cast gives null when the component holds another type, so a card
  // without a Handler counts as not touchable.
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
  if (!TableTakesTouch(Table(), State().turn.playerTurn) || !Touchable(card)) return;
  Get<TutorialManager>().CardOrderCheck("P-" + card.Name());
}

void CardTutorial::ThrowCard(engine::Node* pickedCard) {
  if (!PlayerMayThrow(pickedCard)) return;
  // The script moves on with each throw; its step waits a frame before it acts.
  TutorialState& tutorial = State().tutorial;
  // Counted up before the lookup: the first throw makes it 1, which finds the step after the first
  // prompt.
  ++tutorial.stage;
  const std::string_view step = StepAfterThrow(tutorial.stage);
  if (!step.empty()) {
    StartRoutine(Get<TutorialManager>().StateAnimations(std::string(step)));
  } else {
    StartRoutine(Get<CountDownManagerTutorial>().BotThrowCountDown());
  }
  // Both routines above wait before acting, a frame or 0.6 seconds, so this throw is made first.
  ThrowPlayerCard(*pickedCard);
}

void CardTutorial::ThrowForOpponent(const std::string& cardName) {
  // Only a code of the opponent's hand is thrown, and only by one of its hand objects.
  if (OpponentMayThrow(cardName)) ThrowOpponentCard(cardName);
}

TableLayout& CardTutorial::Layout() const { return Get<AlignmentManagerTutorial>(); }

CaptureFlow& CardTutorial::Capture() const { return Get<GameLogicTutorial>(); }

engine::Routine CardTutorial::TurnCountDown() const { return Get<CountDownManagerTutorial>().TurnCountDown(); }

void CardTutorial::IndicatorsOff(const std::string& side) const {
  CountDownManagerTutorial& countDown = Get<CountDownManagerTutorial>();
  countDown.IndicatorActions();
  countDown.IndicatorActionOff(side);
}

}  // namespace game
