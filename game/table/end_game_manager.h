#pragma once
// EndGameManager: the win or loss popup that ends a match and leads home or to another match. The
// tutorial's win popup shares the celebration (crowns, bursts, fireworks).

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"
#include "game/core/match_decided.h"
#include "game/core/signal.h"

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

// One result popup's scene objects: its title, the two sides' columns, the play-again and replay
// buttons and the match's deal number.
struct ResultPopupNodes {
  engine::Node* popup = nullptr;
  engine::Node* title = nullptr;
  engine::Node* playerName = nullptr;
  engine::Node* opponentName = nullptr;
  engine::Node* playerPicture = nullptr;
  engine::Node* opponentPicture = nullptr;
  engine::Node* playerLevel = nullptr;  // the level plate, shown as the popup opens
  engine::Node* opponentLevel = nullptr;
  engine::Node* playerScore = nullptr;
  engine::Node* opponentScore = nullptr;
  engine::Node* playerPisti = nullptr;
  engine::Node* opponentPisti = nullptr;
  engine::Node* playAgain = nullptr;
  engine::Node* playAgainLabel = nullptr;
  engine::Node* replayLabel = nullptr;  // on ReplayButton
  engine::Node* dealNumber = nullptr;
};

// The win and the loss popups with their shared dimmer, made by the screen builder and handed over whole.
struct EndGamePopupNodes {
  engine::Node* endGameBg = nullptr;
  ResultPopupNodes win, lose;
  WinCelebration celebration;
};

class EndGameManager : public GameController, public EndGamePopupNodes {
 public:
  using GameController::GameController;
  // The listener of the match's "decided": the win or the loss popup.
  void Decided(const MatchDecided& result);
  engine::Routine GameWonPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti);
  engine::Routine GameLostPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti);
  void HomeButtonAction();
  // ReplayButton: this match again: its number, so the same deals come again, its difficulty and
  // length, and the same opponent.
  void ReplayButton();
  void PlayAgainButton();
  // The player leaves the finished table, for the lobby or another match.
  Signal<> leaving;
  // A won match with this many pişti or more asks for a review.
  Signal<> strongWin;

  // The popup opens a moment after the match is decided.
  static constexpr double kOpenDelaySeconds = kDurations.result.openDelay;

 private:
  void OpenPopup(engine::Node* popup);
  // Shows the level plates, the names, pictures, levels and results of both sides.
  void FillIn(const ResultPopupNodes& popup, int playerScore, int playerPisti, int opponentScore, int opponentPisti);
};

}  // namespace game
