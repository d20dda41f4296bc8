#pragma once
// TableLayout: fans out a table's hands, lays the first four middle cards, closes a hand up after a
// throw and counts the deck down. Each table gives its own timings, its state and the step that
// follows a finished layout.

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "game/core/app_state.h"
#include "game/core/game_controller.h"
#include "game/core/signal.h"

namespace game {

// Where card i of a hand of n cards sits: offset from the hand's anchor and angle.
struct HandSlot {
  float x, y, angle;
};
// The fan of a hand of 1 to 4 cards; the bot's fan is the player's mirrored upwards.
HandSlot HandLayout(bool player, int count, int index);

// A side's pile of taken cards shows a card back once it holds cards, and an empty place before.
void ShowTakenPile(engine::Node* stack, int count);

class TableLayout : public GameController {
 public:
  // How fast one table lays its cards out.
  struct Timings {
    float moveSeconds;
    double countStepSeconds;
  };
  TableLayout(GameContext& context, Timings timings) : GameController(context), timings_(timings) {}

  void AlignTheCards();
  void AlignPlayerContainer();
  void AlignOpponentContainer();

  engine::Node* playerContainer = nullptr;
  engine::Node* opponentContainer = nullptr;
  engine::Node* middleContainer = nullptr;
  engine::Node* deckPlaceHolder = nullptr;
  engine::Node* deckCountPlate = nullptr;

  // The first layout of a deal has laid the middle: each of the three face-down cards is booked for
  // whoever takes them, and the face-up one counts in the middle at once.
  Signal<const engine::Node&> faceDownLaid;
  Signal<const std::string&> faceUpLaid;

 protected:
  virtual TableState& Table() const = 0;
  // Runs when every card has reached its place.
  virtual void PlayerTurnManager() = 0;
  // The label the deck count is shown on.
  virtual engine::Node* DeckCountLabel() const = 0;

 private:
  engine::Routine DeckCountDown(int endPoint);
  void Realign(Cards& cards, engine::Node* container, bool player);
  // Cards wait on the deck face down; a face-up card shows its face once its flight has ended.
  void TurnUpOnArrival(engine::Sequence& layout, engine::Node& card);

  Timings timings_;
};

}  // namespace game
