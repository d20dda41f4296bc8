#pragma once
// ReviewController asks for a store review after a strong win; AnalyticManager starts analytics.

#include <optional>

#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/services/review_service.h"

namespace game {

class ReviewController : public GameController {
 public:
  using GameController::GameController;
  engine::Routine ReviewInAppPopup();

 private:
  std::optional<ReviewTicket> playReviewInfo_;
};

class AnalyticManager : public GameController {
 public:
  using GameController::GameController;
  void Start() override;
};

}  // namespace game
