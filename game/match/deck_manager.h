#pragma once
// DeckManager: the match start and clean-up, over the match's card objects and throw queue (see
// TableDeck).

#include <string>

#include "engine/node.h"
#include "game/match/table_deck.h"

namespace game {

class DeckManager : public TableDeck {
 public:
  using TableDeck::TableDeck;
  // The match start: clears the match, draws the opener, deals, loads the ads, records the start.
  void Start() override;

  void ClearAllLists();
  void NewGameClear();
  // The match number of this match: the one asked for, else a fresh one; it seeds the deal stream.
  void TakeMatchNumber();
  void RandomPlayerTurn();

  // Destroys the card objects of the taken piles.
  void ClearAllCards();

  // Scene fields: the deck counter label, and the object at whose position new cards appear (the
  // deck).
  engine::Node* deckCountText = nullptr;
  engine::Node* deckObject = nullptr;

 protected:
  TableState& Table() const override { return State().deck; }
  TableLayout& Layout() const override;
  engine::Node* DeckAnchor() const override { return deckObject; }
  // The card's touch: queues a player throw if the table accepts one.
  void CardTouched(engine::Node& card) override;
  void ThrowFromPlayer(engine::Node* card) override;
  void ThrowFromOpponent(const std::string& code) override;
};

}  // namespace game
