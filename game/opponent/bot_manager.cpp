#include "game/opponent/bot_manager.h"

#include "game/model/rules.h"
#include "game/opponent/opponent_styles.h"

namespace game {

void BotManager::BotPlay() {
  if (State().logic.gameEnd) return;
  StartRoutine(BotPlayLogic());
}

engine::Routine BotManager::BotPlayLogic() {
  // The bot waits until the previous throw has been resolved.
  while (State().deck.takenProtection) co_await engine::NextFrame{};
  const OpponentStyle& style = PlayedStyle(State().matchNumber.played.difficulty);
  const auto choice =
      style.firstLook({State().match, kOpponentSeat, State().stats.winStreak, botPistiCount, -1, Worlds()}, BotRng());
  if (choice) {
    Queue(CodeOf(*choice));
  } else if (style.byChance) {
    StartRoutine(BotPlayRandomCard());
  }
}

engine::Routine BotManager::BotPlayRandomCard() {
  co_await engine::Wait{0};
  const OpponentStyle& style = PlayedStyle(State().matchNumber.played.difficulty);
  if (!style.byChance) co_return;
  if (const auto card =
          style.byChance({State().match, kOpponentSeat, State().stats.winStreak, botPistiCount, -1, Worlds()},
                         BotRng())) {
    Queue(CodeOf(*card));
  }
}

int BotManager::Worlds() { return Ctx().expertWorlds.value_or(kExpertWorlds); }

void BotManager::Queue(const std::string& code) {
  // An empty hand names nothing; and the bot names a card only on its own turn, so a card forced
  // by the countdown's watchdog meanwhile is not followed by a second one.
  if (code.empty() || State().turn.playerTurn != "2") return;
  namesCard(code);
}

}  // namespace game
