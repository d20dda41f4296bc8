#pragma once
// TableDeck: the card objects of a table's hands and first middle cards, made hand by hand from the
// dealt lists, and the table's throw queue. The table's own controller says where its state is,
// where new cards appear, what a touch on one does and who throws a queued entry.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/match/turn_rules.h"

namespace game {

class TableLayout;

class TableDeck : public GameController {
 public:
  using GameController::GameController;

  // Deals one hand to each side and, at the start of a deal, the middle; then lays them out.
  void GenerateCards();
  // Queues a throw ("P-" or "O-" + code) and makes sure the queue routine runs.
  void CardOrderCheck(const std::string& card);
  // Hands the queued throws on one by one, each once the previous throw is done.
  engine::Routine ThrowInOrder();

  // Scene fields: the card template and the parent of new cards.
  engine::Node* cards = nullptr;
  engine::Node* cardHolder = nullptr;

 protected:
  virtual TableState& Table() const = 0;
  virtual TableLayout& Layout() const = 0;
  // The object at whose position new cards appear.
  virtual engine::Node* DeckAnchor() const = 0;
  // Gives a new card object what the table needs on it besides its touch.
  virtual void PrepareCard(engine::Node& /*card*/) {}
  virtual void CardTouched(engine::Node& card) = 0;
  virtual void ThrowFromPlayer(engine::Node* card) = 0;
  virtual void ThrowFromOpponent(const std::string& code) = 0;

 private:
  void DealPlayerCards();
  void DealOpponentCards();
  void DealFirstFour();
  engine::Node& CreateCard(const std::string& name);
  // The object a "P-" entry names: the hand card of that code, else any active object so named.
  engine::Node* FindPlayerCard(const std::string& code) const;
};


}  // namespace game
