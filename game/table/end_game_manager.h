#pragma once
// EndGameManager: the win or loss popup that ends a match, records the result and leads home or
// to another match. The tutorial's win popup shares the celebration (crowns, bursts, fireworks).

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

// The celebration pieces of a win popup, shared by the match and the tutorial.
struct WinCelebration {
  engine::Node* burstA = nullptr;
  engine::Node* burstB = nullptr;
  engine::Node* firework = nullptr;
  engine::Node* pos1 = nullptr;
  engine::Node* pos2 = nullptr;
  engine::Node* pos3 = nullptr;
  engine::Node* goldCrown = nullptr;
  engine::Node* oliveCrown = nullptr;
  engine::Node* trumpetLeft = nullptr;
  engine::Node* trumpetRight = nullptr;
};
// The title pops up piece by piece after `firstWait` seconds.
engine::Routine WinTitleAnim(engine::Screen& screen, WinCelebration pieces, float firstWait);
engine::Routine ConfettiAnim(engine::Screen& screen, WinCelebration pieces);
void BurstAnim(engine::Tweens& tweens, const WinCelebration& pieces);
void BounceAnims(engine::Tweens& tweens, engine::Node* element);

class EndGameManager : public GameController {
 public:
  using GameController::GameController;
  engine::Routine GameWonPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti);
  engine::Routine GameLostPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti);
  void HomeButtonAction();
  void PlayAgainButton();

  engine::Node* endWinPopup = nullptr;
  engine::Node* endLosePopup = nullptr;
  engine::Node* endGameBg = nullptr;
  WinCelebration celebration;
  engine::Node* playerWinName = nullptr;
  engine::Node* opponentWinName = nullptr;
  engine::Node* playerLoseName = nullptr;
  engine::Node* opponentLoseName = nullptr;
  engine::Node* playerWinScore = nullptr;
  engine::Node* opponentWinScore = nullptr;
  engine::Node* playerLoseScore = nullptr;
  engine::Node* opponentLoseScore = nullptr;
  engine::Node* playerWinPistiScore = nullptr;
  engine::Node* opponentWinPistiScore = nullptr;
  engine::Node* playerLosePistiScore = nullptr;
  engine::Node* opponentLosePistiScore = nullptr;
  engine::Node* popupWinTitle = nullptr;
  engine::Node* popupLoseTitle = nullptr;
  engine::Node* playerWinPicture = nullptr;
  engine::Node* opponentWinPicture = nullptr;
  engine::Node* playerLosePicture = nullptr;
  engine::Node* opponentLosePicture = nullptr;
  engine::Node* playerWinNormal = nullptr;
  engine::Node* opponentWinNormal = nullptr;
  engine::Node* playerLoseNormal = nullptr;
  engine::Node* opponentLoseNormal = nullptr;
  engine::Node* normalButton = nullptr;
  engine::Node* buttonLoseText = nullptr;

 private:
  // The elements of one popup that show the two sides' results.
  struct ResultLabels {
    engine::Node* playerName;
    engine::Node* opponentName;
    engine::Node* playerPicture;
    engine::Node* opponentPicture;
    engine::Node* playerLevel;
    engine::Node* opponentLevel;
    engine::Node* playerScore;
    engine::Node* opponentScore;
    engine::Node* playerPisti;
    engine::Node* opponentPisti;
  };
  void OpenPopup(engine::Node* popup);
  void FillIn(const ResultLabels& labels, int playerScore, int playerPisti, int opponentScore, int opponentPisti);
};

}  // namespace game
