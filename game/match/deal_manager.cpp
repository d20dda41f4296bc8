#include "game/match/deal_manager.h"

#include "engine/invariant.h"
#include "game/match/deck_manager.h"
#include "game/match/table_invariants.h"

namespace game {

void DealManager::DealDeck() {
  DeckManager& deckManager = Get<DeckManager>();
  deckManager.ClearAllLists();
  MatchState& match = State().match;
  MatchEvents events;
  const bool dealt = StartNextDeal(match, DealRng(), events);
  PISTI_INVARIANT(dealt, "the table deals while the match model holds a deal under way or a decided match");
  if (!dealt) {
    // The table plays on whatever the model said; so does the model.
    match.winner = kNoSeat;
    match.dealOver = true;
    StartNextDeal(match, DealRng(), events);
  }
  PISTI_INVARIANT(std::string(SideName(match.turn)) ==
                      (State().turn.playerTurn == "1" ? "player" : State().turn.playerTurn == "2" ? "opponent" : ""),
                  "the table and the match model disagree on who opens the deal");
  for (int i = 0; i < match.redeals; ++i) Log().Error("There Was Problem With Deck!");
  TableState& state = State().deck;
  state.firstFourList = CodesOf(match.middle);
  state.playerCardList = CodesOf(match.toDeal[kPlayerSeat]);
  state.opponentCardList = CodesOf(match.toDeal[kOpponentSeat]);
  PISTI_INVARIANT_NO_PROBLEM(DealProblem(state.firstFourList, state.playerCardList, state.opponentCardList));
  Ctx().trace.Deal(Now(), state.firstFourList, state.playerCardList, state.opponentCardList);
  // The face-down cards of a deal in which nobody captured are gone with it, and so are their points.
  State().score.firstThreeScore = 0;
  deckManager.GenerateCards();
}

}  // namespace game
