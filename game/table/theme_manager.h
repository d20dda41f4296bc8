#pragma once
// ThemeManager dresses the table once with the chosen colours; InGamePlayerInfo fills the bars.

#include <optional>
#include <string_view>

#include "engine/math.h"
#include "engine/node.h"
#include "game/core/game_controller.h"

namespace game {

// The table background colour of a "Game Bg" value; nullopt for a value outside the five.
std::optional<engine::Color> GameBgColor(std::string_view bg);

class ThemeManager : public GameController {
 public:
  using GameController::GameController;
  void Start() override { PickRoomTheme(); }
  void PickRoomTheme();
  void PickGameBg();

  // The table's colour in the scene, kept when "Game Bg" holds none of the five colours.
  static constexpr engine::Color kSceneTableColor{26 / 255.f, 84 / 255.f, 60 / 255.f, 1};

  engine::Node* gameBg = nullptr;
  engine::Node* playerCardContainer = nullptr;
  engine::Node* opponentCardContainer = nullptr;
  engine::Node* playerInfoBar = nullptr;
  engine::Node* opponentInfoBar = nullptr;
  engine::Node* cardPlaceholder = nullptr;
  engine::Node* playerCollection = nullptr;
  engine::Node* opponentCollection = nullptr;
  engine::Node* threeCardIcon = nullptr;  // the marker of the three hidden cards, in the back colour
};

class InGamePlayerInfo : public GameController {
 public:
  using GameController::GameController;
  void Start() override { SetPlayerInformation(); }
  void SetPlayerInformation();

  engine::Node* playerName = nullptr;
  engine::Node* opponentName = nullptr;
  engine::Node* playerRank = nullptr;
  engine::Node* opponentRank = nullptr;
  engine::Node* playerAvatar = nullptr;
  engine::Node* opponentAvatar = nullptr;
};

}  // namespace game
