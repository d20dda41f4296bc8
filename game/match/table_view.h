#pragma once
// TableView: the lists and flags of one table that the shared table code works on. A match and the
// tutorial keep their own state; each hands the shared code a view of its own.

#include <string>

#include "game/core/app_state.h"

namespace game {

struct TableView {
  Codes& cardsInTheMiddle;   // middle pile codes in arrival order; the last is the top card
  Cards& cardsInMiddle;      // the four first middle objects of the deal
  Cards& thrownCards;        // every object lying in the middle pile
  Cards& usedCards;          // objects already on a taken pile
  Cards& playerCards;        // hand card objects
  Cards& opponentCards;
  Codes& playerTurnCards;    // the codes in each hand
  Codes& opponentTurnCards;
  Codes& playerCardList;     // dealt codes not yet in a hand
  Codes& opponentCardList;
  Codes& firstFourList;      // middle codes not yet made into card objects
  Codes& throwingOrder;      // the throw queue: "P-" / "O-" + code
  bool& cardProtection;
  bool& takenProtection;
  bool& orderProtection;
  bool& animProtection;
  bool& lastProtection;
  bool& firstThree;
  bool& firstTurn;
  std::string& lastTaken;
  std::string& takenBy;
  int& deckCount;
};

// The match's table: the deck, the hands and the capture flags.
TableView MatchTable(AppState& state);
// The tutorial's own table.
TableView TutorialTable(AppState& state);

// Whether a touch on a hand card may queue a throw: the player is on turn and nothing is settling.
bool TableTakesTouch(const TableView& table, const std::string& playerTurn);

// Passes the turn from "1" to "2" and back; "0" (nobody) stays.
void PassTurn(std::string& playerTurn);

}  // namespace game
