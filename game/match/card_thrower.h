#pragma once
// CardThrower: a throw into the middle of any table: the checks that a card may go, the bookkeeping
// (protections, turn, middle pile, score, hand), the flight, the closing-up of the hand and, when
// the card has landed, the capture check. The table's own controller says where its state is and
// which of its controllers take part.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/match/turn_rules.h"

namespace game {

class CaptureFlow;
class TableLayout;

class CardThrower : public GameController {
 public:
  using GameController::GameController;

 protected:
  virtual TableState& Table() const = 0;
  virtual TableLayout& Layout() const = 0;
  virtual CaptureFlow& Capture() const = 0;
  // The turn's countdown of the table, started after a throw while cards are left in hand.
  virtual engine::Routine TurnCountDown() const = 0;
  // Switches the side's turn indicator off after its throw.
  virtual void IndicatorsOff(const std::string& side) const = 0;
  // The match model that follows this table's throws; none for a table that keeps no model.
  virtual MatchState* Model() const { return nullptr; }

  // Whether the picked card is one of the player's hand and may go now.
  bool PlayerMayThrow(const engine::Node* pickedCard) const;
  // Whether the code is in the opponent's hand and its hand objects are there to throw it with.
  bool OpponentMayThrow(const std::string& code) const;
  void ThrowPlayerCard(engine::Node& card);
  // Throws the code with one of the opponent's hand objects, drawn at random.
  void ThrowOpponentCard(const std::string& code);

 private:
  void BeginThrow();
  void Land(const std::string& side, engine::Node& card, const std::string& code);
  void TurnShifter();
  void CountDown();
};

}  // namespace game
