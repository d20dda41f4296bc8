#include "game/opponent/count_down_manager.h"

#include <algorithm>

#include "game/core/durations.h"
#include "game/opponent/bot_manager.h"

namespace game {

namespace {
// The previous throw settles this long before the next turn opens.
constexpr double kTurnOpenSeconds = kDurations.turn.turnOpen;
// A throw is allowed this long after the turn opened.
constexpr double kProtectionSeconds = kDurations.turn.protection;
// How often a side's countdown looks whether the turn has passed.
constexpr double kTurnPollSeconds = kDurations.turn.turnPoll;
// The bot names its card after a short, human-like pause.
constexpr float kBotPauseMin = 0.4f;
constexpr float kBotPauseMax = 0.5f;
// The watchdog over a stalled bot: its step, its whole watch, and the stall that forces a throw.
constexpr double kWatchStepSeconds = kDurations.turn.watchStep;
constexpr double kWatchSeconds = kDurations.turn.watch;
constexpr double kStallSeconds = kDurations.turn.stall;

bool Shown(const engine::Node* node) { return node && node->Active(); }

void Hide(engine::Node* node) {
  if (node) node->SetActive(false);
}
}  // namespace

void CountDownManager::Start() { State().countDown.controllerGeneral = false; }

engine::Routine CountDownManager::TurnCountDown() {
  while (State().countDown.controllerGeneral) co_await engine::NextFrame{};
  co_await engine::Wait{kTurnOpenSeconds};
  if (State().turn.playerTurn == "1") {
    StartRoutine(CountDownPlayer());
  } else {
    StartRoutine(CountDownOpponent());
  }
}

engine::Routine CountDownManager::CountDownPlayer() {
  IndicatorActions();
  // A second start while one runs only cancels the display; the first keeps watching.
  if (Shown(playerCountDown)) {
    Hide(playerCountDown);
    co_return;
  }
  const engine::NodeRef element(playerCountDown);
  if (element) element->SetActive(true);
  Hide(opponentCountDown);
  StartRoutine(ProtectionDelay());
  while (State().turn.playerTurn == "1") co_await engine::Wait{kTurnPollSeconds};
  IndicatorActionOff("player");
  State().countDown.controllerGeneral = false;
  Hide(element.get());
}

engine::Routine CountDownManager::CountDownOpponent() {
  IndicatorActions();
  if (Shown(opponentCountDown)) {
    Hide(opponentCountDown);
    co_return;
  }
  StartRoutine(BotStillNotPlaying());
  const engine::NodeRef element(opponentCountDown);
  if (element) element->SetActive(true);
  Hide(playerCountDown);
  StartRoutine(BotPlay());
  StartRoutine(ProtectionDelay());
  while (State().turn.playerTurn != "1") co_await engine::Wait{kTurnPollSeconds};
  IndicatorActionOff("opponent");
  State().countDown.controllerGeneral = false;
  Hide(element.get());
}

// Watches the bot's own turn: taken literally the watch would run only while the player is on turn,
// which never holds when it starts, so it would end at once and protect nothing.
engine::Routine CountDownManager::BotStillNotPlaying() {
  Log().Info("BotStillNotPlaying-001");
  double waited = 0;
  while (waited < kWatchSeconds && State().turn.playerTurn == "2") {
    co_await engine::Wait{kWatchStepSeconds};
    waited += kWatchStepSeconds;
    if (waited > kStallSeconds) {
      const Codes& hand = State().deck.opponentTurnCards;
      const Codes& queue = State().deck.throwingOrder;
      // A bot card waiting in the queue, or a throw still being resolved, is no stall of the bot's.
      const bool botQueued =
          std::any_of(queue.begin(), queue.end(), [](const std::string& e) { return e.rfind("O-", 0) == 0; });
      const bool tableBusy = State().deck.takenProtection || State().logic.gameEnd;
      if (State().turn.playerTurn == "2" && !hand.empty() && !botQueued && !tableBusy) {
        forcesBotCard(hand.front());
      }
      break;
    }
  }
  Log().Info("BotStillNotPlaying-002");
}

engine::Routine CountDownManager::BotPlay() {
  co_await engine::Wait{BotRng().Range(kBotPauseMin, kBotPauseMax)};
  if (auto* bot = TryGet<BotManager>()) bot->BotPlay();
}

engine::Routine CountDownManager::ProtectionDelay() {
  co_await engine::Wait{kProtectionSeconds};
  State().deck.cardProtection = false;
}

void CountDownManager::IndicatorActions() { FadeIndicator(State().turn.playerTurn == "1", 1.f); }

void CountDownManager::IndicatorActionOff(const std::string& byWho) { FadeIndicator(byWho == "player", 0.f); }

void CountDownManager::FadeIndicator(bool player, float alpha) {
  for (engine::Node* image :
       {player ? playerIndicatorOut : opponentIndicatorOut, player ? playerIndicatorIn : opponentIndicatorIn}) {
    if (image) Tw().FadeImage(*image, alpha, kIndicatorFadeSeconds);
  }
}

}  // namespace game
