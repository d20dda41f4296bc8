#include "game/match/throw_card_manager.h"

#include "game/match/game_logic.h"
#include "game/opponent/count_down_manager.h"
#include "game/table/alignment_manager.h"

namespace game {

void ThrowCardManager::ThrowCard(engine::Node* pickedCard) {
  if (PlayerMayThrow(pickedCard)) ThrowPlayerCard(*pickedCard);
}

engine::Routine ThrowCardManager::ThrowForOpponent(std::string cardName) {
  while (State().deck.takenProtection) co_await engine::NextFrame{};
  // Only a code of the bot's hand is thrown, and only by one of its hand objects.
  if (OpponentMayThrow(cardName)) ThrowOpponentCard(cardName);
}

TableLayout& ThrowCardManager::Layout() const { return Get<AlignmentManager>(); }

CaptureFlow& ThrowCardManager::Capture() const { return Get<GameLogic>(); }

engine::Routine ThrowCardManager::TurnCountDown() const { return Get<CountDownManager>().TurnCountDown(); }

void ThrowCardManager::IndicatorsOff(const std::string& side) const { Get<CountDownManager>().IndicatorActionOff(side); }

}  // namespace game
