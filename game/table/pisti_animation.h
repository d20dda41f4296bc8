#pragma once
// PistiAnimation: a badge flies up big over the table, shrinks onto the scorer's pişti icon, and
// the side's pişti counter goes up by one.

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class PistiAnimation : public GameController {
 public:
  using GameController::GameController;
  engine::Routine PistiAnim(std::string byWho);

  // The badge is drawn with the popups, above the whole table and the three-card overlay (so a
  // pişti made while the three cards are shown is still seen) and below the popups that end a deal.
  static constexpr std::string_view kBadgeLayer = "Popup";
  static constexpr int kBadgeOrder = 15;

  engine::Node* pistiAnimIcon = nullptr;  // the badge template

 private:
  void IndicatorScaleAnim(engine::Node* element);
  // Makes the badge's copy at the collector, fading in from far too big.
  engine::Node& LandBadge(engine::Node& collector);
};

}  // namespace game
