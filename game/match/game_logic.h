#pragma once
// GameLogic: the match's capture handling (see CaptureFlow) over the match's table, and what follows
// a used-up deal: the match's end or the deck-end popup and its "New Deck".

#include "game/match/capture_flow.h"

namespace game {

class GameLogic : public CaptureFlow {
 public:
  explicit GameLogic(GameContext& context);
  // The "New Deck" button of the deck-end popup.
  void DealCardsButton();
  // The history's row of this match as it stands, with `result` kResultWon, kResultLost or
  // kResultLeft, to be committed together with the counters the result changes.
  engine::PreferenceChanges HistoryRow(std::string_view result) const;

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
