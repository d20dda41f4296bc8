#include "game/services/review_controller.h"

#include <memory>
#include <string>

#include "game/core/durations.h"

namespace game {

namespace {

// The prompt waits a moment after the win popup opens.
constexpr double kReviewDelaySeconds = kDurations.review.reviewDelay;
// Only a player who has started this many matches is asked.
constexpr int kMatchesBeforeReview = 3;
constexpr std::string_view kReviewDone = "final";

// What an asynchronous step of the review service answered; shared with its callback, which may
// come after the routine has ended with its screen.
struct StepResult {
  bool finished = false;
  std::optional<ReviewTicket> ticket;
  std::string error;
};

}  // namespace

engine::Routine ReviewController::ReviewInAppPopup() {
  if (Prefs().GetGameCount() < kMatchesBeforeReview || !Prefs().GetSupport().empty()) co_return;
  ReviewService* review = Ctx().review;
  if (!review) co_return;
  co_await engine::Wait{kReviewDelaySeconds};

  auto request = std::make_shared<StepResult>();
  review->RequestReviewFlow([request](std::optional<ReviewTicket> ticket, std::string error) {
    request->finished = true;
    request->ticket = std::move(ticket);
    request->error = std::move(error);
  });
  while (!request->finished) co_await engine::NextFrame{};
  if (!request->error.empty() || !request->ticket) co_return;

  playReviewInfo_ = request->ticket;
  auto launch = std::make_shared<StepResult>();
  review->LaunchReviewFlow(*playReviewInfo_, [launch](std::string error) {
    launch->finished = true;
    launch->error = std::move(error);
  });
  while (!launch->finished) co_await engine::NextFrame{};
  playReviewInfo_.reset();
  if (!launch->error.empty()) co_return;

  Prefs().SetSupport(kReviewDone);
}

void AnalyticManager::Start() {
  AnalyticsService* analytics = Ctx().analytics;
  if (!analytics) return;
  if (!analytics->AsksTrackingAuthorization()) {
    analytics->Initialize();
    return;
  }
  // Whatever the player answers, analytics starts; the service outlives this screen.
  analytics->RequestTrackingAuthorization([analytics](const std::string& /*answer*/) { analytics->Initialize(); });
}

}  // namespace game
