#pragma once
// PlayerProfileManager: the player's profile copied from the store, and the bot picked before
// every match.

#include <string>

#include "engine/node.h"
#include "game/core/game_controller.h"

namespace game {

class PlayerProfileManager : public GameController {
 public:
  using GameController::GameController;
  void SetPlayerDetails();
  void PickBot();
  void SetPlayerAvatar(const std::string& userAvatar, engine::Node* chosenPicture);
  static void SetPlayerName(const std::string& userName, engine::Node* chosenPicture);
};

// The avatar picture of an avatar number.
inline std::string AvatarPath(const std::string& avatar) { return "Images/Avatars/" + avatar; }

}  // namespace game
