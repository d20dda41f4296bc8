#pragma once
// The desktop's analytics: nothing is sent; starting it only notes that it started.

#include <functional>
#include <string>

#include "engine/log.h"
#include "game/services/review_service.h"

namespace game {

class DesktopAnalytics : public AnalyticsService {
 public:
  explicit DesktopAnalytics(engine::Log& log) : log_(log) {}

  // Only the phone platform that asks for tracking authorisation says true.
  bool AsksTrackingAuthorization() const override { return false; }
  // The desktop has nobody to ask: the answer is "notDetermined", at once.
  void RequestTrackingAuthorization(std::function<void(const std::string& answer)> answer) override;
  // Starts once; a second call does nothing.
  void Initialize() override;
  bool Initialized() const override { return initialized_; }

 private:
  engine::Log& log_;
  bool initialized_ = false;
};

}  // namespace game
