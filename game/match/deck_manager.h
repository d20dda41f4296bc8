#pragma once
// DeckManager: the match start, the card objects of hands and middle, and the throw queue.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class DeckManager : public GameController {
 public:
  using GameController::GameController;
  // The match start: clears the match, draws the opener, deals, loads the ads, records the start.
  void Start() override;

  void ClearAllLists();
  void NewGameClear();
  void RandomPlayerTurn();

  // Deals one hand to each side and, at the start of a deal, the middle; then lays them out.
  void GenerateCards();
  // Destroys the card objects of the taken piles.
  void ClearAllCards();

  // Queues a throw ("P-" or "O-" + code) and makes sure the queue routine runs.
  void CardOrderCheck(const std::string& card);

  // Scene fields: the card template, the parent of new cards, the deck counter label, and the
  // object at whose position new cards appear (the deck).
  engine::Node* cards = nullptr;
  engine::Node* cardHolder = nullptr;
  engine::Node* deckCountText = nullptr;
  engine::Node* deckObject = nullptr;

 private:
  engine::Routine ThrowInOrder();
  void DealPlayerCards();
  void DealOpponentCards();
  void DealFirstFour();
  engine::Node& CreateCard(const std::string& name);
  // The object a "P-" entry names: the hand card of that code, else any active object so named.
  engine::Node* FindPlayerCard(const std::string& code) const;
  // The card's touch: queues a player throw if the table accepts one.
  void TouchCard(engine::Node& card);
};

// Resource paths of the card pictures in the stored style and colour.
std::string CardFacePath(const PlayerPrefs& prefs, const std::string& code);
std::string CardBackPath(const PlayerPrefs& prefs);

}  // namespace game
