#pragma once
// PistiAnimation: a badge flies up big over the table, shrinks onto the scorer's pişti icon, and
// the side's pişti counter goes up by one.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class PistiAnimation : public GameController {
 public:
  using GameController::GameController;
  engine::Routine PistiAnim(std::string byWho);

  engine::Node* pistiAnimIcon = nullptr;  // the badge template

 private:
  void IndicatorScaleAnim(engine::Node* element);
  // Makes the badge's copy at the collector, fading in from far too big.
  engine::Node& LandBadge(engine::Node& collector);
};

}  // namespace game
