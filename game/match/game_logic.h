#pragma once
// GameLogic: the match's capture handling (see CaptureFlow) over the match's table, and what follows
// a used-up deal: the match's end or the deck-end popup and its "New Deck".

#include "game/core/match_decided.h"
#include "game/core/signal.h"
#include "game/match/capture_flow.h"

namespace game {

class GameLogic : public CaptureFlow {
 public:
  explicit GameLogic(GameContext& context);
  // The "New Deck" button of the deck-end popup.
  void DealCardsButton();
  // Ends the match with `result`: traced, closed to throws, and told to whoever listens to `decided`.
  void Decide(const MatchDecided& result);
  Signal<const MatchDecided&> decided;

 protected:
  TableState& Table() const override { return State().deck; }
  void DealNextHands() override;
  void DeckEnd() override;

 private:
  void TurnShifter();

  // Set while the deck-end popup waits for "New Deck".
  bool deckEndOpen_ = false;
};

}  // namespace game
