#pragma once
// The store's in-app review, as the game sees it: request a flow, then launch it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

struct ReviewTicket {
  std::string id;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // `done` gets a ticket, or an error text.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, std::string error)> done) = 0;
  // `done` gets an empty error on success.
  virtual void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(std::string error)> done) = 0;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Whether this platform asks users for tracking authorisation first.
  virtual bool AsksTrackingAuthorization() const = 0;
  // `answer` is one of "notDetermined", "restricted", "denied", "authorized".
  virtual void RequestTrackingAuthorization(std::function<void(const std::string& answer)> answer) = 0;
  virtual void Initialize() = 0;
  virtual bool Initialized() const = 0;
};

}  // namespace game
