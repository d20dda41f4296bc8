/*
 * Answers the tracking question before the call returns, and guards the start with a flag set
 * before logging.
 */
#include "game/services/desktop_analytics.h"

namespace game {

void DesktopAnalytics::RequestTrackingAuthorization(std::function<void(const std::string& answer)> answer) {
  if (answer) answer("notDetermined");
}

void DesktopAnalytics::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  log_.Info("Analytics initialised.");
}

}  // namespace game
