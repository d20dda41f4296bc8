#include "game/opponent/bot_manager.h"

#include "game/model/deal.h"
#include "game/match/deck_manager.h"
#include "game/model/rules.h"
#include "game/opponent/bot_choice.h"
#include "game/opponent/expert_view.h"

namespace game {

void BotManager::BotPlay() {
  if (State().logic.gameEnd) return;
  StartRoutine(BotPlayLogic());
}

engine::Routine BotManager::BotPlayLogic() {
  // The bot waits until the previous throw has been resolved.
  while (State().deck.takenProtection) co_await engine::NextFrame{};
  if (Prefs().GetGameDif() == kExpertDifficulty) {
    const int target = MatchTarget(Prefs().GetGameLenght());
    Queue(ExpertChoice(ExpertViewOf(State(), "opponent", target), BotRng()));
    co_return;
  }
  const auto choice = BotImmediateChoice(State().deck.opponentTurnCards, State().deck.cardsInTheMiddle,
                                         Prefs().GetGameDif(), botPistiCount);
  if (choice) {
    Queue(*choice);
  } else {
    StartRoutine(BotPlayRandomCard());
  }
}

engine::Routine BotManager::BotPlayRandomCard() {
  co_await engine::Wait{0};
  Queue(BotRandomChoice(State().deck.opponentTurnCards, State().deck.playerTurnCards, Prefs().GetGameDif(),
                        State().stats.winStreak, BotRng()));
}

void BotManager::Queue(const std::string& code) {
  // An empty hand names nothing; and the bot names a card only on its own turn, so a card forced
  // by the countdown's watchdog meanwhile is not followed by a second one.
  if (code.empty() || State().turn.playerTurn != "2") return;
  Get<DeckManager>().CardOrderCheck("O-" + code);
}

}  // namespace game
