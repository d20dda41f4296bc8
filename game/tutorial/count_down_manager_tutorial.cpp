/*
 * Fades the turn indicators, lifts the throw lock after a delay and plays the bot's random
 * replies. A reply is picked from the shared tutorial table and passed to TutorialManager's throw
 * queue, after which the player's cards are opened again.
 */
#include "game/tutorial/count_down_manager_tutorial.h"

#include "game/core/durations.h"
#include "game/tutorial/card_tutorial.h"
#include "game/tutorial/tutorial_deal.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {
// The bot answers a throw after this pause, and waits longer when it leads a fresh hand pair, which
// is being dealt meanwhile.
constexpr double kBotPauseSeconds = kDurations.tutorial.botPause;
constexpr double kBotLeadSeconds = kDurations.tutorial.botLead;
constexpr double kBotFollowSeconds = kDurations.tutorial.botFollow;
constexpr std::size_t kFreshHand = 4;
}  // namespace

engine::Routine CountDownManagerTutorial::TurnCountDown() {
  co_await engine::Wait{kReleaseSeconds};
  State().tutorial.table.cardProtection = false;
}

// Any turn value but "1" lights the opponent's side, as the opening turn "2" does.
void CountDownManagerTutorial::IndicatorActions() { FadeIndicator(State().turn.playerTurn == "1", 1.f); }

void CountDownManagerTutorial::IndicatorActionOff(const std::string& byWho) { FadeIndicator(byWho == "player", 0.f); }

void CountDownManagerTutorial::FadeIndicator(bool player, float alpha) {
  for (engine::Node* image :
       {player ? playerIndicatorOut : opponentIndicatorOut, player ? playerIndicatorIn : opponentIndicatorIn}) {
    if (image) Tw().FadeImage(*image, alpha, kIndicatorFadeSeconds);
  }
}

engine::Routine CountDownManagerTutorial::BotThrowCountDown() {
  co_await engine::Wait{kBotPauseSeconds};
  // The copy keeps the picked index valid even if the table's hand changes during the second wait.
  const Codes hand = State().tutorial.table.opponentTurnCards;
  if (hand.empty()) co_return;
  const int pick = Rng().Range(0, static_cast<int>(hand.size()));
  // Four cards mean a newly dealt hand and the lead wait; three, two or one get the follow wait,
  // on top of the pause above.
  co_await engine::Wait{hand.size() == kFreshHand ? kBotLeadSeconds : kBotFollowSeconds};
  TutorialManager& tutorial = Get<TutorialManager>();
  // With D12, H03, C01, S08 in hand, pick 2 queues "O-C01"; the prefix marks the opponent's side.
  tutorial.CardOrderCheck("O-" + hand[static_cast<std::size_t>(pick)]);
  if (State().tutorial.stage == kTutorialLastRulesStage) StartRoutine(tutorial.StateAnimations("state19"));
  for (const engine::NodeRef& card : State().tutorial.table.playerCards) {
    if (!card) continue;
    if (card->image) card->image->color = CardTutorial::kAllowed;
    CardTutorial::SetTouchable(*card.get(), true);
  }
}

}  // namespace game
