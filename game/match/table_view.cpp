/*
 * Binds the running state of a match or of the tutorial to one set of references, so shared table
 * code can work on either. A view copies nothing: writes through it land in the state it came
 * from, which must outlive it.
 */
#include "game/match/table_view.h"

namespace game {

TableView MatchTable(AppState& state) {
  DeckState& deck = state.deck;
  // Values bind by position, so this order must follow the fields of TableView. Neighbours often
  // share a type, and a swapped pair would still compile.
  return TableView{deck.cardsInTheMiddle,       deck.cardsInMiddle,          deck.thrownCards,
                   deck.usedCards,              deck.playerCards,            deck.opponentCards,
                   state.deal.playerTurnCards,  state.deal.opponentTurnCards, deck.playerCardList,
                   deck.opponentCardList,       deck.firstFourList,          deck.throwingOrder,
                   deck.cardProtection,         deck.takenProtection,        deck.orderProtection,
                   state.logic.animProtection,  state.logic.lastProtection,  deck.firstThree,
                   deck.firstTurn,              deck.lastTaken,              deck.takenBy,
                   deck.deckCount};
}

TableView TutorialTable(AppState& state) {
  TutorialState& t = state.tutorial;
  // The container lists fill the hand object slots, and firstFourCards fills firstFourList.
  return TableView{t.cardsInTheMiddle,  t.cardsInMiddle,     t.thrownCards,       t.usedCards,
                   t.playerContainerList, t.opponentContainerList, t.playerTurnCards, t.opponentTurnCards,
                   t.playerOneCardList, t.playerTwoCardList, t.firstFourCards,    t.throwingOrder,
                   t.cardProtection,    t.takenProtection,   t.orderProtection,   t.animProtection,
                   t.lastProtection,    t.firstThree,        t.firstTurn,         t.lastTaken,
                   t.takenBy,           t.deckCount};
}

bool TableTakesTouch(const TableView& table, const std::string& playerTurn) {
  return !table.orderProtection && playerTurn == "1" && !table.takenProtection && !table.animProtection;
}

void PassTurn(std::string& playerTurn) {
  if (playerTurn == "1") {
    // The else matters: two separate ifs would turn "1" into "2" and straight back.
    playerTurn = "2";
  } else if (playerTurn == "2") {
    playerTurn = "1";
  }
}

}  // namespace game
