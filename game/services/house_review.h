#pragma once
// The desktop's review service: a small dialog of our own that asks the player to rate the game.
// The ticket comes a frame after the request; the flow ends when the player answers.

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/services/review_service.h"

namespace game {

class HouseReviewService : public ReviewService {
 public:
  explicit HouseReviewService(engine::Engine& engine) : engine_(engine) {}

  void RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, std::string error)> done) override;
  // Opens the dialog on the current screen: "ReviewRateButton" completes the flow,
  // "ReviewLaterButton" ends it with the error "cancelled".
  void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(std::string error)> done) override;

 private:
  engine::Engine& engine_;
  int ticketsIssued_ = 0;
};

}  // namespace game
