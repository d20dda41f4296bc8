#include "game/match/deal_manager.h"

#include "engine/invariant.h"
#include "game/match/deck_manager.h"
#include "game/match/table_invariants.h"
#include "game/match/turn_rules.h"
#include "game/opponent/opponent_styles.h"

namespace game {

DealManager::DealManager(GameContext& context) : GameController(context), jackList(InitialJackList()) {}

void DealManager::DealDeck() {
  DeckManager& deckManager = Get<DeckManager>();
  deckManager.ClearAllLists();
  DeckRow deck = GenerateDeck();
  Shuffle(deck, DealRng());
  TableState& state = State().deck;
  const bool fairDeals = PlayedStyle(State().matchNumber.played.difficulty).fairDeals;
  MiddleFour middle;
  SideShare player, opponent;
  const int repeats = DealCards({deck, jackList, middle, player, opponent}, DealRng(), fairDeals);
  for (int i = 0; i < repeats; ++i) Log().Error("There Was Problem With Deck!");
  state.firstFourList = CodesOf(middle);
  state.playerCardList = CodesOf(player);
  state.opponentCardList = CodesOf(opponent);
  PISTI_INVARIANT_NO_PROBLEM(DealProblem(state.firstFourList, state.playerCardList, state.opponentCardList));
  Ctx().trace.Deal(Now(), state.firstFourList, state.playerCardList, state.opponentCardList);
  // The face-down cards of a deal in which nobody captured are gone with it, and so are their points.
  State().score.firstThreeScore = 0;
  deckManager.GenerateCards();
}

void DealManager::PickTurnCards() {
  const TableState& state = State().deck;
  game::PickTurnCards(state.playerCardList, state.opponentCardList, State().deck.playerTurnCards,
                      State().deck.opponentTurnCards);
}

}  // namespace game
