#pragma once
// EndGameManagerTutorial: the tutorial's only ending, the win popup. It marks the tutorial as finished
// and leads back to the lobby; nothing is recorded in the statistics.

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"
#include "game/table/end_game_manager.h"

namespace game {

// The win popup's scene objects, made by the screen builder and handed over whole.
struct TutorialWinPopup {
  engine::Node* endWinPopup = nullptr;
  engine::Node* endGameBg = nullptr;
  engine::Node* endGameProtector = nullptr;
  WinCelebration celebration;
  engine::Node* playerWinName = nullptr;
  engine::Node* opponentWinName = nullptr;
  engine::Node* playerWinScore = nullptr;
  engine::Node* opponentWinScore = nullptr;
  engine::Node* playerWinPistiScore = nullptr;
  engine::Node* opponentWinPistiScore = nullptr;
  engine::Node* popupWinTitle = nullptr;
  engine::Node* buttonWinText = nullptr;
  engine::Node* playerWinPicture = nullptr;
  engine::Node* opponentWinPicture = nullptr;
  engine::Node* playerSubTxt = nullptr;
  engine::Node* opponentSubTxt = nullptr;
};

class EndGameManagerTutorial : public GameController, public TutorialWinPopup {
 public:
  using GameController::GameController;
  void GameWonPopup();
  void HomeButtonAction();


  // The title's pieces start popping up this soon after the popup opens.
  static constexpr float kTitleWaitSeconds = kDurations.tutorial.titleWait;
};

}  // namespace game
