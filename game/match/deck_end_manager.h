#pragma once
// DeckEndManager: the popup between two deals, with the scores and the "New Deck" button.

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

// The popup's scene objects, made by the screen builder and handed over whole.
struct DeckEndPopupNodes {
  engine::Node* endTurnBlack = nullptr;
  engine::Node* endTurnPopup = nullptr;
  engine::Node* titleTxt = nullptr;
  engine::Node* dealCardsTxt = nullptr;
  engine::Node* playerPicture = nullptr;
  engine::Node* opponentPicture = nullptr;
  engine::Node* playerScoreTxt = nullptr;
  engine::Node* playerPistiTxt = nullptr;
  engine::Node* opponentScoreTxt = nullptr;
  engine::Node* opponentPistiTxt = nullptr;
};

class DeckEndManager : public GameController, public DeckEndPopupNodes {
 public:
  using GameController::GameController;
  engine::Routine DeckEndPopup();

  static constexpr engine::Color kGreen{92 / 255.f, 1, 107 / 255.f, 1};
  static constexpr engine::Color kRed{1, 87 / 255.f, 87 / 255.f, 1};

 private:
  void DeckEndPopupContent();
};

}  // namespace game
