#include "engine/screen.h"

namespace engine {

Screen::~Screen() {
  routines_.StopAll();
  tweens_.KillAll();
}

void Screen::StartControllers() {
  // Index loop: a start behaviour may add a controller (which then starts too).
  for (std::size_t i = 0; i < controllers_.size(); ++i) controllers_[i].second->Start();
}

void Screen::CloseControllers() {
  for (auto& [key, controller] : controllers_) controller->Closing();
}

}  // namespace engine
